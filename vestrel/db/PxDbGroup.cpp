#include "PxDbGroup.h"

#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbDwgFiler.h"
#include "PxDbEntity.h"
#include "PxRxClass.h"

#include "db/VstlDxfOwnFields.h"
#include "db/VstlIdKindFiling.h"
#include <algorithm>

PXRX_DXF_DEFINE_MEMBERS(PxDbGroup, PxDbObject, PxDb::kDwgCurrent, 0, 0, "GROUP", nullptr)

PxDbGroup::PxDbGroup(const char* description, bool selectable)
    : description_(description), selectable_(selectable) {}

// Looks this group's id up in its owner. If the owner does not resolve to a dictionary, as for a
// group not yet placed in one, the result is eNotInGroup and the argument is untouched.
Vstl::ErrorStatus PxDbGroup::name(CString& name) const {
    const auto* dictionary = PxDbDictionary::cast(PxDbDatabase::residentObject(ownerId()));
    if (dictionary == nullptr)
        return Vstl::eNotInGroup;
    return dictionary->nameAt(objectId(), name);
}

const char* PxDbGroup::description() const {
    return description_.GetString();
}

Vstl::ErrorStatus PxDbGroup::setDescription(const char* description) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    description_ = description;
    return Vstl::eOk;
}

bool PxDbGroup::isSelectable() const {
    return selectable_;
}

Vstl::ErrorStatus PxDbGroup::setSelectable(bool selectable) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    selectable_ = selectable;
    return Vstl::eOk;
}

bool PxDbGroup::isAnonymous() const {
    return anonymous_;
}

// There is no setter for the opposite; apart from this, only dwgInFields changes the flag after
// construction.
Vstl::ErrorStatus PxDbGroup::setAnonymous() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    anonymous_ = true;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbGroup::append(PxDbObjectId id) {
    if (id.isNull())
        return Vstl::eNullObjectId;
    // The id must resolve to an object that is an entity, so another group or a table record is
    // refused.
    if (PxDbEntity::cast(PxDbDatabase::residentObject(id)) == nullptr)
        return Vstl::eNotAnEntity;
    // Skipped while the group has no database of its own, since there is nothing to compare with
    // yet.
    if (database() != nullptr && id.database() != database())
        return Vstl::eWrongDatabase;
    // Keeps each id in the list once; here eAlreadyInDb means already in this group.
    if (has(id))
        return Vstl::eAlreadyInDb;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    entities_.push_back(id);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbGroup::remove(PxDbObjectId id) {
    auto found = std::find(entities_.begin(), entities_.end(), id);
    if (found == entities_.end())
        return Vstl::eNotInGroup;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Closes the gap, so the remaining ids keep their order.
    entities_.erase(found);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbGroup::clear() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    entities_.clear();
    return Vstl::eOk;
}

bool PxDbGroup::has(PxDbObjectId id) const {
    return std::find(entities_.begin(), entities_.end(), id) != entities_.end();
}

std::uint32_t PxDbGroup::numEntities() const {
    return static_cast<std::uint32_t>(entities_.size());
}

// Replaces whatever the caller's array held and returns the number of ids copied.
std::uint32_t PxDbGroup::allEntityIds(PxDbObjectIdArray& ids) const {
    ids.removeAll();
    for (const PxDbObjectId& id : entities_)
        ids.append(id);
    return numEntities();
}

Vstl::ErrorStatus PxDbGroup::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbObject::dwgOutFields(filer);
    filer->writeString(description_);
    filer->writeBool(selectable_);
    filer->writeBool(anonymous_);
    vstlWriteIdList(filer, entities_, PxDb::ObjectIdKind::kHardPointer);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbGroup::dwgInFields(PxDbDwgFiler* filer) {
    PxDbObject::dwgInFields(filer);
    filer->readString(description_);
    filer->readBool(&selectable_);
    filer->readBool(&anonymous_);
    return vstlReadIdList(filer, entities_, PxDb::ObjectIdKind::kHardPointer);
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbGroup, PxDbObject)
