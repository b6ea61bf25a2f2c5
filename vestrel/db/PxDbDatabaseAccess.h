// The host's own access to the internals of a database and of a block: the parts of the host
// that build, file and audit a drawing are members of the database's access type, and the
// object state and the clone operations reach the few counters and lists they keep up. The
// access types are declared in the interface but defined here, hidden: a module can neither
// use them nor link to them.
#pragma once

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"

#include <cstdint>
#include <vector>

class __attribute__((visibility("hidden"))) PxDbDatabase::Access {
public:
    class DefaultDrawing; // db/VstlDbDefaultDrawing.h
    class FilePart;       // io/VstlDbFilePart.h
    class Audit;          // db/VstlDbAudit.h

    // Objects of the database that are resident, and those open now.
    static std::int32_t& liveObjects(PxDbDatabase& database) { return database.liveObjects_; }
    static int& openObjects(PxDbDatabase& database) { return database.openObjects_; }
};

class __attribute__((visibility("hidden"))) PxDbBlockTableRecord::Access {
public:
    // The block's entities in the order they were appended.
    static std::vector<PxDbObjectId>& entities(PxDbBlockTableRecord& block) {
        return block.entities_;
    }
    static const std::vector<PxDbObjectId>& entities(const PxDbBlockTableRecord& block) {
        return block.entities_;
    }
};
