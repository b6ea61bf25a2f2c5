// A block reference: the block's entities placed by position, scale, rotation and normal,
// with the attributes the reference owns.
#pragma once

#include "PxDbEntity.h"
#include "PxDbEntityFieldTable.h"
#include "PxGeScale3d.h"

#include <vector>

class PxDbAttribute;
class PxDbObjectIterator;

#define PXDB_BLOCK_REFERENCE_FIELDS(X)                                                             \
    X(PxDbObjectId, blockTableRecord, setBlockTableRecord, PxDbObjectId::kNull, 340, (true))       \
    X(PxGePoint3d, position, setPosition, PxGePoint3d::kOrigin, 10, (true))                        \
    X(double, rotation, setRotation, 0.0, 50, (true))                                              \
    X(PxGeVector3d, normal, setNormal, PxGeVector3d::kZAxis, 210, (pxdbIsUnitVector(v)))

class PxDbBlockReference : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbBlockReference)

    PxDbBlockReference() = default;
    PxDbBlockReference(const PxGePoint3d& position, PxDbObjectId blockTableRecord);

    PXDB_BLOCK_REFERENCE_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)
    PxGeScale3d scaleFactors() const;
    // No factor may be zero.
    Vstl::ErrorStatus setScaleFactors(const PxGeScale3d& scale);

    // Block coordinates to world: the block's origin to the position, scaled, rotated in
    // the plane of the normal.
    PxGeMatrix3d blockTransform() const;
    Vstl::ErrorStatus setBlockTransform(const PxGeMatrix3d& transform);
    // Whether exploding treats it as a plain reference (one copy of the block's entities).
    virtual bool treatAsPxDbBlockRefForExplode() const;

    // Makes the attribute one of the reference's own; the reference is in a database and
    // open for write.
    Vstl::ErrorStatus appendAttribute(PxDbObjectId& id, PxDbAttribute* attribute);
    Vstl::ErrorStatus appendAttribute(PxDbAttribute* attribute);
    // A new iterator over the attributes, which the caller deletes.
    PxDbObjectIterator* attributeIterator() const;
    int numAttributes() const { return static_cast<int>(attributes_.size()); }

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getStretchPoints(PxGePoint3dArray& stretchPoints) const override;
    Vstl::ErrorStatus moveStretchPointsAt(const PxIntArray& indices,
                                          const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                     const PxGePoint3d& pickPoint, const PxGePoint3d& lastPoint,
                                     const PxGeMatrix3d& viewTransform,
                                     PxGePoint3dArray& snapPoints,
                                     PxIntArray& geomIds) const override;
    // Transformed copies of the block's entities.
    Vstl::ErrorStatus explode(PxArray<PxDbEntity*>& entities) const override;
    // Where its edges cross the other entity's.
    Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                    PxGePoint3dArray& points, std::intptr_t thisGsMarker = 0,
                                    std::intptr_t otherGsMarker = 0) const override;
    Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                    const PxGePlane& projectionPlane, PxGePoint3dArray& points,
                                    std::intptr_t thisGsMarker = 0,
                                    std::intptr_t otherGsMarker = 0) const override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

protected:
    // Erasing the reference erases its attributes with it (and unerasing brings them back).
    Vstl::ErrorStatus subErase(bool erasing) override;
    // The block's entities drawn once under the transform; true when drawing is to stop.
    bool drawBlock(PxGiWorldDraw* worldDraw, const PxGeMatrix3d& transform) const;
    // The block's entities' extents under the transform, added to extents.
    void addBlockExtents(PxDbExtents& extents, const PxGeMatrix3d& transform) const;
    // The copies of explode placed by the transform.
    Vstl::ErrorStatus explodeBlock(PxArray<PxDbEntity*>& entities,
                                   const PxGeMatrix3d& transform) const;

private:
    PXDB_BLOCK_REFERENCE_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
    PxGeScale3d scale_{1.0, 1.0, 1.0};
    std::vector<PxDbObjectId> attributes_;
};
