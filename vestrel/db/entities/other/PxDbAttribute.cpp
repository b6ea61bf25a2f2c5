/*
 * Gives a text entity a tag, flags and a field length, and lets it be filled from an attribute
 * definition. setAttributeFromBlock() copies the definition's values and then applies the block
 * transform to the result. The filing methods let the base class go first and then expand one
 * shared field list with a different macro for each format and direction, so a field added to that
 * list reaches all four.
 */
#include "PxDbAttribute.h"

#include "PxGiWorldDraw.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/entities/other/VstlAttributeAccessors.h"
#include "db/entities/other/VstlEntityFiling.h"

#include <cstring>

PXRX_DXF_DEFINE_MEMBERS(PxDbAttribute, PxDbText, PxDb::kDwgCurrent, 0, 0, "ATTRIB", nullptr)

PxDbAttribute::PxDbAttribute(const PxGePoint3d& position, const char* text, const char* tag,
                             PxDbObjectId style)
    : PxDbText(position, text, style), tag_(tag == nullptr ? "" : tag) {
    // The tag is put in upper case here; a null tag has already become an empty one.
    tag_.MakeUpper();
}

VSTL_DEFINE_ATTRIBUTE_ACCESSORS(PxDbAttribute)

Vstl::ErrorStatus PxDbAttribute::setAttributeFromBlock(const PxDbAttributeDefinition* definition,
                                                       const PxGeMatrix3d& blockTransform) {
    if (definition == nullptr)
        return Vstl::eNullObjectPointer;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    setPropertiesFrom(definition);
    setTextStyle(definition->textStyle());
    setThickness(definition->thickness());
    setOblique(definition->oblique());
    setRotation(definition->rotation());
    setHeight(definition->height());
    setWidthFactor(definition->widthFactor());
    setNormal(definition->normal());
    mirrorInX(definition->isMirroredInX());
    mirrorInY(definition->isMirroredInY());
    setTextString(definition->textStringConst());
    setPosition(definition->position());
    setHorizontalMode(definition->horizontalMode());
    setVerticalMode(definition->verticalMode());
    setAlignmentPoint(definition->alignmentPoint());
    tag_ = definition->tagConst();
    // The flags are rebuilt from nothing, so earlier ones are lost: an invisible, preset
    // definition gives kInvisible | kPreset and no others.
    attributeFlags_ = static_cast<std::int16_t>(
        (definition->isInvisible() ? VstlAttributeFlags::kInvisible : 0) |
        (definition->isConstant() ? VstlAttributeFlags::kConstant : 0) |
        (definition->isVerifiable() ? VstlAttributeFlags::kVerifiable : 0) |
        (definition->isPreset() ? VstlAttributeFlags::kPreset : 0));
    fieldLength_ = definition->fieldLength();
    // Has to come last: it acts on the copied position and the other text values, and a setter run
    // after it would put back a value in the definition's own coordinates.
    return transformBy(blockTransform);
}

bool PxDbAttribute::worldDraw(PxGiWorldDraw* worldDraw) {
    // An invisible attribute reports success with nothing drawn.
    if (isInvisible())
        return true;
    return PxDbText::worldDraw(worldDraw);
}

void PxDbAttribute::list() const {
    PxDbText::list();
    pxutPrintf("\n  tag \"%s\"", tag_.GetString());
}

Vstl::ErrorStatus PxDbAttribute::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbText::dwgOutFields(filer);
    PXDB_ATTRIBUTE_FIELDS(VSTL_ENTITY_DWG_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbAttribute::dwgInFields(PxDbDwgFiler* filer) {
    PxDbText::dwgInFields(filer);
    PXDB_ATTRIBUTE_FIELDS(VSTL_ENTITY_DWG_IN)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbAttribute::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbText::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbAttribute");
    PXDB_ATTRIBUTE_FIELDS(VSTL_ENTITY_DXF_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbAttribute::dxfInFields(PxDbDxfFiler* filer) {
    // The base class reads its own part first, and a failure there stops the reading before the
    // tag and flags are touched.
    if (Vstl::ErrorStatus es = PxDbText::dxfInFields(filer); es != Vstl::eOk)
        return es;
    return vstlDxfReadSubclass(filer, "PxDbAttribute", [this](const PxResBuf& item) {
        PXDB_ATTRIBUTE_FIELDS(VSTL_ENTITY_DXF_IN)
        return false;
    });
}
