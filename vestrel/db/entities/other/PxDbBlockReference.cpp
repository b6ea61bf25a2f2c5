#include "PxDbBlockReference.h"

#include "PxDbAttribute.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxDbObjectIterator.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlDbObjectState.h"
#include "db/VstlIdKindFiling.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlBlockWalk.h"
#include "db/entities/other/VstlEntityEdges.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

#include <cmath>
#include <memory>

PXRX_DXF_DEFINE_MEMBERS(PxDbBlockReference, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "INSERT", nullptr)

namespace {

// An id that leads to no block table record gives the world origin, so the transforms below then
// shift by nothing.
PxGePoint3d blockOrigin(PxDbObjectId blockId) {
    const auto* block = PxDbBlockTableRecord::cast(PxDbDatabase::residentObject(blockId));
    return block == nullptr ? PxGePoint3d::kOrigin : block->origin();
}

} // namespace

PxDbBlockReference::PxDbBlockReference(const PxGePoint3d& position, PxDbObjectId blockTableRecord)
    : blockTableRecord_(blockTableRecord), position_(position) {}

PxGeScale3d PxDbBlockReference::scaleFactors() const {
    assertReadEnabled();
    return scale_;
}

Vstl::ErrorStatus PxDbBlockReference::setScaleFactors(const PxGeScale3d& scale) {
    // A zero factor would flatten an axis, and setBlockTransform refuses such a placement too.
    // Negative factors pass and mirror the block. The test comes before the write check, so a
    // refused scale changes nothing.
    if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    scale_ = scale;
    recordGraphicsModified();
    return Vstl::eOk;
}

// The rightmost factor acts first: the block's origin is shifted to zero, then the point is
// scaled, turned and moved to position_. With block origin (1,0,0), position (10,0,0), X scale 2
// and xAxis along world X, the block point (3,0,0) becomes (2,0,0) and then (14,0,0).
PxGeMatrix3d PxDbBlockReference::blockTransform() const {
    const PxGeVector3d xAxis = vstlPlaneDirection(normal_, rotation_);
    // Taken from the normal and X, so the axes are right-handed before scaling; mirroring comes
    // only from the signs in scale_.
    const PxGeVector3d yAxis = normal_.crossProduct(xAxis);
    PxGeMatrix3d placement;
    placement.setCoordSystem(position_, xAxis * scale_.sx, yAxis * scale_.sy, normal_ * scale_.sz);
    const PxGeVector3d toOrigin = PxGePoint3d::kOrigin - blockOrigin(blockTableRecord_);
    return placement * PxGeMatrix3d::translation(toOrigin);
}

Vstl::ErrorStatus PxDbBlockReference::setBlockTransform(const PxGeMatrix3d& transform) {
    PxGePoint3d origin;
    PxGeVector3d xAxis;
    PxGeVector3d yAxis;
    PxGeVector3d zAxis;
    // Cancels the shift to the block's origin that blockTransform puts on the right, which leaves
    // the bare placement with the scaled axes as its columns.
    const PxGeMatrix3d placement =
        transform *
        PxGeMatrix3d::translation(blockOrigin(blockTableRecord_) - PxGePoint3d::kOrigin);
    placement.getCoordSystem(origin, xAxis, yAxis, zAxis);
    // One position, one rotation and three factors can't express shear or a collapsed axis, so
    // such a matrix is refused before any field changes. Unequal lengths are fine while the axes
    // stay perpendicular. Axes along (1,1) and (-1,1) stretched by 2 in X become (2,1) and (-2,1),
    // which are no longer perpendicular and fail here.
    if (xAxis.isZeroLength() || yAxis.isZeroLength() || zAxis.isZeroLength() ||
        !xAxis.isPerpendicularTo(yAxis) || !xAxis.isPerpendicularTo(zAxis) ||
        !yAxis.isPerpendicularTo(zAxis))
        return Vstl::eCannotScaleNonUniformly;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    const PxGeVector3d normal = zAxis.normal();
    const PxGeVector3d xDirection = xAxis.normal();
    // A left-handed placement keeps X and the normal and turns Y round.
    const double ySign = normal.crossProduct(xDirection).dotProduct(yAxis) < 0.0 ? -1.0 : 1.0;
    position_ = origin;
    normal_ = normal;
    // Measured about the new normal from the same zero direction that blockTransform turns from;
    // another reference would rebuild a different matrix.
    rotation_ = vstlPlaneDirection(normal, 0.0).angleTo(xDirection, normal);
    // Lengths are positive, so a mirror can only be kept in the sign of Y. Scales (-1,1,1) at
    // rotation 0 come back as (1,-1,1) at rotation pi, which gives the same matrix with different
    // fields.
    scale_ = PxGeScale3d(xAxis.length(), ySign * yAxis.length(), zAxis.length());
    recordGraphicsModified();
    return Vstl::eOk;
}

bool PxDbBlockReference::treatAsPxDbBlockRefForExplode() const {
    return true;
}

// Each refusal comes before the attribute or the list is touched, and leaves id null. The place in
// attributes_ also sets the order of drawing and filing.
Vstl::ErrorStatus PxDbBlockReference::appendAttribute(PxDbObjectId& id, PxDbAttribute* attribute) {
    id = PxDbObjectId::kNull;
    if (attribute == nullptr)
        return Vstl::eNullObjectPointer;
    if (attribute->isPersistent())
        return Vstl::eAlreadyInDb;
    // Outside a database the reference has no object id to be recorded as the owner, and there is
    // nowhere to add the attribute.
    if (database() == nullptr)
        return Vstl::eNotInDatabase;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // The owner is set before the attribute joins the database, so it is never added without one.
    // If adding fails, the owner is cleared again, because this reference doesn't list the
    // attribute.
    VstlDbObjectState::setOwner(attribute, objectId());
    if (Vstl::ErrorStatus es = database()->addPxDbObject(id, attribute); es != Vstl::eOk) {
        VstlDbObjectState::setOwner(attribute, PxDbObjectId::kNull);
        return es;
    }
    attributes_.push_back(id);
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbBlockReference::appendAttribute(PxDbAttribute* attribute) {
    PxDbObjectId id;
    return appendAttribute(id, attribute);
}

// The iterator is allocated here and the caller has to delete it.
PxDbObjectIterator* PxDbBlockReference::attributeIterator() const {
    return new PxDbObjectIterator(attributes_);
}

// Serves both directions: erasing is passed on as given, so the attributes are erased and restored
// together with the reference.
Vstl::ErrorStatus PxDbBlockReference::subErase(bool erasing) {
    for (PxDbObjectId id : attributes_) {
        PxDbObject* attribute = nullptr;
        // The last argument lets erased attributes be opened; without it, erase(false) could not
        // reach them to bring them back. One that still can't be opened is skipped and doesn't
        // stop the rest.
        if (pxdbOpenObject(attribute, id, PxDb::kForWrite, true) != Vstl::eOk)
            continue;
        attribute->erase(erasing);
        attribute->close();
    }
    return PxDbEntity::subErase(erasing);
}

// The stop request is carried out of the walk in a variable, so that the pushed transform is
// popped on that path too. A transform left behind would displace whatever is drawn next.
bool PxDbBlockReference::drawBlock(PxGiWorldDraw* worldDraw, const PxGeMatrix3d& transform) const {
    PxGiWorldGeometry& geometry = worldDraw->geometry();
    geometry.pushModelTransform(transform);
    bool stop = false;
    vstlForEachBlockEntity(blockTableRecord_, [&](PxDbEntity* entity) {
        stop = geometry.draw(entity);
        return stop;
    });
    geometry.popModelTransform();
    return stop;
}

// A stop requested while the block is drawn also skips the attributes. They are drawn after
// drawBlock has popped its transform, as they must not be placed a second time.
bool PxDbBlockReference::worldDraw(PxGiWorldDraw* worldDraw) {
    if (drawBlock(worldDraw, blockTransform()))
        return true;
    PxGiWorldGeometry& geometry = worldDraw->geometry();
    geometry.startAttributesSegment();
    for (PxDbObjectId id : attributes_) {
        PxDbAttribute* attribute = nullptr;
        // attributes_ keeps the ids of erased attributes, so they have to be passed over here.
        if (id.isErased() || pxdbOpenObject(attribute, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        const bool stop = geometry.draw(attribute);
        attribute->close();
        if (stop)
            break;
    }
    return true;
}

// An entity whose extents can't be found adds nothing and doesn't fail the whole.
void PxDbBlockReference::addBlockExtents(PxDbExtents& extents,
                                         const PxGeMatrix3d& transform) const {
    vstlForEachBlockEntity(blockTableRecord_, [&](PxDbEntity* entity) {
        // The corners of a rotated box would overstate the extents; a transformed copy
        // answers exactly.
        PxDbEntity* copy = nullptr;
        PxDbExtents part;
        if (entity->getTransformedCopy(transform, copy) == Vstl::eOk) {
            // The copy belongs to this function and is freed as soon as it has been measured.
            std::unique_ptr<PxDbEntity> owned(copy);
            if (copy->getGeomExtents(part) == Vstl::eOk)
                extents.addExt(part);
        } else if (entity->getGeomExtents(part) == Vstl::eOk) {
            // Reached when the entity can't be copied through the matrix. The moved box may be too
            // large: a 1 by 1 box turned by 45 degrees gives one of about 1.41 by 1.41.
            part.transformBy(transform);
            extents.addExt(part);
        }
        return false;
    });
}

Vstl::ErrorStatus PxDbBlockReference::getGeomExtents(PxDbExtents& extents) const {
    // Starts afresh, so whatever the caller's box held is dropped.
    extents = PxDbExtents();
    addBlockExtents(extents, blockTransform());
    for (PxDbObjectId id : attributes_) {
        PxDbAttribute* attribute = nullptr;
        if (id.isErased() || pxdbOpenObject(attribute, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        PxDbExtents part;
        if (!attribute->isInvisible() && attribute->getGeomExtents(part) == Vstl::eOk)
            extents.addExt(part);
        attribute->close();
    }
    // An empty block shows the position; a block whose entities show nothing (a reference
    // to itself, cut off) shows nothing.
    if (extents.isEmpty() && vstlBlockHasEntities(blockTableRecord()))
        return Vstl::eInvalidExtents;
    if (extents.isEmpty())
        extents.addPoint(position_);
    return Vstl::eOk;
}

// The new matrix goes on the left because it acts in the space where the reference already stands.
// The reference is changed first: if setBlockTransform refuses the result, the attributes haven't
// moved and still fit the block.
Vstl::ErrorStatus PxDbBlockReference::transformBy(const PxGeMatrix3d& transform) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = setBlockTransform(transform * blockTransform()); es != Vstl::eOk)
        return es;
    for (PxDbObjectId id : attributes_) {
        PxDbAttribute* attribute = nullptr;
        if (pxdbOpenObject(attribute, id, PxDb::kForWrite) != Vstl::eOk)
            continue;
        attribute->transformBy(transform);
        attribute->close();
    }
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbBlockReference::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                                    PxIntArray&) const {
    gripPoints.append(position_);
    return Vstl::eOk;
}

// Every index is checked before anything moves, so a list with one bad index moves nothing.
// Repeats count once: indices {0, 0} with an offset of 5 move the reference by 5, not 10.
Vstl::ErrorStatus PxDbBlockReference::moveGripPointsAt(const PxIntArray& indices,
                                                       const PxGeVector3d& offset) {
    for (int i = 0; i < indices.length(); ++i) {
        if (indices[i] != 0)
            return Vstl::eInvalidIndex;
    }
    if (indices.isEmpty())
        return Vstl::eOk;
    return transformBy(PxGeMatrix3d::translation(offset));
}

Vstl::ErrorStatus PxDbBlockReference::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    stretchPoints.append(position_);
    return Vstl::eOk;
}

// The stretch points are the same single point as the grip points, so the indices mean the same in
// both.
Vstl::ErrorStatus PxDbBlockReference::moveStretchPointsAt(const PxIntArray& indices,
                                                          const PxGeVector3d& offset) {
    return moveGripPointsAt(indices, offset);
}

Vstl::ErrorStatus PxDbBlockReference::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t,
                                                     const PxGePoint3d&, const PxGePoint3d&,
                                                     const PxGeMatrix3d&,
                                                     PxGePoint3dArray& snapPoints,
                                                     PxIntArray&) const {
    if (mode == PxDb::kOsModeIns)
        snapPoints.append(position_);
    return Vstl::eOk;
}

// Stops at the first entity that can't be copied and returns its status. The copies made before
// that stay in the array, so the caller has to take charge of them on failure as well.
Vstl::ErrorStatus PxDbBlockReference::explodeBlock(PxArray<PxDbEntity*>& entities,
                                                   const PxGeMatrix3d& transform) const {
    Vstl::ErrorStatus status = Vstl::eOk;
    vstlForEachBlockEntity(blockTableRecord_, [&](PxDbEntity* entity) {
        PxDbEntity* copy = nullptr;
        status = entity->getTransformedCopy(transform, copy);
        if (status == Vstl::eOk)
            entities.append(copy);
        return status != Vstl::eOk;
    });
    return status;
}

Vstl::ErrorStatus PxDbBlockReference::explode(PxArray<PxDbEntity*>& entities) const {
    if (blockTableRecord_.isNull())
        return Vstl::eNullObjectId;
    return explodeBlock(entities, blockTransform());
}

void PxDbBlockReference::list() const {
    PxDbEntity::list();
    const auto* block = PxDbBlockTableRecord::cast(PxDbDatabase::residentObject(blockTableRecord_));
    pxutPrintf("\n  Block Name: \"%s\"", block == nullptr ? "" : block->name());
    pxutPrintf("\n  at point  %s", vstlListPoint(position_).c_str());
    pxutPrintf("\n  X scale factor %s  Y scale factor %s  Z scale factor %s",
               vstlListNumber(scale_.sx).c_str(), vstlListNumber(scale_.sy).c_str(),
               vstlListNumber(scale_.sz).c_str());
    pxutPrintf("\n  rotation angle %s", vstlListAngle(rotation_).c_str());
}

Vstl::ErrorStatus PxDbBlockReference::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    PXDB_BLOCK_REFERENCE_FIELDS(VSTL_ENTITY_DWG_OUT)
    filer->writeScale3d(scale_);
    vstlWriteIdList(filer, attributes_, PxDb::ObjectIdKind::kHardOwnership);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbBlockReference::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    PXDB_BLOCK_REFERENCE_FIELDS(VSTL_ENTITY_DWG_IN)
    filer->readScale3d(&scale_);
    return vstlReadIdList(filer, attributes_, PxDb::ObjectIdKind::kHardOwnership);
}

Vstl::ErrorStatus PxDbBlockReference::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbBlockReference");
    PXDB_BLOCK_REFERENCE_FIELDS(VSTL_ENTITY_DXF_OUT)
    filer->writeDouble(41, scale_.sx);
    filer->writeDouble(42, scale_.sy);
    filer->writeDouble(43, scale_.sz);
    for (PxDbObjectId id : attributes_)
        filer->writeObjectId(360, id);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbBlockReference::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // Reading appends, so ids from an earlier state would otherwise stay ahead of the new ones.
    attributes_.clear();
    // Groups 41, 42 and 43 land in scale_[0], scale_[1] and scale_[2]. Each 360 adds one
    // attribute, so their order in the file becomes the order of the list. False means that the
    // item wasn't taken.
    return vstlDxfReadSubclass(filer, "PxDbBlockReference", [this](const PxResBuf& item) {
        PXDB_BLOCK_REFERENCE_FIELDS(VSTL_ENTITY_DXF_IN)
        if (item.restype >= 41 && item.restype <= 43)
            return vstlDxfIn(item, scale_[item.restype - 41]);
        if (item.restype == 360) {
            PxDbObjectId id;
            if (!vstlDxfIn(item, id))
                return false;
            attributes_.push_back(id);
            return true;
        }
        return false;
    });
}

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDbBlockReference)
