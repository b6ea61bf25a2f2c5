// A group: a named, ordered set of entities of one space.
#pragma once

class PxDbDxfFiler;

#include "CString.h"
#include "PxDbObject.h"

#include <vector>

class PxDbGroup : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbGroup)

    PxDbGroup() = default;
    PxDbGroup(const char* description, bool selectable = true);

    // The key under which the group dictionary holds the group; eNotInGroup when it is not
    // in the dictionary yet.
    Vstl::ErrorStatus name(CString& name) const;
    const char* description() const;
    Vstl::ErrorStatus setDescription(const char* description);
    bool isSelectable() const;
    Vstl::ErrorStatus setSelectable(bool selectable);
    bool isAnonymous() const;
    Vstl::ErrorStatus setAnonymous();

    // eAlreadyInDb when the entity is already in the group.
    Vstl::ErrorStatus append(PxDbObjectId id);
    Vstl::ErrorStatus remove(PxDbObjectId id);
    Vstl::ErrorStatus clear();
    bool has(PxDbObjectId id) const;
    std::uint32_t numEntities() const;
    std::uint32_t allEntityIds(PxDbObjectIdArray& ids) const;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    CString description_;
    bool selectable_ = true;
    bool anonymous_ = false;
    std::vector<PxDbObjectId> entities_;
};
