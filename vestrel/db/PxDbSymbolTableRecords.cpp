// The simple record classes: their field tables drive their filing.
#include "PxDbLayerTableRecord.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbTextStyleTableRecord.h"
#include "PxDbUCSTableRecord.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "db/VstlDbFields.h"
#include "db/VstlDxfOwnFields.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbLayerTableRecord, PxDbSymbolTableRecord, PxDb::kDwgCurrent, 0, 0,
                        "LAYER", nullptr)
PXRX_DXF_DEFINE_MEMBERS(PxDbRegAppTableRecord, PxDbSymbolTableRecord, PxDb::kDwgCurrent, 0, 0,
                        "APPID", nullptr)
PXRX_DXF_DEFINE_MEMBERS(PxDbTextStyleTableRecord, PxDbSymbolTableRecord, PxDb::kDwgCurrent, 0, 0,
                        "STYLE", nullptr)
PXRX_DXF_DEFINE_MEMBERS(PxDbUCSTableRecord, PxDbSymbolTableRecord, PxDb::kDwgCurrent, 0, 0, "UCS",
                        nullptr)

// ---- layer -------------------------------------------------------------------------------

char* PxDbLayerTableRecord::plotStyleName() const {
    // The status of pxutNewString is dropped, so a null return is the caller's sign that memory
    // ran out. Otherwise the caller owns the copy and frees it with pxutDelBuffer.
    char* name = nullptr;
    pxutNewString(plotStyleName_.GetString(), name);
    return name;
}

Vstl::ErrorStatus PxDbLayerTableRecord::setPlotStyleName(const char* name) {
    // Tested before the write check, so a null or empty name gives eInvalidInput however the
    // record is open, and the old name stays.
    if (name == nullptr || *name == '\0')
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    plotStyleName_ = name;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbLayerTableRecord::dwgOutFields(PxDbDwgFiler* filer) const {
    // The base part (name and resolved flag) has to come first, since dwgInFields reads it first.
    PxDbSymbolTableRecord::dwgOutFields(filer);
    // The field list is expanded here with a writer and in dwgInFields with a reader, so a field
    // added to the list is filed on both sides in the same place. plotStyleName_ stands outside
    // the list and is filed by hand after it.
    PXDB_LAYER_FIELDS(VSTL_FILE_OUT_FIELD)
    filer->writeString(plotStyleName_);
    // Single writes are not checked one by one; the caller gets the filer's status after the last
    // of them.
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbLayerTableRecord::dwgInFields(PxDbDwgFiler* filer) {
    PxDbSymbolTableRecord::dwgInFields(filer);
    // Mirrors the write order: listed fields, then the plot style name.
    PXDB_LAYER_FIELDS(VSTL_FILE_IN_FIELD)
    filer->readString(plotStyleName_);
    return filer->filerStatus();
}

// ---- UCS ---------------------------------------------------------------------------------

Vstl::ErrorStatus PxDbUCSTableRecord::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbSymbolTableRecord::dwgOutFields(filer);
    // This class files nothing beyond its field list, so a new member needs an entry there to be
    // saved.
    PXDB_UCS_FIELDS(VSTL_FILE_OUT_FIELD)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbUCSTableRecord::dwgInFields(PxDbDwgFiler* filer) {
    PxDbSymbolTableRecord::dwgInFields(filer);
    PXDB_UCS_FIELDS(VSTL_FILE_IN_FIELD)
    return filer->filerStatus();
}

// ---- text style --------------------------------------------------------------------------

Vstl::ErrorStatus PxDbTextStyleTableRecord::fileName(const char*& name) const {
    assertReadEnabled();
    // Hands out the record's own buffer, not a copy: don't free it, and don't use it after
    // setFileName or dwgInFields.
    name = fileName_.GetString();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbTextStyleTableRecord::setFileName(const char* name) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Unlike setPlotStyleName, an empty name is accepted here.
    fileName_ = name;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbTextStyleTableRecord::bigFontFileName(const char*& name) const {
    assertReadEnabled();
    // Borrowed in the same way as the result of fileName.
    name = bigFontFileName_.GetString();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbTextStyleTableRecord::setBigFontFileName(const char* name) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    bigFontFileName_ = name;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbTextStyleTableRecord::font(char*& typeface, bool& bold, bool& italic,
                                                 int& charset, int& pitchAndFamily) const {
    // Cleared first so that the caller never sees a stale pointer when no typeface is stored. In
    // that case the other four outputs keep whatever they held.
    typeface = nullptr;
    if (typeface_.IsEmpty())
        return Vstl::eKeyNotFound;
    bold = bold_;
    italic = italic_;
    charset = charset_;
    pitchAndFamily = pitchAndFamily_;
    // The four plain outputs are already set if this copy fails with eOutOfMemory. On success the
    // caller frees typeface with pxutDelBuffer.
    return pxutNewString(typeface_.GetString(), typeface);
}

Vstl::ErrorStatus PxDbTextStyleTableRecord::setFont(const char* typeface, bool bold, bool italic,
                                                    int charset, int pitchAndFamily) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // The typeface doubles as the "font is set" mark: after storing an empty one, font() answers
    // eKeyNotFound although the other four values are stored.
    typeface_ = typeface;
    bold_ = bold;
    italic_ = italic;
    charset_ = charset;
    pitchAndFamily_ = pitchAndFamily;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbTextStyleTableRecord::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbSymbolTableRecord::dwgOutFields(filer);
    // The listed fields go first, then three strings, two flags and two 32-bit numbers. Changing
    // this sequence changes the stored layout.
    PXDB_TEXTSTYLE_FIELDS(VSTL_FILE_OUT_FIELD)
    filer->writeString(fileName_);
    filer->writeString(bigFontFileName_);
    filer->writeString(typeface_);
    filer->writeBool(bold_);
    filer->writeBool(italic_);
    filer->writeInt32(charset_);
    filer->writeInt32(pitchAndFamily_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbTextStyleTableRecord::dwgInFields(PxDbDwgFiler* filer) {
    PxDbSymbolTableRecord::dwgInFields(filer);
    // The three strings that follow have the same type, so swapping two of them would raise no
    // read error and would simply put the file names and typeface into the wrong members.
    PXDB_TEXTSTYLE_FIELDS(VSTL_FILE_IN_FIELD)
    filer->readString(fileName_);
    filer->readString(bigFontFileName_);
    filer->readString(typeface_);
    filer->readBool(&bold_);
    filer->readBool(&italic_);
    filer->readInt32(&charset_);
    filer->readInt32(&pitchAndFamily_);
    return filer->filerStatus();
}

// These are the three classes with their own dwgOutFields and dwgInFields above;
// PxDbRegAppTableRecord has neither here.
VSTL_DXF_FIELDS_FROM_DWG(PxDbLayerTableRecord, PxDbSymbolTableRecord)

VSTL_DXF_FIELDS_FROM_DWG(PxDbUCSTableRecord, PxDbSymbolTableRecord)

VSTL_DXF_FIELDS_FROM_DWG(PxDbTextStyleTableRecord, PxDbSymbolTableRecord)
