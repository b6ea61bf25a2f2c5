/*
 * Holds the pattern for an attribute: text with a tag and flags, plus a prompt of its own. What it
 * draws depends on where it is drawn from: its tag when it stands by itself, its constant text
 * inside a block reference. Writing goes through the base class, then the shared attribute fields,
 * then the prompt.
 */
#include "PxDbAttributeDefinition.h"

#include "PxDbBlockReference.h"
#include "PxGiWorldDraw.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/entities/other/VstlAttributeAccessors.h"
#include "db/entities/other/VstlEntityFiling.h"

#include <cstring>

PXRX_DXF_DEFINE_MEMBERS(PxDbAttributeDefinition, PxDbText, PxDb::kDwgCurrent, 0, 0, "ATTDEF",
                        nullptr)

PxDbAttributeDefinition::PxDbAttributeDefinition(const PxGePoint3d& position, const char* text,
                                                 const char* tag, const char* prompt,
                                                 PxDbObjectId style)
    : PxDbText(position, text, style), tag_(tag == nullptr ? "" : tag),
      prompt_(prompt == nullptr ? "" : prompt) {
    tag_.MakeUpper();
}

VSTL_DEFINE_ATTRIBUTE_ACCESSORS(PxDbAttributeDefinition)

char* PxDbAttributeDefinition::prompt() const {
    // Hands out a new copy, which stays valid after the prompt changes, unlike the pointer from
    // promptConst().
    char* copy = nullptr;
    pxutNewString(promptConst(), copy);
    return copy;
}

const char* PxDbAttributeDefinition::promptConst() const {
    assertReadEnabled();
    return prompt_.GetString();
}

Vstl::ErrorStatus PxDbAttributeDefinition::setPrompt(const char* prompt) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // A null prompt is stored as an empty string.
    prompt_ = prompt == nullptr ? "" : prompt;
    return Vstl::eOk;
}

bool PxDbAttributeDefinition::worldDraw(PxGiWorldDraw* worldDraw) {
    const bool inReference = PxDbBlockReference::cast(worldDraw->parentDrawable()) != nullptr;
    // Outside a reference the tag is shown even for an invisible definition, as the flags are
    // looked at only further down.
    if (!inReference)
        return !drawString(worldDraw, tag_.GetString());
    // Inside a reference only a definition that is both constant and visible draws its text; the
    // others return true with nothing drawn.
    if (!isConstant() || isInvisible())
        return true;
    return PxDbText::worldDraw(worldDraw);
}

void PxDbAttributeDefinition::list() const {
    PxDbText::list();
    pxutPrintf("\n  tag \"%s\"  prompt \"%s\"", tag_.GetString(), prompt_.GetString());
}

Vstl::ErrorStatus PxDbAttributeDefinition::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbText::dwgOutFields(filer);
    PXDB_ATTRIBUTE_FIELDS(VSTL_ENTITY_DWG_OUT)
    filer->writeString(prompt_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbAttributeDefinition::dwgInFields(PxDbDwgFiler* filer) {
    PxDbText::dwgInFields(filer);
    // The prompt is read straight after the shared fields, in the order dwgOutFields() writes
    // them.
    PXDB_ATTRIBUTE_FIELDS(VSTL_ENTITY_DWG_IN)
    filer->readString(prompt_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbAttributeDefinition::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbText::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbAttributeDefinition");
    PXDB_ATTRIBUTE_FIELDS(VSTL_ENTITY_DXF_OUT)
    filer->writeString(3, prompt_.GetString());
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbAttributeDefinition::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbText::dxfInFields(filer); es != Vstl::eOk)
        return es;
    return vstlDxfReadSubclass(filer, "PxDbAttributeDefinition", [this](const PxResBuf& item) {
        // Items are matched by group code, so the prompt, code 3, need not come after the shared
        // fields.
        PXDB_ATTRIBUTE_FIELDS(VSTL_ENTITY_DXF_IN)
        if (item.restype == 3)
            return vstlDxfIn(item, prompt_);
        return false;
    });
}
