// The database's own filed part, shared by drawing files and DXF files: file history,
// properties, handle seed, the standard ids and the header variables. Also the two steps every
// reader takes: adopting a read object into the database, and emptying a database again after
// a failed read.
#pragma once

#include "PxDbDatabase.h"
#include "PxDbDwgFiler.h"
#include "db/PxDbDatabaseAccess.h"

class __attribute__((visibility("hidden"))) PxDbDatabase::Access::FilePart {
public:
    static void write(const PxDbDatabase& database, PxDbDwgFiler& filer,
                      const PxDbDatabase::FileHistory& history);
    static void read(PxDbDatabase& database, PxDbDwgFiler& filer);
    // Makes a read object resident under its stub and closes it.
    static void adopt(PxDbDatabase& database, PxDbObject* object, PxDbStub* stub, bool erased);
    // Room in the handle map for the objects a file says it holds.
    static void reserveHandles(PxDbDatabase& database, std::size_t count) {
        database.handles_.reserve(count);
    }
    // True when every standard id names a resident object of the right class.
    static bool hasSoundStandardIds(const PxDbDatabase& database);
    // Back to an empty database: no objects, no stubs, default properties.
    static void clear(PxDbDatabase& database);
    static bool isEmpty(const PxDbDatabase& database);
    // Every stub of the database, in the order they were made.
    static const std::deque<PxDbStub>& stubs(const PxDbDatabase& database) {
        return database.stubs_;
    }
    // Runs a read with undo recording off (reading a drawing is not a change to undo).
    template <typename Read>
    static Vstl::ErrorStatus withoutUndo(PxDbDatabase& database, Read read);

private:
    static void writeHistory(PxDbDwgFiler& filer, const PxDbDatabase::FileHistory& history);
    static void readHistory(PxDbDwgFiler& filer, PxDbDatabase::FileHistory& history);
    static void setUndoEnabled(PxDbDatabase& database, bool enabled);
    static bool undoEnabled(const PxDbDatabase& database);
};

// The name the host's own code knows it by.
using VstlDbFilePart = PxDbDatabase::Access::FilePart;

template <typename Read>
Vstl::ErrorStatus PxDbDatabase::Access::FilePart::withoutUndo(PxDbDatabase& database, Read read) {
    const bool enabled = undoEnabled(database);
    setUndoEnabled(database, false);
    const Vstl::ErrorStatus es = read();
    setUndoEnabled(database, enabled);
    return es;
}
