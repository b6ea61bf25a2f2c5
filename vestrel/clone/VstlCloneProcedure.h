// The host's default clone of one object: a new object of the same class gets the source's
// state through the clone filer, is given to its owner and recorded in the id mapping; the
// objects the source owns follow it, and in a wblock the objects it points at with hard
// pointers follow into the destination, where symbol table records and dictionary entries
// meet the destination's own by name.
#pragma once

#include "PxDb.h"
#include "PxDbObjectId.h"
#include "PxStatus.h"

#include <functional>
#include <string>

class PxDbDatabase;
class PxDbIdMapping;
class PxDbObject;
class PxRxObject;

// What a class adds to the default clone.
struct VstlCloneHooks {
    // After the clone's fields were filed in; the clone still names the source's objects.
    std::function<void(PxDbObject* clone)> afterFiling;
    // Before a destination record is written over with the source's state (kDrcReplace).
    std::function<void(PxDbObject* existing)> beforeOverwrite;
};

class VstlCloneProcedure {
public:
    static Vstl::ErrorStatus deepClone(const PxDbObject* source, PxDbObject* owner,
                                       PxDbObject*& clone, PxDbIdMapping& map, bool isPrimary,
                                       const VstlCloneHooks& hooks = {});
    static Vstl::ErrorStatus wblockClone(const PxDbObject* source, PxRxObject* owner,
                                         PxDbObject*& clone, PxDbIdMapping& map, bool isPrimary,
                                         const VstlCloneHooks& hooks = {});

    // How a name that arrives in a destination container is placed there.
    enum class Placement { kUseExisting, kReplaceExisting, kNew };
    struct Choice {
        Placement placement;
        std::string name;
    };
    // exists tells whether the destination holds a name; prefix is the mangling prefix of
    // kDrcXrefMangleName.
    static Choice chooseName(PxDb::DuplicateRecordCloning drc, const std::string& name,
                             const std::function<bool(const std::string&)>& exists,
                             const std::string& prefix);
    // The name without a leading "$<digits>$" when text follows it.
    static std::string unmangled(const std::string& name);
    // The mangling prefix for records coming from database.
    static std::string xrefPrefix(const PxDbDatabase* database);

    // The id the mapping gives key, null when none.
    static PxDbObjectId mapped(const PxDbIdMapping& map, PxDbObjectId key);
};
