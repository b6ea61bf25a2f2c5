// The sections of the dimension classes in KedvoUiTdcDbObjectBase's class chain.
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include "PxDbDimension.h"
#include "PxResBuf.h"
#include "inspect/KedvoClassCast.h"
#include "util/KedvoText.h"

void KedvoUiTdcDbObjectBase::addClassSection(PxDbDimension* dimension) {
    CString text;
    addSectionHeader("PxDbDimension");
    addSymbolNameRow("Dimstyle", dimension->dimensionStyle());
    addPointRow("Text Position", dimension->textPosition());
    addBoolRow("Is Def Position", dimension->isUsingDefaultTextPosition());
    addSymbolNameRow("Block Name", dimension->dimBlockId());
    addPointRow("Block Insert Pt", dimension->dimBlockPosition());
    char* dimensionText = dimension->dimensionText();
    addFieldValue("Dimtext", dimensionText, true);
    pxutDelBuffer(dimensionText);
    addFieldValue("Text Attachment",
                  KedvoText::mtextAttachmentText(dimension->textAttachment(), text));
    addFieldValue("Text Line Spacing Style",
                  KedvoText::lineSpacingStyleText(dimension->textLineSpacingStyle(), text));
    addDistanceRow("Text Line Spacing Factor", dimension->textLineSpacingFactor());
    addAngleRow("Text Rotation", dimension->textRotation());
    addAngleRow("Horiz Rotation", dimension->horizontalRotation());
    addDistanceRow("Elevation", dimension->elevation());
    addPointRow("Normal", dimension->normal());

    // The kinds are tried in this order, which is not alphabetical.
    if (auto* aligned = kedvoKindOf<PxDbAlignedDimension>(dimension))
        addClassSection(aligned);
    else if (auto* threePoint = kedvoKindOf<PxDb3PointAngularDimension>(dimension))
        addClassSection(threePoint);
    else if (auto* twoLine = kedvoKindOf<PxDb2LineAngularDimension>(dimension))
        addClassSection(twoLine);
    else if (auto* diametric = kedvoKindOf<PxDbDiametricDimension>(dimension))
        addClassSection(diametric);
    else if (auto* radial = kedvoKindOf<PxDbRadialDimension>(dimension))
        addClassSection(radial);
    else if (auto* rotated = kedvoKindOf<PxDbRotatedDimension>(dimension))
        addClassSection(rotated);
    else if (auto* ordinate = kedvoKindOf<PxDbOrdinateDimension>(dimension))
        addClassSection(ordinate);
}

// PxDbRotatedDimension repeats these four rows in its own overload, so a change to a label or the
// order here has to be made there too if the two are to stay alike.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbAlignedDimension* dimension) {
    addSectionHeader("PxDbAlignedDimension");
    addPointRow("Xline Pt1", dimension->xLine1Point());
    addPointRow("Xline Pt2", dimension->xLine2Point());
    addPointRow("Dimline Pt", dimension->dimLinePoint());
    addAngleRow("Oblique Angle", dimension->oblique());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDb3PointAngularDimension* dimension) {
    addSectionHeader("PxDb3PointAngularDimension");
    addPointRow("Arc Pt", dimension->arcPoint());
    addPointRow("Xline Pt1", dimension->xLine1Point());
    addPointRow("Xline Pt2", dimension->xLine2Point());
    addPointRow("Center Pt", dimension->centerPoint());
}

// Each of the two lines is given by its own start and end, so with the arc point this makes five
// points, where the three-point kind needs four.
void KedvoUiTdcDbObjectBase::addClassSection(PxDb2LineAngularDimension* dimension) {
    addSectionHeader("PxDb2LineAngularDimension");
    addPointRow("Arc Pt", dimension->arcPoint());
    addPointRow("Xline1 Start", dimension->xLine1Start());
    addPointRow("Xline1 End", dimension->xLine1End());
    addPointRow("Xline2 Start", dimension->xLine2Start());
    addPointRow("Xline2 End", dimension->xLine2End());
}

// Both ends of the chord are shown and no center, whereas the radial section shows the center and
// a single chord point.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbDiametricDimension* dimension) {
    addSectionHeader("PxDbDiametricDimension");
    addDistanceRow("Leader Length", dimension->leaderLength());
    addPointRow("Chord Pt", dimension->chordPoint());
    addPointRow("Far Chord Pt", dimension->farChordPoint());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbRadialDimension* dimension) {
    addSectionHeader("PxDbRadialDimension");
    addDistanceRow("Leader Length", dimension->leaderLength());
    addPointRow("Center", dimension->center());
    addPointRow("Chord Pt", dimension->chordPoint());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbRotatedDimension* dimension) {
    addSectionHeader("PxDbRotatedDimension");
    addPointRow("Xline Pt1", dimension->xLine1Point());
    addPointRow("Xline Pt2", dimension->xLine2Point());
    addPointRow("Dimline Pt", dimension->dimLinePoint());
    addAngleRow("Oblique Angle", dimension->oblique());
    addAngleRow("Rotation", dimension->rotation());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbOrdinateDimension* dimension) {
    addSectionHeader("PxDbOrdinateDimension");
    // Both axis flags are read from the dimension itself; neither row is derived by negating the
    // other.
    addBoolRow("Is Using X Axis", dimension->isUsingXAxis());
    addBoolRow("Is Using Y Axis", dimension->isUsingYAxis());
    addPointRow("Origin Pt", dimension->origin());
    addPointRow("Defining Pt", dimension->definingPoint());
    addPointRow("Leader End Pt", dimension->leaderEndPoint());
}
