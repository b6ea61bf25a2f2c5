/*
 * Tells each transaction reactor about two swapped objects, naming this manager as the sender.
 */
#include "PxTransactionManager.h"

void PxTransactionManager::notifyObjectIdSwapped(const PxDbObject* transResObject,
                                                 const PxDbObject* otherObject) {
    reactors_.notify(
        [&](PxTransactionReactor& r) { r.objectIdSwapped(transResObject, otherObject, this); });
}
