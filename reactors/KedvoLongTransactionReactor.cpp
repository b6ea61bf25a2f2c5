/*
 * Prints a line for each long-transaction notification and, with show details on, opens browsers
 * on the data. The callbacks all go through printEvent, and the start of a check-out adds a second
 * browser over the original ids. The browsers are modal, so with details on a callback does not
 * return to its caller until the user has closed them.
 */
#include "reactors/KedvoLongTransactionReactor.h"

#include "CWnd.h"
#include "PxDbLongTransaction.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "inspect/KedvoUiTdmLongTrans.h"
#include "reactors/KedvoMonitorLines.h"
#include "reactors/KedvoReactorReport.h"

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoLongTransactionReactor, PxApLongTransactionReactor)

KedvoLongTransactionReactor::~KedvoLongTransactionReactor() {
    if (PxApLongTransactionManager* manager = pxapLongTransactionManagerPtr())
        manager->removeReactor(this);
}

void KedvoLongTransactionReactor::printEvent(const char* text,
                                             PxDbLongTransaction& transaction) const {
    // On success the call hands over a name buffer that this method must free; on failure the
    // status text is printed in place of the name.
    char* name = nullptr;
    const Vstl::ErrorStatus status = transaction.getLongTransactionName(name);
    KedvoReactorReport::print("<LONG TRANS REACTOR>", KedvoReactorReport::Brackets::kAngle,
                              KedvoReactorReport::namedBody(
                                  text, status == Vstl::eOk ? name : vstlErrorStatusText(status)));
    // Freed only after printing, because the body is built from this buffer, and only on success,
    // because the status text is not this method's to free.
    if (status == Vstl::eOk)
        pxutDelBuffer(name);
    if (!showDetails_)
        return;
    KedvoUiTdmLongTrans browser(&transaction, pxedGetVstlDwgView(), text);
    browser.DoModal();
}

void KedvoLongTransactionReactor::beginCheckOut(PxDbLongTransaction& transaction,
                                                PxDbObjectIdArray& originList) {
    printEvent("Begin Check Out", transaction);
    // Opens after the transaction's own browser has been closed.
    if (showDetails_)
        KedvoMonitorLines::showObjects(originList, "Original Check-Out Set");
}

void KedvoLongTransactionReactor::endCheckOut(PxDbLongTransaction& transaction) {
    printEvent("End Check Out", transaction);
}

void KedvoLongTransactionReactor::beginCheckIn(PxDbLongTransaction& transaction) {
    printEvent("Begin Check In", transaction);
}

void KedvoLongTransactionReactor::endCheckIn(PxDbLongTransaction& transaction) {
    printEvent("End Check In", transaction);
}

void KedvoLongTransactionReactor::abortLongTransaction(PxDbLongTransaction& transaction) {
    printEvent("Abort Long Transaction", transaction);
}
