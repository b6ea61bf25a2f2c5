// A text style: font files, typeface and text proportions.
#pragma once

// Stores how text of a style looks: proportions and flags come from a field table, while the font
// files and the typeface description are members with accessors of their own. The table's rows
// have no number column, unlike those of the entities, so they need the PXDB_FIELD macros. Name
// and table membership come from the base record.
class PxDbDxfFiler;

#include "PxDbSymbolTableRecord.h"

#include <cstdint>

// Both sizes may be 0 here, while a PxDbText height must be above 0, so a style's size cannot be
// passed on unchecked. The same holds for xScale, which has no limit, against the text's width
// factor.
#define PXDB_TEXTSTYLE_FIELDS(X)                                                                   \
    X(bool, isShapeFile, setIsShapeFile, false, (true))                                            \
    X(bool, isVertical, setIsVertical, false, (true))                                              \
    X(double, textSize, setTextSize, 0.0, (v >= 0.0))                                              \
    X(double, priorSize, setPriorSize, 0.2, (v >= 0.0))                                            \
    X(double, xScale, setXScale, 1.0, (true))                                                      \
    X(double, obliquingAngle, setObliquingAngle, 0.0, (true))                                      \
    X(std::uint8_t, flagBits, setFlagBits, 0, (true))

class PxDbTextStyleTableRecord : public PxDbSymbolTableRecord {
    PXRX_DECLARE_MEMBERS(PxDbTextStyleTableRecord)

    PXDB_TEXTSTYLE_FIELDS(PXDB_FIELD_ACCESSORS)

    // The names stay owned by the record.
    Vstl::ErrorStatus fileName(const char*& name) const;
    // A pointer got earlier from fileName may no longer be valid after this call; copy the string
    // first if it is still needed.
    Vstl::ErrorStatus setFileName(const char* name);
    Vstl::ErrorStatus bigFontFileName(const char*& name) const;
    Vstl::ErrorStatus setBigFontFileName(const char* name);
    // eKeyNotFound when the style names no typeface; typeface is a malloc'd copy the
    // caller releases with pxutDelBuffer.
    Vstl::ErrorStatus font(char*& typeface, bool& bold, bool& italic, int& charset,
                           int& pitchAndFamily) const;
    // Sets the five values together. To change only bold, read them with font, pass them back with
    // the new flag, then release the typeface copy.
    Vstl::ErrorStatus setFont(const char* typeface, bool bold, bool italic, int charset,
                              int pitchAndFamily);

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PXDB_TEXTSTYLE_FIELDS(PXDB_FIELD_MEMBER)
    CString fileName_ = "txt";
    CString bigFontFileName_;
    // Starts empty, so a new style has a font file but no typeface.
    CString typeface_;
    bool bold_ = false;
    bool italic_ = false;
    std::int32_t charset_ = 0;
    std::int32_t pitchAndFamily_ = 0;
};
