/*
 * Ties a transaction to a scope: the constructor starts it and the destructor ends it on every way
 * out. With a null database both do nothing.
 */
#include "ed/commands/VstlCommandTransaction.h"

#include "PxDbDatabase.h"
#include "PxTransactionManager.h"

VstlCommandTransaction::VstlCommandTransaction(PxDbDatabase* database)
    : manager_(database == nullptr ? nullptr : database->transactionManager()) {
    if (manager_ != nullptr)
        manager_->startTransaction();
}

VstlCommandTransaction::~VstlCommandTransaction() {
    if (manager_ != nullptr)
        manager_->endTransaction();
}

Vstl::ErrorStatus VstlCommandTransaction::getAnyObject(PxDbObject*& object, PxDbObjectId id,
                                                       PxDb::OpenMode mode) {
    // Without a manager no transaction was started, so the caller gets an error and object is left
    // alone.
    if (manager_ == nullptr)
        return Vstl::eNoActiveTransactions;
    return manager_->getObject(object, id, mode);
}
