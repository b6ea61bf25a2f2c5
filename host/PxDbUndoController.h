// Undo and redo of a database by groups: the command processor opens a group around each
// command; every object changed in the group is recorded once, at its first write access,
// and every object appended is recorded as such.
#pragma once

#include "CString.h"
#include "PxDbObjectId.h"
#include "PxStatus.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class PxDbDatabase;
class PxDbObject;
class PxDbStub;

class PxDbUndoController {
public:
    explicit PxDbUndoController(PxDbDatabase* database) : database_(database) {}
    PxDbUndoController(const PxDbUndoController&) = delete;
    PxDbUndoController& operator=(const PxDbUndoController&) = delete;

    // Groups nest; only the outermost one makes an undo step. Beginning a group throws away
    // what could be redone. A group begun inside another (a command run while another one
    // runs) records its own changes, so that it can be undone before the outer one ends.
    void beginGroup(const char* name);
    Vstl::ErrorStatus endGroup();
    bool isGroupOpen() const { return depth_ > 0; }
    bool isRecording() const { return enabled_ && depth_ > 0 && !replaying_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Undoes the latest group: changed objects get their recorded state back (modify undone,
    // erase undone), appended objects leave the drawing (un-appended). Refused with
    // eUndoOperationNotAvailable when there is nothing to undo, eWasOpenForWrite (and nothing
    // changed) when a recorded object is open. While a group is open it undoes the latest
    // group ended inside it (see canUndoNested), and is refused with eUndoNoGroupBegin when
    // there is none.
    Vstl::ErrorStatus undo();
    // Replays the latest undone group; eNothingToRedo when there is none, eUndoNoGroupBegin
    // while a group is open.
    Vstl::ErrorStatus redo();
    // While a group is open: whether a group ended inside it is the latest change it holds,
    // and that group's name (null when there is none).
    bool canUndoNested() const;
    const char* nestedUndoGroupName() const;
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    int numberOfUndoGroups() const { return static_cast<int>(done_.size()); }
    // The names of the groups undo would undo, latest first.
    const char* undoGroupName() const;
    bool isReplaying() const { return replaying_; }
    void clear();

    // Host use: called by the object protocol, with the object's fields as they were before it
    // changes (the snapshot the object keeps for its own cancel).
    void recordModification(PxDbObject* object, const std::vector<std::uint8_t>& snapshot);
    void recordAppend(PxDbStub* stub);

private:
    struct Record {
        enum Kind { kModified, kAppended } kind;
        PxDbStub* stub;
        // The object's filed state and erase status before (and, once undone, after) the
        // group changed it.
        std::vector<std::uint8_t> before;
        bool erasedBefore = false;
        std::vector<std::uint8_t> after;
        bool erasedAfter = false;
    };
    struct Group {
        CString name;
        std::vector<Record> records;
    };
    // A group inside the open one: its name and its records' place in the open group.
    struct NestedGroup {
        CString name;
        std::size_t first = 0;
        std::size_t end = 0;
    };

    static bool anyRecordedObjectOpen(const std::vector<Record>& records, std::size_t first);
    void beginNested(const char* name);
    void endNested();
    Vstl::ErrorStatus undoNested();
    void undoRecord(Record& record);
    void redoRecord(Record& record);
    bool isRecorded(const PxDbStub* stub) const;
    void forgetRecorded();

    PxDbDatabase* database_;
    std::vector<Group> done_;
    std::vector<Group> undone_;
    Group current_;
    std::vector<NestedGroup> nestedOpen_;
    std::vector<NestedGroup> nestedDone_;
    int depth_ = 0;
    bool enabled_ = true;
    bool replaying_ = false;
};
