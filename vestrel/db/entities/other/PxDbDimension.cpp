#include "PxDbDimension.h"

#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlEntityEdges.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

#include "db/entities/VstlEntityPlane.h"
#include <cmath>
#include <string>

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbDimension, PxDbEntity)

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

// The default place is worked out by the kind on each call, so it follows the defining points as
// they move.
PxGePoint3d PxDbDimension::textPosition() const {
    assertReadEnabled();
    return usingDefaultTextPosition_ ? defaultTextPosition() : textPosition_;
}

Vstl::ErrorStatus PxDbDimension::setTextPosition(const PxGePoint3d& position) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    textPosition_ = position;
    usingDefaultTextPosition_ = false;
    recordGraphicsModified();
    return Vstl::eOk;
}

bool PxDbDimension::isUsingDefaultTextPosition() const {
    assertReadEnabled();
    return usingDefaultTextPosition_;
}

// Goes back to the stored textPosition_, which is kept, and moved by transformBy, while the
// default is in use.
Vstl::ErrorStatus PxDbDimension::useSetTextPosition() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    usingDefaultTextPosition_ = false;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDimension::useDefaultTextPosition() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    usingDefaultTextPosition_ = true;
    recordGraphicsModified();
    return Vstl::eOk;
}

// Gives the text as it was set, with any <> still in it, in a new string that the caller has to
// free.
char* PxDbDimension::dimensionText() const {
    char* copy = nullptr;
    pxutNewString(dimensionText_.GetString(), copy);
    return copy;
}

// Null counts as empty, and an empty text makes formattedText show the plain measurement.
Vstl::ErrorStatus PxDbDimension::setDimensionText(const char* text) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    dimensionText_ = text == nullptr ? "" : text;
    recordGraphicsModified();
    return Vstl::eOk;
}

// The first <> in the text stands for the measurement, and later ones stay as they are: 12.5 with
// the text "L=<> mm" gives "L=12.5000 mm". A text without <> replaces the measurement entirely. If
// the measurement fails, <> is replaced by nothing.
CString PxDbDimension::formattedText() const {
    double value = 0.0;
    CString measured;
    if (measurement(value) == Vstl::eOk) {
        // Angles are measured in radians and shown in whole degrees. The format's four percent
        // signs print as two, so pi/2 gives 90%%d, where %%d is the drawing text code for the
        // degree sign.
        if (isAngular())
            measured.Format("%.0f%%%%d", value * 180.0 / kPi);
        else
            measured.Format("%.4f", value);
    }
    if (dimensionText_.IsEmpty())
        return measured;
    std::string text = dimensionText_.GetString();
    if (const std::size_t at = text.find("<>"); at != std::string::npos)
        text.replace(at, 2, measured.GetString());
    return CString(text.c_str());
}

std::vector<PxGePoint3d> PxDbDimension::definingPointValues() const {
    std::vector<PxGePoint3d> values;
    // definingPoints isn't const because it hands out pointers for editing; here they are only
    // read.
    for (const PxGePoint3d* point : const_cast<PxDbDimension*>(this)->definingPoints())
        values.push_back(*point);
    return values;
}

PxGeVector3d PxDbDimension::textDirection() const {
    return vstlPlaneDirection(normal_, textRotation_);
}

// Does nothing for kinds made of points alone. A kind that also stores an angle or a length
// overrides it, since transformBy can't reach those values through definingPoints.
void PxDbDimension::transformKindFields(const PxGeMatrix3d&) {}

Vstl::ErrorStatus PxDbDimension::transformBy(const PxGeMatrix3d& transform) {
    if (Vstl::ErrorStatus es = vstlCheckUniform(transform); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // The angles are relative to the old normal, so this field and the kind's own have to be
    // transformed before normal_ is replaced further down.
    textRotation_ = vstlTransformAngle(transform, normal_, textRotation_);
    transformKindFields(transform);
    for (PxGePoint3d* point : definingPoints())
        point->transformBy(transform);
    textPosition_.transformBy(transform);
    dimBlockPosition_.transformBy(transform);
    double unused = 0.0;
    vstlTransformNormal(transform, normal_, unused);
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDimension::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                               PxIntArray&) const {
    return getStretchPoints(gripPoints);
}

Vstl::ErrorStatus PxDbDimension::moveGripPointsAt(const PxIntArray& indices,
                                                  const PxGeVector3d& offset) {
    return moveStretchPointsAt(indices, offset);
}

// moveStretchPointsAt relies on this order. A kind with three defining points has them at 0 to 2
// and its text at 3.
Vstl::ErrorStatus PxDbDimension::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    for (const PxGePoint3d& point : definingPointValues())
        stretchPoints.append(point);
    stretchPoints.append(textPosition());
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDimension::moveStretchPointsAt(const PxIntArray& indices,
                                                     const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // These pointers lead into the dimension's own fields, so vstlMovePointsAt changes them in
    // place. The text goes in as a local copy, because its position may be a computed default with
    // no field behind it.
    std::vector<PxGePoint3d*> points = definingPoints();
    PxGePoint3d text = textPosition();
    points.push_back(&text);
    if (Vstl::ErrorStatus es = vstlMovePointsAt(points, indices, offset); es != Vstl::eOk)
        return es;
    for (int i = 0; i < indices.length(); ++i) {
        // With three defining points the list holds four entries and the text is index 3. Only
        // when that index was moved is the position stored and the default switched off; otherwise
        // default text goes on following the points.
        if (indices[i] == static_cast<int>(points.size()) - 1) {
            textPosition_ = text;
            usingDefaultTextPosition_ = false;
        }
    }
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDimension::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t,
                                                const PxGePoint3d&, const PxGePoint3d&,
                                                const PxGeMatrix3d&, PxGePoint3dArray& snapPoints,
                                                PxIntArray&) const {
    if (mode == PxDb::kOsModeNode) {
        for (const PxGePoint3d& point : definingPointValues())
            snapPoints.append(point);
    } else if (mode == PxDb::kOsModeIns) {
        snapPoints.append(textPosition());
    }
    return Vstl::eOk;
}

void PxDbDimension::list() const {
    PxDbEntity::list();
    double value = 0.0;
    if (measurement(value) == Vstl::eOk)
        pxutPrintf("\n  Measurement: %s", vstlListDistance(value).c_str());
    pxutPrintf("\n  Text: \"%s\"", formattedText().GetString());
}

Vstl::ErrorStatus PxDbDimension::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    // DWG values are read back by position, so both tables must be used in this same order in
    // dwgInFields.
    PXDB_DIMENSION_FIELDS(VSTL_ENTITY_DWG_OUT)
    PXDB_DIMENSION_TEXT_FIELDS(VSTL_ENTITY_DWG_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbDimension::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    PXDB_DIMENSION_FIELDS(VSTL_ENTITY_DWG_IN)
    PXDB_DIMENSION_TEXT_FIELDS(VSTL_ENTITY_DWG_IN)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbDimension::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbDimension");
    PXDB_DIMENSION_FIELDS(VSTL_ENTITY_DXF_OUT)
    PXDB_DIMENSION_TEXT_FIELDS(VSTL_ENTITY_DXF_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbDimension::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    return vstlDxfReadSubclass(filer, "PxDbDimension", [this](const PxResBuf& item) {
        PXDB_DIMENSION_FIELDS(VSTL_ENTITY_DXF_IN)
        PXDB_DIMENSION_TEXT_FIELDS(VSTL_ENTITY_DXF_IN)
        return false;
    });
}

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDbDimension)

Vstl::ErrorStatus PxDbDimension::getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const {
    return vstlPlaneOfNormal(textPosition(), normal(), plane, planarity);
}
