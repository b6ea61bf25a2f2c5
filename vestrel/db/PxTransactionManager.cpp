/*
 * Runs nested transactions as a stack and keeps the objects opened through them open until their
 * transaction finishes. An object is held by one transaction at a time; inner ones that ask for it
 * get the same pointer. Ending an inner transaction hands its objects to the next outer one,
 * ending the outermost closes them, and aborting cancels the objects held and restores those an
 * outer transaction holds. The resident mark on an object and the transaction's list have to
 * change together, because holderOf trusts the mark. Reactors are told before and after each
 * start, end and abort.
 */
#include "PxTransactionManager.h"

#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxRxClass.h"
#include "db/VstlDbObjectState.h"

#include <algorithm>
#include <cstdint>

PXRX_NO_CONS_DEFINE_MEMBERS(PxTransactionReactor, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxTransaction, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxTransactionManager, PxRxObject)

void PxTransactionReactor::transactionAboutToStart(int&, PxTransactionManager*) {}
void PxTransactionReactor::transactionStarted(int&, PxTransactionManager*) {}
void PxTransactionReactor::transactionAboutToEnd(int&, PxTransactionManager*) {}
void PxTransactionReactor::transactionEnded(int&, PxTransactionManager*) {}
void PxTransactionReactor::transactionAboutToAbort(int&, PxTransactionManager*) {}
void PxTransactionReactor::transactionAborted(int&, PxTransactionManager*) {}
void PxTransactionReactor::endCalledOnOutermostTransaction(int&, PxTransactionManager*) {}
void PxTransactionReactor::objectIdSwapped(const PxDbObject*, const PxDbObject*,
                                           PxTransactionManager*) {}

// ---- transaction -------------------------------------------------------------------------

Vstl::ErrorStatus PxTransaction::getObject(PxDbObject*& object, PxDbObjectId id,
                                           PxDb::OpenMode mode, bool openErased) {
    // Cleared first, so the caller gets null from each failing path.
    object = nullptr;
    if (id.isNull())
        return Vstl::eNullObjectId;
    PxDbObject* resident = PxDbDatabase::residentObject(id);
    // The holder may be this transaction or another one on the stack. Opening the object again is
    // skipped in both cases.
    PxTransaction* holder = resident ? manager_->holderOf(resident) : nullptr;
    if (holder == nullptr) {
        if (Vstl::ErrorStatus es = pxdbOpenObject(object, id, mode, openErased); es != Vstl::eOk)
            return es;
        // Without the mark holderOf would not look for the object, and the next request would try
        // to open it a second time.
        VstlDbObjectState::setTransactionResident(object, true);
        hold(object);
        return Vstl::eOk;
    }
    // pxdbOpenObject is not called for a held object, so the erased check has to be made here.
    if (resident->isErased() && !openErased)
        return Vstl::eWasErased;
    if (mode == PxDb::kForWrite && !resident->isWriteEnabled()) {
        if (Vstl::ErrorStatus es = resident->upgradeOpen(); es != Vstl::eOk)
            return es;
    }
    // An object held by another transaction is not in objects_, so an abort of this one would not
    // cancel it. Its state is kept instead, at the first request for write only; a later snapshot
    // would already contain this transaction's changes.
    if (mode == PxDb::kForWrite && holder != this && !outerSnapshots_.contains(resident)) {
        outerSnapshots_[resident] = VstlDbObjectState::snapshot(resident);
        outerErased_[resident] = resident->isErased();
    }
    object = resident;
    return Vstl::eOk;
}

// With add true the transaction takes over a new object that is already in a database, and will
// close it. With add false it gives up an object it holds itself, which stays open and becomes the
// caller's to close.
Vstl::ErrorStatus PxTransaction::addNewlyCreatedDBRObject(PxDbObject* object, bool add) {
    if (object == nullptr)
        return Vstl::eNullObjectPointer;
    if (!object->isPersistent())
        return Vstl::eNotInDatabase;
    const bool held = holds(object);
    if (!add) {
        if (!held)
            return Vstl::eNotNewlyCreated;
        release(object);
        VstlDbObjectState::setTransactionResident(object, false);
        return Vstl::eOk;
    }
    if (!object->isNewObject())
        return Vstl::eNotNewlyCreated;
    // An object that some transaction already holds is left alone and still gives eOk. Holding it
    // twice would close it twice.
    if (!held && manager_->holderOf(object) == nullptr) {
        VstlDbObjectState::setTransactionResident(object, true);
        hold(object);
    }
    return Vstl::eOk;
}

namespace {

using HeldSlots = std::vector<const PxDbObject*>;

// Mixes the address and masks it down to an index. The mask works only when the number of slots is
// a power of two, which growIfFull provides by starting at 16 and doubling. The table must not be
// empty here.
std::size_t firstSlot(const HeldSlots& slots, const PxDbObject* object) {
    const auto bits = reinterpret_cast<std::uintptr_t>(object) >> 4;
    return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull) & (slots.size() - 1);
}

// The slot holding the object, or the free slot where it would go.
std::size_t slotOf(const HeldSlots& slots, const PxDbObject* object) {
    std::size_t slot = firstSlot(slots, object);
    // Steps on from the first slot and wraps at the end. The search stops because at least half of
    // the slots are free; in a full table an absent object would loop forever.
    while (slots[slot] != nullptr && slots[slot] != object)
        slot = (slot + 1) & (slots.size() - 1);
    return slot;
}

void insertSlot(HeldSlots& slots, const PxDbObject* object) {
    slots[slotOf(slots, object)] = object;
}

// Kept at most half full: doubles, and places every object again.
void growIfFull(HeldSlots& slots, std::size_t count) {
    // The count is taken before the insertion. With 16 slots, 7 held objects still leave room for
    // one more (2 * 8 = 16), while the ninth insertion (2 * 9 = 18) doubles the table to 32.
    if (2 * (count + 1) <= slots.size())
        return;
    // The slots cannot just be copied across, since an object's first slot depends on the table
    // size.
    HeldSlots larger(std::max<std::size_t>(16, 2 * slots.size()), nullptr);
    for (const PxDbObject* object : slots) {
        if (object != nullptr)
            insertSlot(larger, object);
    }
    slots.swap(larger);
}

// Frees the object's slot and moves up the objects after it that would no longer be found.
void eraseSlot(HeldSlots& slots, const PxDbObject* object) {
    if (slots.empty())
        return;
    std::size_t slot = slotOf(slots, object);
    if (slots[slot] == nullptr)
        return;
    slots[slot] = nullptr;
    // A lookup stops at the first free slot. If A and B both start at slot 3, B sits in slot 4,
    // and freeing A's slot would hide B. Each object up to the next free slot is therefore placed
    // again.
    for (std::size_t next = (slot + 1) & (slots.size() - 1); slots[next] != nullptr;
         next = (next + 1) & (slots.size() - 1)) {
        const PxDbObject* moved = slots[next];
        // Cleared before the insertion, so the object can return to this slot when no earlier one
        // suits.
        slots[next] = nullptr;
        insertSlot(slots, moved);
    }
}

} // namespace

// The table grows first, since insertSlot needs a free slot. objects_ keeps the order for closing
// and heldSlots_ answers holds quickly; both must contain the same objects.
void PxTransaction::hold(PxDbObject* object) {
    growIfFull(heldSlots_, objects_.size());
    objects_.push_back(object);
    insertSlot(heldSlots_, object);
}

// The object must be held: erasing the end iterator that find returns for an absent one is
// undefined.
void PxTransaction::release(PxDbObject* object) {
    objects_.erase(std::find(objects_.begin(), objects_.end(), object));
    eraseSlot(heldSlots_, object);
}

bool PxTransaction::holds(const PxDbObject* object) const {
    // The table is empty until the first object is held, and slotOf cannot search an empty one.
    return !heldSlots_.empty() && heldSlots_[slotOf(heldSlots_, object)] == object;
}

Vstl::ErrorStatus PxTransaction::getAllObjects(PxArray<PxDbObject*>& objects) const {
    objects.removeAll();
    for (PxDbObject* object : objects_)
        objects.append(object);
    return Vstl::eOk;
}

// ---- manager -----------------------------------------------------------------------------

PxTransactionManager::PxTransactionManager() = default;

PxTransactionManager::~PxTransactionManager() {
    // Transactions still open are aborted from the innermost outwards, not ended, so their work is
    // not kept.
    while (!transactions_.empty())
        abortTransaction();
}

// The count is a local copy passed by reference. A reactor that changes it affects what later
// reactors see, not the stack.
template <typename Notification> void PxTransactionManager::notify(Notification notification) {
    int count = numActiveTransactions();
    reactors_.notify([&](PxTransactionReactor& r) { notification(r, count, this); });
}

// The manager owns the transaction. The returned pointer is valid until that transaction is ended
// or aborted.
PxTransaction* PxTransactionManager::startTransaction() {
    notify([](PxTransactionReactor& r, int& count, PxTransactionManager* manager) {
        r.transactionAboutToStart(count, manager);
    });
    transactions_.push_back(std::make_unique<PxTransaction>(this));
    notify([](PxTransactionReactor& r, int& count, PxTransactionManager* manager) {
        r.transactionStarted(count, manager);
    });
    return transactions_.back().get();
}

PxTransaction* PxTransactionManager::topTransaction() const {
    return transactions_.empty() ? nullptr : transactions_.back().get();
}

// Objects are taken on only after this returns null, so at most one transaction holds an object
// and the search order does not matter.
PxTransaction* PxTransactionManager::holderOf(const PxDbObject* object) const {
    // Only an object a transaction holds is marked resident: most objects are not.
    if (!object->isTransactionResident())
        return nullptr;
    for (const auto& transaction : transactions_) {
        if (transaction->holds(object))
            return transaction.get();
    }
    return nullptr;
}

Vstl::ErrorStatus PxTransactionManager::endTransaction() {
    if (transactions_.empty())
        return Vstl::eNoActiveTransactions;
    notify([](PxTransactionReactor& r, int& count, PxTransactionManager* manager) {
        r.transactionAboutToEnd(count, manager);
    });
    // Taken off the stack before its objects are handled, so back() is now the outer transaction.
    // The local pointer keeps the ended one alive until the function returns.
    std::unique_ptr<PxTransaction> ending = std::move(transactions_.back());
    transactions_.pop_back();
    if (!transactions_.empty()) {
        // The outer transaction takes the objects over; they stay open.
        PxTransaction& outer = *transactions_.back();
        for (PxDbObject* object : ending->objects_)
            outer.hold(object);
    } else {
        // Sent after the transaction has left the stack but before its objects are closed, so
        // reactors still find them open.
        notify([](PxTransactionReactor& r, int& count, PxTransactionManager* manager) {
            r.endCalledOnOutermostTransaction(count, manager);
        });
        for (PxDbObject* object : ending->objects_) {
            VstlDbObjectState::setTransactionResident(object, false);
            object->close();
        }
    }
    notify([](PxTransactionReactor& r, int& count, PxTransactionManager* manager) {
        r.transactionEnded(count, manager);
    });
    return Vstl::eOk;
}

Vstl::ErrorStatus PxTransactionManager::abortTransaction() {
    if (transactions_.empty())
        return Vstl::eNoActiveTransactions;
    notify([](PxTransactionReactor& r, int& count, PxTransactionManager* manager) {
        r.transactionAboutToAbort(count, manager);
    });
    std::unique_ptr<PxTransaction> aborting = std::move(transactions_.back());
    transactions_.pop_back();
    // These objects belong to outer transactions: they get back the state from before this one
    // first asked to write them, and stay open.
    for (auto& [object, state] : aborting->outerSnapshots_)
        VstlDbObjectState::restoreSnapshot(object, state, aborting->outerErased_[object]);
    // Cancels in the reverse order of holding, so the object taken on last is undone first.
    for (auto object = aborting->objects_.rbegin(); object != aborting->objects_.rend(); ++object) {
        VstlDbObjectState::setTransactionResident(*object, false);
        (*object)->cancel();
    }
    notify([](PxTransactionReactor& r, int& count, PxTransactionManager* manager) {
        r.transactionAborted(count, manager);
    });
    return Vstl::eOk;
}

// The innermost transaction does the work, so an object that nobody holds yet is held by that one.
Vstl::ErrorStatus PxTransactionManager::getObject(PxDbObject*& object, PxDbObjectId id,
                                                  PxDb::OpenMode mode, bool openErased) {
    object = nullptr;
    if (transactions_.empty())
        return Vstl::eNoActiveTransactions;
    return transactions_.back()->getObject(object, id, mode, openErased);
}

Vstl::ErrorStatus PxTransactionManager::addNewlyCreatedDBRObject(PxDbObject* object, bool add) {
    if (transactions_.empty())
        return Vstl::eNoActiveTransactions;
    return transactions_.back()->addNewlyCreatedDBRObject(object, add);
}

// Lists the objects from the outermost transaction inwards. None appears twice, as an object has a
// single holder.
Vstl::ErrorStatus PxTransactionManager::getAllObjects(PxArray<PxDbObject*>& objects) const {
    objects.removeAll();
    for (const auto& transaction : transactions_) {
        for (PxDbObject* object : transaction->objects_)
            objects.append(object);
    }
    return Vstl::eOk;
}

void PxTransactionManager::addReactor(PxTransactionReactor* reactor) {
    reactors_.add(reactor);
}

void PxTransactionManager::removeReactor(PxTransactionReactor* reactor) {
    reactors_.remove(reactor);
}
