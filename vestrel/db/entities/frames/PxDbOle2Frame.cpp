/*
 * Extends PxDbFrame with a type and three texts: the link's name, its path and the user type. The
 * texts are changed through setText, which handles write access and the graphics record for each.
 * The user type or the link's name also becomes the caption that the frame draws. Filing runs the
 * PxDbFrame part first, then the two field tables, in the same order for writing and reading.
 */
#include "PxDbOle2Frame.h"

#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/entities/other/VstlEntityFiling.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbOle2Frame, PxDbFrame, PxDb::kDwgCurrent, 0, 0, "OLE2FRAME", nullptr)

namespace {

// Indexed by the number of the type, so the order must follow its values 0 to 3.
const char* const kTypeNames[] = {"Unknown", "Link", "Embedded", "Static"};

} // namespace

// A null text is stored as an empty one. The field is one of this object's own strings, handed in
// by the public setters.
Vstl::ErrorStatus PxDbOle2Frame::setText(CString& field, const char* text) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    field = text == nullptr ? "" : text;
    recordGraphicsModified();
    return Vstl::eOk;
}

// The pointer leads into the stored string and holds until that string is changed.
const char* PxDbOle2Frame::linkName() const {
    assertReadEnabled();
    return linkName_.GetString();
}

Vstl::ErrorStatus PxDbOle2Frame::setLinkName(const char* name) {
    return setText(linkName_, name);
}

const char* PxDbOle2Frame::linkPath() const {
    assertReadEnabled();
    return linkPath_.GetString();
}

Vstl::ErrorStatus PxDbOle2Frame::setLinkPath(const char* path) {
    return setText(linkPath_, path);
}

const char* PxDbOle2Frame::userType() const {
    assertReadEnabled();
    return userType_.GetString();
}

Vstl::ErrorStatus PxDbOle2Frame::setUserType(const char* type) {
    return setText(userType_, type);
}

// The user type wins over the link's name, and the fixed word is used when both are empty, so the
// caption is never empty.
CString PxDbOle2Frame::caption() const {
    if (!userType_.IsEmpty())
        return userType_;
    if (!linkName_.IsEmpty())
        return linkName_;
    return "OLE2";
}

void PxDbOle2Frame::list() const {
    PxDbFrame::list();
    const int type = static_cast<int>(getType_);
    // A number outside 0 to 3 would read past the table, so it is listed as unknown.
    pxutPrintf("\n  Type: %s", type >= 0 && type <= 3 ? kTypeNames[type] : "Unknown");
    if (!userType_.IsEmpty())
        pxutPrintf("\n  User type: \"%s\"", userType_.GetString());
    if (!linkName_.IsEmpty())
        pxutPrintf("\n  Link: \"%s\"  \"%s\"", linkName_.GetString(), linkPath_.GetString());
}

Vstl::ErrorStatus PxDbOle2Frame::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbFrame::dwgOutFields(filer);
    PXDB_OLE2FRAME_FIELDS(VSTL_ENTITY_DWG_OUT)
    PXDB_OLE2FRAME_TEXT_FIELDS(VSTL_ENTITY_DWG_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbOle2Frame::dwgInFields(PxDbDwgFiler* filer) {
    PxDbFrame::dwgInFields(filer);
    PXDB_OLE2FRAME_FIELDS(VSTL_ENTITY_DWG_IN)
    PXDB_OLE2FRAME_TEXT_FIELDS(VSTL_ENTITY_DWG_IN)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbOle2Frame::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbFrame::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbOle2Frame");
    PXDB_OLE2FRAME_FIELDS(VSTL_ENTITY_DXF_OUT)
    PXDB_OLE2FRAME_TEXT_FIELDS(VSTL_ENTITY_DXF_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbOle2Frame::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbFrame::dxfInFields(filer); es != Vstl::eOk)
        return es;
    return vstlDxfReadSubclass(filer, "PxDbOle2Frame", [this](const PxResBuf& item) {
        // Items that neither table takes are turned down.
        PXDB_OLE2FRAME_FIELDS(VSTL_ENTITY_DXF_IN)
        PXDB_OLE2FRAME_TEXT_FIELDS(VSTL_ENTITY_DXF_IN)
        return false;
    });
}
