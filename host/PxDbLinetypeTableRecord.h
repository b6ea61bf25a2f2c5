// A linetype: a pattern of dashes, each optionally carrying a shape or a text.
#pragma once

class PxDbDxfFiler;

#include "PxDbSymbolTableRecord.h"
#include "PxGeVector2d.h"

#include <vector>

class PxDbLinetypeTableRecord : public PxDbSymbolTableRecord {
    PXRX_DECLARE_MEMBERS(PxDbLinetypeTableRecord)

    // The description text; it stays owned by the record.
    Vstl::ErrorStatus comments(const char*& text) const;
    Vstl::ErrorStatus setComments(const char* text);
    double patternLength() const;
    Vstl::ErrorStatus setPatternLength(double length);
    bool isScaledToFit() const;
    Vstl::ErrorStatus setIsScaledToFit(bool scaledToFit);

    int numDashes() const;
    Vstl::ErrorStatus setNumDashes(int count);
    // Out-of-range indices read as a plain zero dash and are refused by the setters.
    double dashLengthAt(int index) const;
    Vstl::ErrorStatus setDashLengthAt(int index, double length);
    PxDbObjectId shapeStyleAt(int index) const;
    Vstl::ErrorStatus setShapeStyleAt(int index, PxDbObjectId styleId);
    int shapeNumberAt(int index) const;
    Vstl::ErrorStatus setShapeNumberAt(int index, int shapeNumber);
    PxGeVector2d shapeOffsetAt(int index) const;
    Vstl::ErrorStatus setShapeOffsetAt(int index, const PxGeVector2d& offset);
    double shapeScaleAt(int index) const;
    Vstl::ErrorStatus setShapeScaleAt(int index, double scale);
    bool shapeIsUcsOrientedAt(int index) const;
    Vstl::ErrorStatus setShapeIsUcsOrientedAt(int index, bool ucsOriented);
    double shapeRotationAt(int index) const;
    Vstl::ErrorStatus setShapeRotationAt(int index, double rotation);
    // eInvalidIndex for an index out of range; the text stays owned by the record.
    Vstl::ErrorStatus textAt(int index, const char*& text) const;
    Vstl::ErrorStatus setTextAt(int index, const char* text);

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    struct Dash {
        double length = 0.0;
        PxDbObjectId shapeStyle;
        std::int32_t shapeNumber = 0;
        PxGeVector2d shapeOffset;
        double shapeScale = 1.0;
        bool ucsOriented = false;
        double shapeRotation = 0.0;
        CString text;
    };
    const Dash* dashAt(int index) const;
    // The dash to change after a write check; null (with status) when refused.
    Dash* writableDashAt(int index, Vstl::ErrorStatus& status);

    CString comments_;
    double patternLength_ = 0.0;
    bool scaledToFit_ = false;
    std::vector<Dash> dashes_;
};
