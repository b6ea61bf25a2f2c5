#include "PxDbUndoController.h"

#include "PxDbDatabase.h"
#include "PxDbObject.h"
#include "PxDbStub.h"
#include "db/VstlDbObjectState.h"

#include <algorithm>

void PxDbUndoController::beginGroup(const char* name) {
    if (depth_++ > 0) {
        beginNested(name);
        return;
    }
    forgetRecorded();
    current_ = Group{CString(name), {}};
    nestedOpen_.clear();
    nestedDone_.clear();
}

Vstl::ErrorStatus PxDbUndoController::endGroup() {
    if (depth_ == 0)
        return Vstl::eUndoNoGroupBegin;
    if (--depth_ > 0) {
        endNested();
        return Vstl::eOk;
    }
    forgetRecorded();
    if (!current_.records.empty()) {
        done_.push_back(std::move(current_));
        undone_.clear();
    }
    current_ = Group{};
    nestedOpen_.clear();
    nestedDone_.clear();
    return Vstl::eOk;
}

// The inner group records the state of every object it changes as it finds it, even one the
// open group recorded before: undoing the inner group gives back that state, undoing the
// whole group the earlier one.
void PxDbUndoController::beginNested(const char* name) {
    forgetRecorded();
    nestedOpen_.push_back(NestedGroup{CString(name), current_.records.size(), 0});
}

// What the open group changes after an inner group ended is recorded anew, so that it is
// never undone with the inner group.
void PxDbUndoController::endNested() {
    if (nestedOpen_.empty())
        return;
    NestedGroup nested = std::move(nestedOpen_.back());
    nestedOpen_.pop_back();
    forgetRecorded();
    nested.end = current_.records.size();
    // An inner group inside an inner group is undone with the one around it.
    std::erase_if(nestedDone_, [&](const NestedGroup& done) { return done.first >= nested.first; });
    if (nested.end > nested.first)
        nestedDone_.push_back(std::move(nested));
}

bool PxDbUndoController::canUndoNested() const {
    return depth_ > 0 && !nestedDone_.empty() && nestedDone_.back().end == current_.records.size();
}

const char* PxDbUndoController::nestedUndoGroupName() const {
    return canUndoNested() ? nestedDone_.back().name.GetString() : nullptr;
}

const char* PxDbUndoController::undoGroupName() const {
    return done_.empty() ? nullptr : done_.back().name.GetString();
}

void PxDbUndoController::clear() {
    done_.clear();
    undone_.clear();
    forgetRecorded();
    current_ = Group{};
}

// Each stub marks whether the group being built holds its state, so that an object changed
// many times in one group is recorded once without a set of every stub recorded.
bool PxDbUndoController::isRecorded(const PxDbStub* stub) const {
    return stub->undoRecorded;
}

void PxDbUndoController::forgetRecorded() {
    for (const Record& record : current_.records)
        record.stub->undoRecorded = false;
}

void PxDbUndoController::recordModification(PxDbObject* object,
                                            const std::vector<std::uint8_t>& snapshot) {
    PxDbStub* stub = VstlDbObjectState::stub(object);
    if (!isRecording() || stub == nullptr || isRecorded(stub))
        return;
    stub->undoRecorded = true;
    Record record{Record::kModified, stub, snapshot, stub->erased, {}, false};
    current_.records.push_back(std::move(record));
}

void PxDbUndoController::recordAppend(PxDbStub* stub) {
    if (!isRecording())
        return;
    // Later changes in the same group belong to the new object: undo removes it whole.
    stub->undoRecorded = true;
    current_.records.push_back(Record{Record::kAppended, stub, {}, false, {}, false});
}

bool PxDbUndoController::anyRecordedObjectOpen(const std::vector<Record>& records,
                                               std::size_t first) {
    return std::any_of(records.begin() + static_cast<std::ptrdiff_t>(first), records.end(),
                       [](const Record& record) {
                           return record.stub->object != nullptr &&
                                  VstlDbObjectState::isOpen(record.stub->object);
                       });
}

// The inner group's records leave the open group once undone: there is no redo of them.
Vstl::ErrorStatus PxDbUndoController::undoNested() {
    if (!canUndoNested())
        return Vstl::eUndoNoGroupBegin;
    const std::size_t first = nestedDone_.back().first;
    std::vector<Record>& records = current_.records;
    if (anyRecordedObjectOpen(records, first))
        return Vstl::eWasOpenForWrite;
    replaying_ = true;
    for (std::size_t i = records.size(); i > first; --i)
        undoRecord(records[i - 1]);
    replaying_ = false;
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(first), records.end());
    nestedDone_.pop_back();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbUndoController::undo() {
    if (depth_ > 0)
        return undoNested();
    if (done_.empty())
        return Vstl::eUndoOperationNotAvailable;
    Group& group = done_.back();
    if (anyRecordedObjectOpen(group.records, 0))
        return Vstl::eWasOpenForWrite;
    replaying_ = true;
    for (auto record = group.records.rbegin(); record != group.records.rend(); ++record)
        undoRecord(*record);
    replaying_ = false;
    undone_.push_back(std::move(group));
    done_.pop_back();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbUndoController::redo() {
    if (depth_ > 0)
        return Vstl::eUndoNoGroupBegin;
    if (undone_.empty())
        return Vstl::eNothingToRedo;
    Group& group = undone_.back();
    if (anyRecordedObjectOpen(group.records, 0))
        return Vstl::eWasOpenForWrite;
    replaying_ = true;
    for (Record& record : group.records)
        redoRecord(record);
    replaying_ = false;
    done_.push_back(std::move(group));
    undone_.pop_back();
    return Vstl::eOk;
}

namespace {

// Puts the object into a recorded state and sends what changed: erase status, then the
// undone modification when its fields differ.
void applyState(PxDbObject* object, PxDbStub* stub, const std::vector<std::uint8_t>& state,
                bool erased, bool fieldsChanged) {
    // The undoing mark covers the restore and the notifications, so it is still set while they are
    // sent.
    VstlDbObjectState::setUndoing(object, true);
    VstlDbObjectState::restore(object, state);
    if (stub->erased != erased) {
        // Set before sending, so that receivers already find the new erase status in the stub.
        stub->erased = erased;
        VstlDbObjectState::sendErased(object, erased);
    }
    if (fieldsChanged)
        VstlDbObjectState::sendModifyUndone(object);
    VstlDbObjectState::setUndoing(object, false);
}

} // namespace

void PxDbUndoController::undoRecord(Record& record) {
    PxDbObject* object = record.stub->object;
    if (object == nullptr)
        return;
    if (record.kind == Record::kAppended) {
        VstlDbObjectState::setUndoing(object, true);
        // An undone append keeps object and stub and only marks the stub, which lets redo bring
        // the same object back.
        record.stub->unappended = true;
        VstlDbObjectState::sendUnappended(object);
        VstlDbObjectState::setUndoing(object, false);
        return;
    }
    // Taken at each undo, since redo has no other source for the later state.
    record.after = VstlDbObjectState::snapshot(object);
    record.erasedAfter = record.stub->erased;
    // If just the erase status differs, the two snapshots are equal and no modification notice
    // goes out.
    applyState(object, record.stub, record.before, record.erasedBefore,
               record.after != record.before);
}

void PxDbUndoController::redoRecord(Record& record) {
    PxDbObject* object = record.stub->object;
    if (object == nullptr)
        return;
    if (record.kind == Record::kAppended) {
        record.stub->unappended = false;
        VstlDbObjectState::sendReappended(object);
        return;
    }
    applyState(object, record.stub, record.after, record.erasedAfter,
               record.after != record.before);
}
