#include "PxDbShape.h"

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

PXRX_DXF_DEFINE_MEMBERS(PxDbShape, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "SHAPE", nullptr)

PxDbShape::PxDbShape(const PxGePoint3d& position, double size, const char* name, double rotation,
                     double widthFactor)
    : position_(position), size_(size), rotation_(rotation), widthFactor_(widthFactor),
      name_(name == nullptr ? "" : name) {}

// Returns the string made by pxutNewString rather than a pointer into name_, so a later setName
// does not alter what the caller holds.
char* PxDbShape::name() const {
    assertReadEnabled();
    char* copy = nullptr;
    pxutNewString(name_.GetString(), copy);
    return copy;
}

Vstl::ErrorStatus PxDbShape::setName(const char* name) {
    // A shape cannot be renamed to nothing: null and empty names are refused before write access
    // is even checked, leaving the old name in place.
    if (name == nullptr || *name == '\0')
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    name_ = name;
    recordGraphicsModified();
    return Vstl::eOk;
}

// Corners run around the box from the insertion point: base start, base end, top end, top start.
// With size 2, width factor 1.5 and no rotation or slant, the box is 3 wide and 2 high. An oblique
// angle of 45 degrees has a tangent of 1 and shifts the top edge by 2 along the base; the base
// itself stays put.
std::vector<PxGePoint3d> PxDbShape::box() const {
    const PxGeVector3d xAxis = vstlPlaneDirection(normal_, rotation_) * (size_ * widthFactor_);
    const PxGeVector3d up = normal_.crossProduct(vstlPlaneDirection(normal_, rotation_)) * size_;
    const PxGeVector3d slant =
        vstlPlaneDirection(normal_, rotation_) * (size_ * std::tan(oblique_));
    return {position_, position_ + xAxis, position_ + xAxis + up + slant, position_ + up + slant};
}

bool PxDbShape::worldDraw(PxGiWorldDraw* worldDraw) {
    PxGiWorldGeometry& geometry = worldDraw->geometry();
    std::vector<PxGePoint3d> outline = box();
    // Repeating the first corner gives five points, which closes the outline, as polyline draws an
    // open chain.
    outline.push_back(outline.front());
    // A true result is a request to stop, so the name is not drawn after it.
    if (geometry.polyline(static_cast<std::uint32_t>(outline.size()), outline.data()))
        return true;
    const PxGiTextStyle style("monospace", size_, widthFactor_, oblique_);
    geometry.text(position_, normal_, vstlPlaneDirection(normal_, rotation_), name_.GetString(), -1,
                  true, style);
    return true;
}

Vstl::ErrorStatus PxDbShape::getGeomExtents(PxDbExtents& extents) const {
    extents = vstlPointsExtents(box(), normal_, thickness_);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbShape::transformBy(const PxGeMatrix3d& transform) {
    // One size_ cannot describe unequal scaling along different axes, so such transforms are
    // refused before anything changes.
    if (Vstl::ErrorStatus es = vstlCheckUniform(transform); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Needs the normal as it was before the transform, so it precedes vstlTransformNormal.
    rotation_ = vstlTransformAngle(transform, normal_, rotation_);
    size_ *= transform.scale();
    vstlTransformNormal(transform, normal_, thickness_);
    position_.transformBy(transform);
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbShape::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                           PxIntArray&) const {
    gripPoints.append(position_);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbShape::moveGripPointsAt(const PxIntArray& indices,
                                              const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    recordGraphicsModified();
    return vstlMovePointsAt({&position_}, indices, offset);
}

Vstl::ErrorStatus PxDbShape::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t, const PxGePoint3d&,
                                            const PxGePoint3d&, const PxGeMatrix3d&,
                                            PxGePoint3dArray& snapPoints, PxIntArray&) const {
    if (mode == PxDb::kOsModeIns)
        snapPoints.append(position_);
    return Vstl::eOk;
}

void PxDbShape::list() const {
    PxDbEntity::list();
    pxutPrintf("\n  Shape \"%s\"  at point  X=%s  Y=%s  Z=%s  size %s", name_.GetString(),
               vstlListDistance(position_.x).c_str(), vstlListDistance(position_.y).c_str(),
               vstlListDistance(position_.z).c_str(), vstlListDistance(size_).c_str());
}

Vstl::ErrorStatus PxDbShape::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    PXDB_SHAPE_FIELDS(VSTL_ENTITY_DWG_OUT)
    filer->writeString(name_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbShape::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    PXDB_SHAPE_FIELDS(VSTL_ENTITY_DWG_IN)
    filer->readString(name_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbShape::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbShape");
    PXDB_SHAPE_FIELDS(VSTL_ENTITY_DXF_OUT)
    filer->writeString(2, name_.GetString());
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbShape::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    return vstlDxfReadSubclass(filer, "PxDbShape", [this](const PxResBuf& item) {
        // Listed fields get the first chance at an item; group code 2, the one dxfOutFields uses
        // for the name, is handled after them.
        PXDB_SHAPE_FIELDS(VSTL_ENTITY_DXF_IN)
        if (item.restype == 2)
            return vstlDxfIn(item, name_);
        return false;
    });
}

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDbShape)

Vstl::ErrorStatus PxDbShape::getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const {
    return vstlPlaneOfNormal(position(), normal(), plane, planarity);
}
