// The base of the module's custom entities: a host entity with a placement (location,
// in-plane direction and normal) that it transforms, grips, lists and files once for all
// its subclasses, and deep and wblock clones that take along the objects a subclass names
// in getCloneReferences.
#pragma once

#include "PxArray.h"
#include "PxDbEntity.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"

class KedvoDbEntity : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(KedvoDbEntity)

    // How an object named by getCloneReferences follows a clone of the entity.
    enum CloneReferenceKind {
        kCloneWithEntity = 1,
        // The clone keeps pointing at the same object.
        kMapToItself = 2,
    };

    KedvoDbEntity() = default;
    ~KedvoDbEntity() override = default;

    // Checks the references held after a clone; with fix set a bad one is repaired and
    // counted in errorCount.
    virtual Vstl::ErrorStatus verifyReferences(int& errorCount, bool fix);
    // Appends the objects that follow the entity in a clone of the context, with the kind of
    // each, index for index.
    virtual void getCloneReferences(PxDb::DeepCloneType context, PxDbObjectIdArray& ids,
                                    PxIntArray& kinds) const;

    const PxGePoint3d& location() const;
    Vstl::ErrorStatus setLocation(const PxGePoint3d& location);
    const PxGeVector3d& direction() const;
    const PxGeVector3d& normal() const;
    // The angle of the direction about the normal, from the X axis of the normal's
    // arbitrary-axis coordinate system.
    double rotation() const;

    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;

    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    void getEcs(PxGeMatrix3d& ecs) const override;
    bool isPlanar() const override;
    Vstl::ErrorStatus getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const override;
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    void list() const override;

    Vstl::ErrorStatus subDeepClone(PxDbObject* owner, PxDbObject*& clone, PxDbIdMapping& idMap,
                                   bool isPrimary) const override;
    Vstl::ErrorStatus subWblockClone(PxRxObject* owner, PxDbObject*& clone, PxDbIdMapping& idMap,
                                     bool isPrimary) const override;

protected:
    // Moves the placement by the matrix, keeping direction and normal of unit length.
    void transformPlacement(const PxGeMatrix3d& transform);
    // Prints one "label : value" line of the entity's list.
    static void listLine(const char* label, const char* value);

private:
    PxGePoint3d m_location = PxGePoint3d::kOrigin;
    PxGeVector3d m_direction = PxGeVector3d::kXAxis;
    PxGeVector3d m_normal = PxGeVector3d::kZAxis;
};
