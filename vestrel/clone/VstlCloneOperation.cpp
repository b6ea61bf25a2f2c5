/*
 * Drives one clone from its first notification to its last: it starts or joins the mapping's
 * session, makes the clones, then translates or aborts. Each source id is looked up in the mapping
 * before it is copied, so an object reached twice is cloned once. The order is start, then the
 * cloning and merging calls, then finish. An error from a cloning call leaves the session open
 * until fail ends it.
 */
#include "clone/VstlCloneOperation.h"

#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbIdMapping.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "clone/VstlCloneEvents.h"
#include "clone/VstlCloneProcedure.h"
#include "clone/VstlWriteAccess.h"

#include <cstring>
#include <string>
#include <strings.h>

// When the session was already running, started stays false: the mapping keeps its databases,
// context and rule, and no begin notice is sent again. Otherwise the mapping is filled in before
// the notices, because the reactors receive it.
Vstl::ErrorStatus VstlCloneOperation::start(PxDb::DeepCloneType context,
                                            PxDb::DuplicateRecordCloning drc, bool objectsNotice,
                                            PxDbObjectId modelSpace) {
    bool started = false;
    session_ = VstlCloneSession::begin(map_, origin_, destination_, kind_, started);
    if (session_ == nullptr)
        return Vstl::eInvalidInput;
    if (!started)
        return Vstl::eOk;
    map_.setOrigDb(origin_);
    map_.setDestDb(destination_);
    map_.setDeepCloneContext(context);
    map_.setDuplicateRecordCloning(drc);
    if (objectsNotice)
        vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.beginWblockObjects(origin_, map_); });
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.beginDeepClone(destination_, map_); });
    if (kind_ == VstlCloneSession::Kind::kWblockClone)
        mapContainers(modelSpace);
    return Vstl::eOk;
}

// The source's tables, named object dictionary and layout blocks stand for the
// destination's own; nothing of them is cloned.
void VstlCloneOperation::mapContainers(PxDbObjectId modelSpace) {
    const std::pair<PxDbObjectId, PxDbObjectId> containers[] = {
        {origin_->blockTableId(), destination_->blockTableId()},
        {origin_->layerTableId(), destination_->layerTableId()},
        {origin_->textStyleTableId(), destination_->textStyleTableId()},
        {origin_->linetypeTableId(), destination_->linetypeTableId()},
        {origin_->viewTableId(), destination_->viewTableId()},
        {origin_->UCSTableId(), destination_->UCSTableId()},
        {origin_->viewportTableId(), destination_->viewportTableId()},
        {origin_->regAppTableId(), destination_->regAppTableId()},
        {origin_->dimStyleTableId(), destination_->dimStyleTableId()},
        {origin_->namedObjectsDictionaryId(), destination_->namedObjectsDictionaryId()},
        {origin_->modelSpaceId(), modelSpace},
        {origin_->paperSpaceId(), destination_->paperSpaceId()},
    };
    // A pair is skipped when either id is null, such as a null modelSpace, or when the source id
    // is mapped already, so an earlier assignment wins. The first flag is false because nothing
    // was copied; real copies pass true there.
    for (const auto& [from, to] : containers) {
        if (!from.isNull() && !to.isNull() && VstlCloneProcedure::mapped(map_, from).isNull())
            map_.assign(PxDbIdPair(from, to, false, false, true));
    }
}

Vstl::ErrorStatus VstlCloneOperation::cloneAll(const PxDbObjectIdArray& ids, PxDbObjectId ownerId) {
    VstlWriteAccess owner(ownerId);
    if (owner.object() == nullptr)
        return owner.status();
    return cloneAllInto(ids, owner.object(), true);
}

// Stops at the first error; clones made before it keep their entries in the mapping.
Vstl::ErrorStatus VstlCloneOperation::cloneAllInto(const PxDbObjectIdArray& ids, PxRxObject* owner,
                                                   bool isPrimary) {
    if (session_ != nullptr)
        session_->expect(static_cast<std::size_t>(ids.length()));
    for (const PxDbObjectId& id : ids) {
        if (Vstl::ErrorStatus es = cloneOne(id, owner, isPrimary); es != Vstl::eOk)
            return es;
    }
    return Vstl::eOk;
}

// Success without a new object is a normal result: the id may be mapped already, or wblockClone
// may have settled on a record the destination has.
Vstl::ErrorStatus VstlCloneOperation::cloneOne(PxDbObjectId id, PxRxObject* owner, bool isPrimary) {
    if (!VstlCloneProcedure::mapped(map_, id).isNull())
        return Vstl::eOk;
    // An object its caller has open for write is read as it is.
    PxDbObject* source = nullptr;
    const Vstl::ErrorStatus opened = pxdbOpenObject(source, id, PxDb::kForRead);
    if (opened == Vstl::eWasOpenForWrite)
        source = PxDbDatabase::residentObject(id);
    else if (opened != Vstl::eOk)
        return opened;
    PxDbObject* clone = nullptr;
    const Vstl::ErrorStatus es =
        kind_ == VstlCloneSession::Kind::kWblockClone
            ? source->wblockClone(owner, clone, map_, isPrimary)
            : source->deepClone(PxDbObject::cast(owner), clone, map_, isPrimary);
    if (es == Vstl::eOk && clone != nullptr)
        placeInDictionary(id, owner, clone);
    if (clone != nullptr && clone->isWriteEnabled())
        clone->close();
    // Only an object opened here is closed here; one that its caller holds for write stays open.
    if (opened == Vstl::eOk)
        source->close();
    return es;
}

// A clone made for a dictionary becomes one of its entries: under its source key, or a
// mangled form of it when the key is taken.
void VstlCloneOperation::placeInDictionary(PxDbObjectId sourceId, PxRxObject* owner,
                                           PxDbObject* clone) {
    // A clone that already has an entry is recognised by its id and left alone. Without a source
    // dictionary to ask, the key stays *A. A taken key A1 becomes $0$A1, or $1$A1 if that is taken
    // too.
    auto* dictionary = PxDbDictionary::cast(owner);
    if (dictionary == nullptr || dictionary->has(clone->objectId()) || clone->isErased())
        return;
    const PxDbObject* source = PxDbDatabase::residentObject(sourceId);
    const auto* sourceOwner =
        source ? PxDbDictionary::cast(PxDbDatabase::residentObject(source->ownerId())) : nullptr;
    CString key = "*A";
    if (sourceOwner != nullptr)
        sourceOwner->nameAt(sourceId, key);
    std::string name = key.GetString();
    if (dictionary->has(name.c_str()))
        name = VstlCloneProcedure::chooseName(
                   PxDb::kDrcMangleName, name,
                   [dictionary](const std::string& n) { return dictionary->has(n.c_str()); }, "")
                   .name;
    PxDbObjectId id;
    dictionary->setAt(name.c_str(), clone, id);
}

// skippedKeys ends with a null pointer, is compared without regard to case and covers the top
// level only, since nested merges pass nullptr. If both sides hold a dictionary S, with A in the
// source's and B in the destination's, the recursion clones A next to B.
Vstl::ErrorStatus VstlCloneOperation::mergeDictionary(PxDbObjectId sourceId,
                                                      PxDbObjectId destinationId,
                                                      const char* const* skippedKeys) {
    const auto* source = PxDbDictionary::cast(PxDbDatabase::residentObject(sourceId));
    if (source == nullptr)
        return Vstl::eOk;
    PxDbDictionaryIterator* entries = source->newIterator(PxDbDictionary::kDictInsertion);
    Vstl::ErrorStatus result = Vstl::eOk;
    for (; !entries->done() && result == Vstl::eOk; entries->next()) {
        const char* key = entries->name();
        bool skipped = false;
        for (const char* const* s = skippedKeys; s != nullptr && *s != nullptr; ++s)
            skipped = skipped || strcasecmp(*s, key) == 0;
        if (skipped)
            continue;
        // Looked up again for each entry; when it does not resolve to a dictionary, the merge ends
        // with the result so far.
        const auto* destination = PxDbDictionary::cast(PxDbDatabase::residentObject(destinationId));
        if (destination == nullptr)
            break;
        PxDbObjectId existing;
        if (destination->getAt(key, existing) != Vstl::eOk) {
            VstlWriteAccess owner(destinationId);
            if (owner.object() == nullptr)
                return owner.status();
            PxDbObjectIdArray one;
            one.append(entries->objectId());
            result = cloneAllInto(one, owner.object(), false);
            continue;
        }
        const bool bothDictionaries =
            PxDbDictionary::cast(PxDbDatabase::residentObject(entries->objectId())) != nullptr &&
            PxDbDictionary::cast(PxDbDatabase::residentObject(existing)) != nullptr;
        // The destination's entry is kept, and the mapping leads references to the source entry
        // there.
        if (VstlCloneProcedure::mapped(map_, entries->objectId()).isNull())
            map_.assign(PxDbIdPair(entries->objectId(), existing, false, false, true));
        if (bothDictionaries)
            result = mergeDictionary(entries->objectId(), existing, nullptr);
    }
    delete entries;
    return result;
}

// Needs the session_ that start sets. A listener can stop the translation by writing an error to
// status. The session is ended only after afterTranslation and the end notice have run.
Vstl::ErrorStatus VstlCloneOperation::finish(const std::function<void()>& afterTranslation) {
    Vstl::ErrorStatus status = Vstl::eOk;
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.beginDeepCloneXlation(map_, &status); });
    if (status != Vstl::eOk)
        return fail(status);
    if (Vstl::ErrorStatus es = session_->translate(); es != Vstl::eOk)
        return fail(es);
    if (afterTranslation)
        afterTranslation();
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.endDeepClone(map_); });
    VstlCloneSession::end(map_);
    session_ = nullptr;
    return Vstl::eOk;
}

// Finds the session through the mapping, so it does not depend on session_. The session ends after
// the notice, not before it.
Vstl::ErrorStatus VstlCloneOperation::fail(Vstl::ErrorStatus es) {
    if (VstlCloneSession* session = VstlCloneSession::of(map_))
        session->abort();
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.abortDeepClone(map_); });
    VstlCloneSession::end(map_);
    session_ = nullptr;
    return es;
}
