// Transactions: objects obtained through a transaction stay open until the outermost
// transaction ends (all written at once) or is aborted (all changes thrown away).
#pragma once

#include "PxDb.h"
#include "PxDbObjectId.h"
#include "PxRxObject.h"
#include "PxRxReactorList.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class PxDbObject;
class PxTransactionManager;

class PxTransactionReactor : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxTransactionReactor)

    // Each receives the number of active transactions and the manager that notifies.
    virtual void transactionAboutToStart(int& numTransactions,
                                         PxTransactionManager* transactionManager);
    virtual void transactionStarted(int& numTransactions, PxTransactionManager* transactionManager);
    virtual void transactionAboutToEnd(int& numTransactions,
                                       PxTransactionManager* transactionManager);
    virtual void transactionEnded(int& numTransactions, PxTransactionManager* transactionManager);
    virtual void transactionAboutToAbort(int& numTransactions,
                                         PxTransactionManager* transactionManager);
    virtual void transactionAborted(int& numTransactions, PxTransactionManager* transactionManager);
    virtual void endCalledOnOutermostTransaction(int& numTransactions,
                                                 PxTransactionManager* transactionManager);
    virtual void objectIdSwapped(const PxDbObject* transResObject, const PxDbObject* otherObject,
                                 PxTransactionManager* manager);
};

class PxTransaction : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxTransaction)

    explicit PxTransaction(PxTransactionManager* manager) : manager_(manager) {}

    Vstl::ErrorStatus getObject(PxDbObject*& object, PxDbObjectId id, PxDb::OpenMode mode,
                                bool openErased = false);
    // Puts a new database object (open for write) under the transaction's care.
    Vstl::ErrorStatus addNewlyCreatedDBRObject(PxDbObject* object, bool add = true);
    Vstl::ErrorStatus getAllObjects(PxArray<PxDbObject*>& objects) const;
    int numOpenedObjects() const { return static_cast<int>(objects_.size()); }
    PxTransactionManager* transactionManager() const { return manager_; }

private:
    friend class PxTransactionManager;

    // Puts an object under the transaction's care, and takes it out again.
    void hold(PxDbObject* object);
    void release(PxDbObject* object);
    bool holds(const PxDbObject* object) const;

    PxTransactionManager* manager_;
    // In the order they joined.
    std::vector<PxDbObject*> objects_;
    // The same objects in an open-addressing table (null for a free slot, a power of two long),
    // which answers whether one is among them without a node per object.
    std::vector<const PxDbObject*> heldSlots_;
    // The state of objects of outer transactions at their first write in this one.
    std::unordered_map<PxDbObject*, std::vector<std::uint8_t>> outerSnapshots_;
    std::unordered_map<PxDbObject*, bool> outerErased_;
};

class PxTransactionManager : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxTransactionManager)

    PxTransactionManager();
    ~PxTransactionManager() override;

    PxTransaction* startTransaction();
    // eNoActiveTransactions when none is active.
    Vstl::ErrorStatus endTransaction();
    Vstl::ErrorStatus abortTransaction();
    int numActiveTransactions() const { return static_cast<int>(transactions_.size()); }
    PxTransaction* topTransaction() const;
    Vstl::ErrorStatus getObject(PxDbObject*& object, PxDbObjectId id, PxDb::OpenMode mode,
                                bool openErased = false);
    Vstl::ErrorStatus addNewlyCreatedDBRObject(PxDbObject* object, bool add = true);
    Vstl::ErrorStatus getAllObjects(PxArray<PxDbObject*>& objects) const;

    void addReactor(PxTransactionReactor* reactor);
    void removeReactor(PxTransactionReactor* reactor);

    // The transaction that holds the object, null when none of them does.
    PxTransaction* holderOf(const PxDbObject* object) const;
    // Host use: swapIdWith reports an exchange of identities that involves an object in a
    // transaction (transResObject) to the reactors.
    void notifyObjectIdSwapped(const PxDbObject* transResObject, const PxDbObject* otherObject);

private:
    template <typename Notification> void notify(Notification notification);

    std::vector<std::unique_ptr<PxTransaction>> transactions_;
    PxRxReactorList<PxTransactionReactor> reactors_;
};
