// The transaction a host command opens its objects in when one operation works on several of
// them: they stay open until the command's work is done and are then closed together, so
// transaction reactors see the operation as one transaction.
#pragma once

#include "PxDb.h"
#include "PxDbObject.h"
#include "PxDbObjectId.h"
#include "PxStatus.h"

class PxDbDatabase;
class PxTransactionManager;

class VstlCommandTransaction {
public:
    // Starts a transaction of the database's transaction manager (none without a database).
    explicit VstlCommandTransaction(PxDbDatabase* database);
    // Ends the transaction: every object obtained through it is closed.
    ~VstlCommandTransaction();
    VstlCommandTransaction(const VstlCommandTransaction&) = delete;
    VstlCommandTransaction& operator=(const VstlCommandTransaction&) = delete;

    // The object of the id, open in the transaction; eNotThatKindOfClass when it is not a T.
    template <typename T>
    Vstl::ErrorStatus getObject(T*& object, PxDbObjectId id, PxDb::OpenMode mode) {
        object = nullptr;
        PxDbObject* opened = nullptr;
        if (const Vstl::ErrorStatus es = getAnyObject(opened, id, mode); es != Vstl::eOk)
            return es;
        object = T::cast(opened);
        return object != nullptr ? Vstl::eOk : Vstl::eNotThatKindOfClass;
    }

private:
    Vstl::ErrorStatus getAnyObject(PxDbObject*& object, PxDbObjectId id, PxDb::OpenMode mode);

    PxTransactionManager* manager_ = nullptr;
};
