// Monitor of the database transaction managers: transactions started, ended and aborted,
// and identities swapped with a transaction's object.
#pragma once

#include "PxTransactionManager.h"

class KedvoTransactionReactor : public PxTransactionReactor {
    PXRX_DECLARE_MEMBERS(KedvoTransactionReactor)

    // Its creator adds it to the managers and removes it from them before deleting it.
    KedvoTransactionReactor() = default;

    void transactionAboutToStart(int& numTransactions, PxTransactionManager* manager) override;
    void transactionStarted(int& numTransactions, PxTransactionManager* manager) override;
    void transactionAboutToEnd(int& numTransactions, PxTransactionManager* manager) override;
    void transactionEnded(int& numTransactions, PxTransactionManager* manager) override;
    void transactionAboutToAbort(int& numTransactions, PxTransactionManager* manager) override;
    void transactionAborted(int& numTransactions, PxTransactionManager* manager) override;
    void endCalledOnOutermostTransaction(int& numTransactions,
                                         PxTransactionManager* manager) override;
    void objectIdSwapped(const PxDbObject* transResObject, const PxDbObject* otherObject,
                         PxTransactionManager* manager) override;
};
