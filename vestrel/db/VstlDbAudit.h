// The drawing's self-check behind AUDIT: every object's owner and its owner's entry back,
// references to erased or missing objects, handles used twice, names a table or dictionary
// holds twice or under another key, and values outside their fields' domains. Each finding
// names its object and can mend itself.
#pragma once

#include "PxDbObjectId.h"
#include "db/PxDbDatabaseAccess.h"

#include <functional>
#include <string>
#include <vector>

class PxDbDatabase;
class PxDbStub;

struct VstlAuditFinding {
    std::string object;  // "Object 1E (PxDbCircle)"
    std::string problem; // "owner 2A is erased"
    std::string mend;    // what fixing does: "the owner is set to 1F"
    // Mends the problem, and may say more exactly how in mend; false when it could not. Null
    // when there is no mend.
    std::function<bool(std::string& mend)> fix;
};

class __attribute__((visibility("hidden"))) PxDbDatabase::Access::Audit {
public:
    // Every finding in the database, in the order they are best fixed.
    static std::vector<VstlAuditFinding> audit(PxDbDatabase* database);

    // Mends of a block's list of entities.
    static bool dropBlockEntryOf(PxDbObjectId block, PxDbObjectId entry);
    static bool appendToBlockOf(PxDbObjectId block, PxDbObjectId entity);

private:
    static void findDuplicateHandles(PxDbDatabase* database,
                                     std::vector<VstlAuditFinding>& findings);
    // The later of two stubs under one handle gets a new one; the earlier keeps the handle.
    static bool giveNewHandle(PxDbDatabase* database, PxDbStub* stub, PxDbStub* keeper);
};

// The name the host's own code knows it by.
using VstlDbAudit = PxDbDatabase::Access::Audit;
