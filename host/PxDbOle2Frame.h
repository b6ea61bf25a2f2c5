// A frame of the second OLE kind: the item's data with how it is tied to its source (linked,
// embedded or static), the link's name and path, the item's user type and the quality it is
// plotted with.
#pragma once

#include "CString.h"
#include "PxDbEntityFieldTable.h"
#include "PxDbFrame.h"

#define PXDB_OLE2FRAME_FIELDS(X)                                                                   \
    X(PxDbOle2Frame::Type, getType, setType, PxDbOle2Frame::kEmbedded, 71,                         \
      (v >= PxDbOle2Frame::kUnknown && v <= PxDbOle2Frame::kStatic))                               \
    X(PxDbOle2Frame::PlotQuality, outputQuality, setOutputQuality, PxDbOle2Frame::kLowGraphics,    \
      72, (v >= PxDbOle2Frame::kMonochrome && v <= PxDbOle2Frame::kHighGraphics))                  \
    X(bool, isLocked, setLocked, false, 290, (true))
#define PXDB_OLE2FRAME_TEXT_FIELDS(X)                                                              \
    X(CString, linkName, , "", 1, (true))                                                          \
    X(CString, linkPath, , "", 2, (true))                                                          \
    X(CString, userType, , "", 3, (true))

class PxDbOle2Frame : public PxDbFrame {
    PXRX_DECLARE_MEMBERS(PxDbOle2Frame)

    enum Type { kUnknown = 0, kLink = 1, kEmbedded = 2, kStatic = 3 };
    enum PlotQuality { kMonochrome = 0, kLowGraphics = 1, kHighGraphics = 2 };

    PxDbOle2Frame() = default;

    PXDB_OLE2FRAME_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)
    // Texts owned by the frame, valid while it is open and unchanged.
    const char* linkName() const;
    Vstl::ErrorStatus setLinkName(const char* name);
    const char* linkPath() const;
    Vstl::ErrorStatus setLinkPath(const char* path);
    // What kind of item it is, as its program names it ("Picture", "Worksheet" ...).
    const char* userType() const;
    Vstl::ErrorStatus setUserType(const char* type);

    // The user type, else the link's name, else "OLE2".
    CString caption() const override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    Vstl::ErrorStatus setText(CString& field, const char* text);

    PXDB_OLE2FRAME_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
    PXDB_OLE2FRAME_TEXT_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};
