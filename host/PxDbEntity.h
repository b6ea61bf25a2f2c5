// The base of every entity: the common properties (layer, colour, linetype, linetype scale,
// line weight, plot style, visibility) and the block that owns it.
#pragma once

class PxDbDxfFiler;

#include "PxDbCmColor.h"
#include "PxDbExtents.h"
#include "PxDbObject.h"
#include "PxGeMatrix3d.h"
#include "PxGePlane.h"
#include "PxGePoint3d.h"

class PxGiDrawableTraits;

namespace PxDb {
// How an entity lies in space.
enum Planarity { kNonPlanar = 0, kPlanar = 1, kLinear = 2 };
} // namespace PxDb

class PxDbEntity : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbEntity)

    PxDbEntity();

    // The owning block table record; null when the entity is not in a block.
    PxDbObjectId blockId() const;

    // Names are returned as malloc'd copies the caller releases with pxutDelBuffer.
    char* layer() const;
    PxDbObjectId layerId() const { return layer_; }
    Vstl::ErrorStatus setLayer(const char* layerName, bool doSubents = true);
    Vstl::ErrorStatus setLayer(PxDbObjectId layerId, bool doSubents = true);

    PxCmColor color() const { return color_; }
    std::uint16_t colorIndex() const { return color_.colorIndex(); }
    Vstl::ErrorStatus setColor(const PxCmColor& color, bool doSubents = true);
    Vstl::ErrorStatus setColorIndex(std::uint16_t colorIndex, bool doSubents = true);

    char* linetype() const;
    PxDbObjectId linetypeId() const { return linetype_; }
    Vstl::ErrorStatus setLinetype(const char* linetypeName, bool doSubents = true);
    Vstl::ErrorStatus setLinetype(PxDbObjectId linetypeId, bool doSubents = true);

    double linetypeScale() const { return linetypeScale_; }
    Vstl::ErrorStatus setLinetypeScale(double scale, bool doSubents = true);

    PxDb::LineWeight lineWeight() const { return lineWeight_; }
    Vstl::ErrorStatus setLineWeight(PxDb::LineWeight lineWeight, bool doSubents = true);

    // "ByLayer", "ByBlock", "Normal" or the name of the plot style.
    char* plotStyleName() const;
    PxDb::PlotStyleNameType getPlotStyleNameId(PxDbObjectId& id) const;
    Vstl::ErrorStatus setPlotStyleName(const char* name, bool doSubents = true);
    Vstl::ErrorStatus setPlotStyleName(PxDb::PlotStyleNameType type,
                                       PxDbObjectId id = PxDbObjectId::kNull,
                                       bool doSubents = true);

    PxDb::Visibility visibility() const { return visibility_; }
    Vstl::ErrorStatus setVisibility(PxDb::Visibility visibility, bool doSubents = true);

    // The current layer, colour, linetype, linetype scale, line weight and plot style of the
    // database (the entity's own database when database is null).
    void setDatabaseDefaults(PxDbDatabase* database = nullptr);
    // What a class adds to setDatabaseDefaults, called at its end with the database used.
    virtual void subSetDatabaseDefaults(PxDbDatabase* database);
    Vstl::ErrorStatus setPropertiesFrom(const PxDbObject* source) override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

    // Cloning: an entity is appended to the block table record it is cloned into (the only
    // owner a primary entity clone takes); in a wblock its layer, linetype and other records
    // follow it into the destination.
    Vstl::ErrorStatus subDeepClone(PxDbObject* owner, PxDbObject*& clone, PxDbIdMapping& idMap,
                                   bool isPrimary) const override;
    Vstl::ErrorStatus subWblockClone(PxRxObject* owner, PxDbObject*& clone, PxDbIdMapping& idMap,
                                     bool isPrimary) const override;

    // Geometry. An entity class overrides what it has; the defaults answer as an entity
    // without geometry of that kind does (no points, eNotApplicable where nothing can be done).
    // Sets the entity's colour, layer, linetype, line weight and visibility as the traits its
    // drawing starts with.
    std::uint32_t setAttributes(PxGiDrawableTraits* traits) override;
    virtual Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const;
    virtual Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform);
    // A transformed copy, for transformations the entity cannot take itself (a
    // non-uniform scale of a circle); by default a clone transformed.
    virtual Vstl::ErrorStatus getTransformedCopy(const PxGeMatrix3d& transform,
                                                 PxDbEntity*& copy) const;
    virtual Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                            PxIntArray& geomIds) const;
    virtual Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                               const PxGeVector3d& offset);
    virtual Vstl::ErrorStatus getStretchPoints(PxGePoint3dArray& stretchPoints) const;
    virtual Vstl::ErrorStatus moveStretchPointsAt(const PxIntArray& indices,
                                                  const PxGeVector3d& offset);
    virtual Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                             const PxGePoint3d& pickPoint,
                                             const PxGePoint3d& lastPoint,
                                             const PxGeMatrix3d& viewTransform,
                                             PxGePoint3dArray& snapPoints,
                                             PxIntArray& geomIds) const;
    virtual Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                            PxGePoint3dArray& points,
                                            std::intptr_t thisGsMarker = 0,
                                            std::intptr_t otherGsMarker = 0) const;
    // The intersections of both entities projected onto the plane.
    virtual Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                            const PxGePlane& projectionPlane,
                                            PxGePoint3dArray& points,
                                            std::intptr_t thisGsMarker = 0,
                                            std::intptr_t otherGsMarker = 0) const;
    // The simpler entities this one stands for (new objects the caller owns).
    virtual Vstl::ErrorStatus explode(PxArray<PxDbEntity*>& entities) const;
    // True when the entity lies in one plane (getPlane answers it as planar or linear).
    virtual bool isPlanar() const;
    // The plane the entity lies in: kPlanar, or kLinear for an entity along a line (the plane
    // is then one of those holding the line). An entity without a plane of its own answers
    // eNotApplicable and kNonPlanar; a curve that leaves every plane answers eNotPlanar.
    virtual Vstl::ErrorStatus getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const;
    // The entity's own coordinate system as a matrix to the world; the identity for an entity
    // without one.
    virtual void getEcs(PxGeMatrix3d& ecs) const;
    // Prints the entity's description on the command line.
    virtual void list() const;
    // A copy to drag while the user moves the entity; null to drag the entity itself.
    virtual PxDbEntity* cloneMeForDragging();

protected:
    void sendModifiedNotifications() override;

private:
    // The small fields first: they take the room left at the end of the object's own part.
    PxCmColor color_;
    PxDb::LineWeight lineWeight_ = PxDb::kLnWtByLayer;
    PxDbObjectId layer_;
    PxDbObjectId linetype_;
    PxDbObjectId plotStyle_;
    double linetypeScale_ = 1.0;
    PxDb::PlotStyleNameType plotStyleType_ = PxDb::kPlotStyleNameByLayer;
    PxDb::Visibility visibility_ = PxDb::kVisible;
};
