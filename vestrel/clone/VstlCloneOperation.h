// The phases of one clone operation on a mapping, with their notifications: begin (the
// session starts, the wblock's containers are mapped), the clones, then the translation
// (begin translation, translate, end) or the abort.
#pragma once

#include "PxDb.h"
#include "PxDbObjectId.h"
#include "clone/VstlCloneSession.h"

#include <functional>

class PxDbDatabase;
class PxDbIdMapping;
class PxRxObject;

class __attribute__((visibility("hidden"))) VstlCloneOperation {
public:
    VstlCloneOperation(PxDbIdMapping& map, PxDbDatabase* origin, PxDbDatabase* destination,
                       VstlCloneSession::Kind kind)
        : map_(map), origin_(origin), destination_(destination), kind_(kind) {}

    // Joins the mapping's session or starts one (setting the mapping's databases, context
    // and duplicate-record rule and sending beginWblockObjects when objectsNotice, then
    // beginDeepClone). modelSpace is where the source's model space goes in a wblock.
    Vstl::ErrorStatus start(PxDb::DeepCloneType context, PxDb::DuplicateRecordCloning drc,
                            bool objectsNotice, PxDbObjectId modelSpace);
    // Clones the objects as primary clones into the owner (an object of the destination,
    // or the destination database itself for a wblock).
    Vstl::ErrorStatus cloneAll(const PxDbObjectIdArray& ids, PxDbObjectId ownerId);
    Vstl::ErrorStatus cloneAllInto(const PxDbObjectIdArray& ids, PxRxObject* owner, bool isPrimary);
    // Merges the source dictionary's entries into the destination dictionary: missing keys
    // are cloned, dictionaries under the same key are merged, other entries are kept.
    Vstl::ErrorStatus mergeDictionary(PxDbObjectId sourceId, PxDbObjectId destinationId,
                                      const char* const* skippedKeys);
    // The translation phase; afterTranslation runs before the end notification.
    Vstl::ErrorStatus finish(const std::function<void()>& afterTranslation = {});
    // Aborts the session and sends abortDeepClone; returns es.
    Vstl::ErrorStatus fail(Vstl::ErrorStatus es);

    PxDbIdMapping& map() const { return map_; }

private:
    void mapContainers(PxDbObjectId modelSpace);
    Vstl::ErrorStatus cloneOne(PxDbObjectId id, PxRxObject* owner, bool isPrimary);
    void placeInDictionary(PxDbObjectId sourceId, PxRxObject* owner, PxDbObject* clone);

    PxDbIdMapping& map_;
    PxDbDatabase* origin_;
    PxDbDatabase* destination_;
    VstlCloneSession::Kind kind_;
    VstlCloneSession* session_ = nullptr;
};
