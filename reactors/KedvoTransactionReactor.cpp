/*
 * Turns the notifications of a transaction manager into command line text. The transaction
 * callbacks all go through printCount, which puts the count and the event into square brackets and
 * adds the manager's address, so that lines from different managers can be told apart. An identity
 * swap carries no count and prints a second line with the two objects instead. The class keeps no
 * state, so one instance can serve many managers.
 */
#include "reactors/KedvoTransactionReactor.h"

#include "CString.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "reactors/KedvoReactorReport.h"
#include "util/KedvoText.h"

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoTransactionReactor, PxTransactionReactor)

namespace {

const char* const kTag = "[TRANSACT REACTOR]";

// Takes the place of the single blank that print adds by default; its own leading blank separates
// it from the closing bracket.
CString managerTail(const PxTransactionManager* manager) {
    CString tail;
    tail.Format(" (TrMgr = %p)", static_cast<const void*>(manager));
    return tail;
}

// "[count --> text] (TrMgr = address)"
void printCount(int numTransactions, const char* text, const PxTransactionManager* manager) {
    CString body;
    // With a count of 2, transactionStarted gives the body "2 --> Transaction Started".
    body.Format("%d --> %s", numTransactions, text);
    KedvoReactorReport::print(kTag, KedvoReactorReport::Brackets::kSquare, body,
                              managerTail(manager));
}

} // namespace

// The count arrives as a non-const reference, but this monitor only reads it, here and in the
// callbacks below; writing to it would change the caller's variable.
void KedvoTransactionReactor::transactionAboutToStart(int& numTransactions,
                                                      PxTransactionManager* manager) {
    printCount(numTransactions, "Transaction About To Start", manager);
}

void KedvoTransactionReactor::transactionStarted(int& numTransactions,
                                                 PxTransactionManager* manager) {
    printCount(numTransactions, "Transaction Started", manager);
}

void KedvoTransactionReactor::transactionAboutToEnd(int& numTransactions,
                                                    PxTransactionManager* manager) {
    printCount(numTransactions, "Transaction About To End", manager);
}

void KedvoTransactionReactor::transactionEnded(int& numTransactions,
                                               PxTransactionManager* manager) {
    printCount(numTransactions, "Transaction Ended", manager);
}

void KedvoTransactionReactor::transactionAboutToAbort(int& numTransactions,
                                                      PxTransactionManager* manager) {
    printCount(numTransactions, "Transaction About To Abort", manager);
}

void KedvoTransactionReactor::transactionAborted(int& numTransactions,
                                                 PxTransactionManager* manager) {
    printCount(numTransactions, "Transaction Aborted", manager);
}

// Prints the count in the same form as the start, end and abort notifications.
void KedvoTransactionReactor::endCalledOnOutermostTransaction(int& numTransactions,
                                                              PxTransactionManager* manager) {
    printCount(numTransactions, "End Called On Outermost Transaction", manager);
}

void KedvoTransactionReactor::objectIdSwapped(const PxDbObject* transResObject,
                                              const PxDbObject* otherObject,
                                              PxTransactionManager* manager) {
    KedvoReactorReport::print(kTag, KedvoReactorReport::Brackets::kSquare, "ObjectId Swapped",
                              managerTail(manager));
    // One buffer for each object, because both texts must exist at the same time for the single
    // print call below.
    CString first;
    CString second;
    pxutPrintf("\n    SWAPPED: %s --> %s", KedvoText::objectText(transResObject, first),
               KedvoText::objectText(otherObject, second));
}
