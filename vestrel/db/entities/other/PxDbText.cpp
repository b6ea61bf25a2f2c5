#include "PxDbText.h"

#include "PxDbDatabase.h"
#include "PxGiTextStyle.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlEntityEdges.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

#include "db/entities/VstlEntityPlane.h"
#include <cmath>

PXRX_DXF_DEFINE_MEMBERS(PxDbText, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "TEXT", nullptr)

namespace {

// Separate bits of generationFlags_, so either mirror can be set or cleared without disturbing the
// other.
constexpr std::int16_t kMirroredInX = 2;
constexpr std::int16_t kMirroredInY = 4;

PxGiTextStyle styleOf(double height, double widthFactor, double oblique) {
    PxGiTextStyle style;
    style.setTextSize(height);
    style.setXScale(widthFactor);
    style.setObliquingAngle(oblique);
    return style;
}

} // namespace

// Both points start at the given position, which is the state default alignment requires. A height
// of zero or less is ignored and the member keeps its default; a null text becomes an empty
// string.
PxDbText::PxDbText(const PxGePoint3d& position, const char* text, PxDbObjectId style, double height,
                   double rotation)
    : rotation_(rotation), textStyle_(style), textString_(text == nullptr ? "" : text),
      position_(position), alignmentPoint_(position) {
    if (height > 0.0)
        height_ = height;
}

char* PxDbText::textString() const {
    char* copy = nullptr;
    pxutNewString(textStringConst(), copy);
    return copy;
}

// The pointer refers to the entity's own buffer and should not be kept across a change of the
// string; textString returns a separate copy instead.
const char* PxDbText::textStringConst() const {
    assertReadEnabled();
    return textString_.GetString();
}

Vstl::ErrorStatus PxDbText::setTextString(const char* text) {
    // Null is refused, but an empty string is accepted; adjustAlignment copes with zero
    // characters.
    if (text == nullptr)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    textString_ = text;
    return adjustAlignment();
}

PxGePoint3d PxDbText::position() const {
    assertReadEnabled();
    return position_;
}

Vstl::ErrorStatus PxDbText::setPosition(const PxGePoint3d& position) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    position_ = position;
    // Under default alignment position_ is the driving point and the other follows. For align and
    // fit it is the start of the baseline. In the remaining modes position_ is derived, so
    // adjustAlignment recomputes it from alignmentPoint_ and the value set here does not last.
    if (isDefaultAlignment())
        alignmentPoint_ = position;
    return adjustAlignment();
}

PxGePoint3d PxDbText::alignmentPoint() const {
    assertReadEnabled();
    return alignmentPoint_;
}

Vstl::ErrorStatus PxDbText::setAlignmentPoint(const PxGePoint3d& point) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Has a lasting effect only when alignment is not left and baseline; otherwise adjustAlignment
    // sets the point back to position_.
    alignmentPoint_ = point;
    return adjustAlignment();
}

bool PxDbText::isDefaultAlignment() const {
    return horizontalMode_ == PxDb::kTextLeft && verticalMode_ == PxDb::kTextBase;
}

bool PxDbText::usesAlignmentPoint() const {
    return !isDefaultAlignment();
}

PxDb::TextHorzMode PxDbText::horizontalMode() const {
    assertReadEnabled();
    return horizontalMode_;
}

Vstl::ErrorStatus PxDbText::setHorizontalMode(PxDb::TextHorzMode mode) {
    // The range test relies on left being the first and fit the last of the enum values.
    if (mode < PxDb::kTextLeft || mode > PxDb::kTextFit)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    horizontalMode_ = mode;
    return adjustAlignment();
}

PxDb::TextVertMode PxDbText::verticalMode() const {
    assertReadEnabled();
    return verticalMode_;
}

Vstl::ErrorStatus PxDbText::setVerticalMode(PxDb::TextVertMode mode) {
    if (mode < PxDb::kTextBase || mode > PxDb::kTextTop)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    verticalMode_ = mode;
    return adjustAlignment();
}

bool PxDbText::isMirroredInX() const {
    return (generationFlags_ & kMirroredInX) != 0;
}

bool PxDbText::isMirroredInY() const {
    return (generationFlags_ & kMirroredInY) != 0;
}

Vstl::ErrorStatus PxDbText::mirrorInX(bool mirror) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // The bitwise operators promote to int, so the result is cast back to the 16-bit member type.
    generationFlags_ = static_cast<std::int16_t>(mirror ? generationFlags_ | kMirroredInX
                                                        : generationFlags_ & ~kMirroredInX);
    return adjustAlignment();
}

Vstl::ErrorStatus PxDbText::mirrorInY(bool mirror) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    generationFlags_ = static_cast<std::int16_t>(mirror ? generationFlags_ | kMirroredInY
                                                        : generationFlags_ & ~kMirroredInY);
    return adjustAlignment();
}

// Estimates the width from the character count: 5 characters at height 2 and width factor 1 give 5
// * 0.6 * 2 = 6. The fitting formulas in adjustAlignment are this one solved for height or width
// factor, so the 0.6 must change in all of them together.
double PxDbText::boxWidth() const {
    return PxGiTextStyle::characterCount(textString_.GetString(), -1, false) * 0.6 * height_ *
           widthFactor_;
}

// Maps text coordinates, with x along the baseline, y up the characters and the origin at
// position_, into world space. Mirroring negates an axis, so the characters flip about position_
// and the matrix becomes left-handed when just one flag is set.
PxGeMatrix3d PxDbText::textToWorld() const {
    PxGeVector3d xAxis = vstlPlaneDirection(normal_, rotation_);
    PxGeVector3d yAxis = normal_.crossProduct(xAxis);
    if (isMirroredInX())
        xAxis.negate();
    if (isMirroredInY())
        yAxis.negate();
    PxGeMatrix3d matrix;
    matrix.setCoordSystem(position_, xAxis, yAxis, normal_);
    return matrix;
}

// Recomputes whatever the current modes make dependent: the alignment point for default alignment,
// rotation plus height or width factor for align and fit, and the position for the rest. It can be
// called repeatedly with the same result, as the driving values are not altered.
Vstl::ErrorStatus PxDbText::adjustAlignment(const PxDbDatabase*) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    recordGraphicsModified();
    if (isDefaultAlignment()) {
        alignmentPoint_ = position_;
        return Vstl::eOk;
    }
    const int characters = PxGiTextStyle::characterCount(textString_.GetString(), -1, false);
    if (horizontalMode_ == PxDb::kTextAlign || horizontalMode_ == PxDb::kTextFit) {
        // The baseline runs from the position to the alignment point.
        const PxGeVector3d baseline = alignmentPoint_ - position_;
        // No direction or size can be derived from coincident points or an empty string, and the
        // count is a divisor below, so the old values stay.
        if (baseline.isZeroLength() || characters == 0)
            return Vstl::eOk;
        rotation_ = vstlPlaneDirection(normal_, 0.0).angleTo(baseline, normal_);
        const double length = baseline.length();
        // Align keeps the proportions and changes the height; fit keeps the height and stretches
        // the characters. For a baseline of 12 and 5 characters, align at width factor 1 gives
        // height 12 / 3 = 4, while fit at height 2 gives width factor 12 / 6 = 2.
        if (horizontalMode_ == PxDb::kTextAlign)
            height_ = length / (characters * 0.6 * widthFactor_);
        else
            widthFactor_ = length / (characters * 0.6 * height_);
        return Vstl::eOk;
    }
    const double width = boxWidth();
    double dx = 0.0;
    if (horizontalMode_ == PxDb::kTextCenter || horizontalMode_ == PxDb::kTextMid)
        dx = width / 2.0;
    else if (horizontalMode_ == PxDb::kTextRight)
        dx = width;
    double dy = 0.0;
    // The horizontal middle mode centres vertically as well, whatever the vertical mode says.
    // Modes not named here leave dy at 0, on the baseline.
    if (horizontalMode_ == PxDb::kTextMid || verticalMode_ == PxDb::kTextVertMid)
        dy = height_ / 2.0;
    else if (verticalMode_ == PxDb::kTextTop)
        dy = height_;
    position_ = alignmentPoint_;
    const PxGeMatrix3d toWorld = textToWorld();
    // dx and dy are the way from the text's start to its alignment point in text axes. Being a
    // vector, the offset picks up rotation and mirroring but no translation. With width 6, height
    // 2, right and top alignment at (10,10) and no rotation, the offset is (6,2) and the text
    // starts at (4,8).
    PxGeVector3d offset(dx, dy, 0.0);
    offset.transformBy(toWorld);
    position_ = alignmentPoint_ - offset;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbText::getBoundingPoints(PxGePoint3dArray& points) const {
    PxGePoint2d low;
    PxGePoint2d high;
    styleOf(height_, widthFactor_, oblique_)
        .extentsBox(textString_.GetString(), -1, false, low, high);
    const PxGeMatrix3d toWorld = textToWorld();
    const PxGePoint3d corners[4] = {
        {low.x, low.y, 0.0}, {high.x, low.y, 0.0}, {high.x, high.y, 0.0}, {low.x, high.y, 0.0}};
    // The loop variable is a copy because transformBy changes the point in place and the corner
    // array is const. Points are appended, so earlier contents of the array remain.
    for (PxGePoint3d corner : corners)
        points.append(corner.transformBy(toWorld));
    return Vstl::eOk;
}

bool PxDbText::drawString(PxGiWorldDraw* worldDraw, const char* text) const {
    PxGiWorldGeometry& geometry = worldDraw->geometry();
    // The matrix already carries position, rotation and mirroring, so the text itself is drawn at
    // the origin along the x axis. The push must be matched by the pop on every path, which is why
    // the stop result is held until after it.
    geometry.pushModelTransform(textToWorld());
    const PxGiTextStyle style("monospace", height_, widthFactor_, oblique_);
    const bool stop = geometry.text(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis,
                                    PxGeVector3d::kXAxis, text, -1, false, style);
    geometry.popModelTransform();
    return stop;
}

bool PxDbText::worldDraw(PxGiWorldDraw* worldDraw) {
    return !drawString(worldDraw, textString_.GetString());
}

Vstl::ErrorStatus PxDbText::getGeomExtents(PxDbExtents& extents) const {
    PxGePoint3dArray corners;
    getBoundingPoints(corners);
    std::vector<PxGePoint3d> points;
    for (int i = 0; i < corners.length(); ++i)
        points.push_back(corners[i]);
    extents = vstlPointsExtents(points, normal_, thickness_);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbText::transformBy(const PxGeMatrix3d& transform) {
    if (Vstl::ErrorStatus es = vstlCheckUniform(transform); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Uses the normal from before the transform, so it must stay ahead of vstlTransformNormal.
    rotation_ = vstlTransformAngle(transform, normal_, rotation_);
    height_ *= transform.scale();
    vstlTransformNormal(transform, normal_, thickness_);
    position_.transformBy(transform);
    // Both points are transformed directly, and adjustAlignment is not run afterwards.
    alignmentPoint_.transformBy(transform);
    // The baseline direction followed the transform; a mirror shows in the characters.
    if (transform.det() < 0.0)
        generationFlags_ ^= kMirroredInY;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbText::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                          PxIntArray&) const {
    return getStretchPoints(gripPoints);
}

Vstl::ErrorStatus PxDbText::moveGripPointsAt(const PxIntArray& indices,
                                             const PxGeVector3d& offset) {
    return moveStretchPointsAt(indices, offset);
}

// Offers only the points that drive the layout: both ends of the baseline for align and fit,
// otherwise the alignment point, or the position under default alignment.
Vstl::ErrorStatus PxDbText::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    const bool twoPoints = horizontalMode_ == PxDb::kTextAlign || horizontalMode_ == PxDb::kTextFit;
    if (twoPoints)
        vstlAppendPoints(stretchPoints, {position_, alignmentPoint_});
    else
        stretchPoints.append(usesAlignmentPoint() ? alignmentPoint_ : position_);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbText::moveStretchPointsAt(const PxIntArray& indices,
                                                const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // The addresses must follow the same choice and order as getStretchPoints, since the indices
    // refer to that list: for align and fit, 0 is the position and 1 the alignment point.
    const bool twoPoints = horizontalMode_ == PxDb::kTextAlign || horizontalMode_ == PxDb::kTextFit;
    Vstl::ErrorStatus status = Vstl::eOk;
    if (twoPoints)
        status = vstlMovePointsAt({&position_, &alignmentPoint_}, indices, offset);
    else
        status = vstlMovePointsAt({usesAlignmentPoint() ? &alignmentPoint_ : &position_}, indices,
                                  offset);
    if (status != Vstl::eOk)
        return status;
    // Moving a driving point leaves the dependent values stale, for example the height of aligned
    // text, so they are recomputed.
    return adjustAlignment();
}

Vstl::ErrorStatus PxDbText::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t, const PxGePoint3d&,
                                           const PxGePoint3d&, const PxGeMatrix3d&,
                                           PxGePoint3dArray& snapPoints, PxIntArray&) const {
    // The insertion snap follows the user-placed point, so centred text snaps at its centre rather
    // than at its computed start.
    if (mode == PxDb::kOsModeIns)
        snapPoints.append(usesAlignmentPoint() ? alignmentPoint_ : position_);
    return Vstl::eOk;
}

void PxDbText::list() const {
    PxDbEntity::list();
    pxutPrintf("\n  text  \"%s\"", textString_.GetString());
    pxutPrintf("\n  start point  %s", vstlListPoint(position_).c_str());
    pxutPrintf("\n  height %s  rotation angle %s  width scale factor %s",
               vstlListDistance(height_).c_str(), vstlListAngle(rotation_).c_str(),
               vstlListNumber(widthFactor_).c_str());
}

Vstl::ErrorStatus PxDbText::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    // Two field lists are filed one after the other; reading has to keep the order used for
    // writing.
    PXDB_TEXT_FIELDS(VSTL_ENTITY_DWG_OUT)
    PXDB_TEXT_PLACEMENT_FIELDS(VSTL_ENTITY_DWG_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbText::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    PXDB_TEXT_FIELDS(VSTL_ENTITY_DWG_IN)
    PXDB_TEXT_PLACEMENT_FIELDS(VSTL_ENTITY_DWG_IN)
    return filer->filerStatus();
}

// Writes the subclass marker and both field lists without the common entity data, which
// dxfOutFields has to put out first. Errors are not returned here; the caller gets them from
// filerStatus.
void PxDbText::dxfOutTextFields(PxDbDxfFiler* filer) const {
    filer->writeSubclassMarker("PxDbText");
    PXDB_TEXT_FIELDS(VSTL_ENTITY_DXF_OUT)
    PXDB_TEXT_PLACEMENT_FIELDS(VSTL_ENTITY_DXF_OUT)
}

Vstl::ErrorStatus PxDbText::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    dxfOutTextFields(filer);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbText::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    return vstlDxfReadSubclass(filer, "PxDbText", [this](const PxResBuf& item) {
        PXDB_TEXT_FIELDS(VSTL_ENTITY_DXF_IN)
        PXDB_TEXT_PLACEMENT_FIELDS(VSTL_ENTITY_DXF_IN)
        return false;
    });
}

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDbText)

Vstl::ErrorStatus PxDbText::getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const {
    return vstlPlaneOfNormal(position(), normal(), plane, planarity);
}
