// An attribute: a text owned by a block reference, with the tag and flags of the attribute
// definition it was made from.
#pragma once

#include "PxDbAttributeDefinition.h"

class PxDbAttribute : public PxDbText {
    PXRX_DECLARE_MEMBERS(PxDbAttribute)

    PxDbAttribute() = default;
    PxDbAttribute(const PxGePoint3d& position, const char* text, const char* tag,
                  PxDbObjectId style = PxDbObjectId::kNull);

    PXDB_ATTRIBUTE_ACCESSORS
    // Takes the definition's text placement, flags and tag, placed by the block transform.
    Vstl::ErrorStatus setAttributeFromBlock(const PxDbAttributeDefinition* definition,
                                            const PxGeMatrix3d& blockTransform);

    // An invisible attribute draws nothing.
    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PXDB_ATTRIBUTE_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};
