// A hatch: an area in a plane bounded by loops and filled with a pattern of line families, or
// solid. A loop is a closed chain of 2D edges (lines, circular arcs, elliptical arcs, splines)
// or a polyline of vertices and bulges, both in the hatch's plane coordinates. An associative
// hatch keeps the ids of the objects its loops were made from and follows their changes.
#pragma once

#include "PxDbEntity.h"
#include "PxGe.h"
#include "PxGePoint2d.h"
#include "PxGeVector3d.h"

#include <memory>
#include <string>
#include <vector>

class PxGeCurve2d;
class PxGeCurve3d;

// Pointers to geometry handed out without ownership.
using PxGeVoidPointerArray = PxArray<void*>;

class PxDbHatch : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbHatch)

    // Bits of a loop's type.
    enum HatchLoopType {
        kDefault = 0,
        kExternal = 1,
        kPolyline = 2,
        kDerived = 4,
        kTextbox = 8,
        kOutermost = 16,
        kNotClosed = 32,
        kSelfIntersecting = 64,
    };
    enum HatchEdgeType { kLine = 1, kCirArc = 2, kEllArc = 3, kSpline = 4 };
    enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
    // Which nested loops are filled: every other one, the outermost area only between the
    // outermost loops and the next ones in, or everything inside the outermost loops.
    enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };

    PxDbHatch();
    ~PxDbHatch() override;

    // The plane: the normal, and the elevation of the plane along it from the world origin.
    double elevation() const;
    Vstl::ErrorStatus setElevation(double elevation);
    PxGeVector3d normal() const;
    // A zero vector is refused with eInvalidInput. The loops keep their plane coordinates;
    // the first loop made from objects sets the plane to theirs.
    Vstl::ErrorStatus setNormal(const PxGeVector3d& normal);

    // Associativity with the loops' source objects. While it is on, loops appended from
    // objects keep their ids and the hatch becomes a persistent reactor of those objects
    // (once both are in a database); turning it off lets go of them.
    bool associative() const;
    Vstl::ErrorStatus setAssociative(bool isAssociative);

    // Pattern. setPattern with kPreDefined takes the name of a predefined pattern (SOLID,
    // ANSI31, ANSI37, NET, DOTS, LINE, HONEY ...; any case) and answers eInvalidInput for an
    // unknown one; kUserDefined makes parallel lines (crossed when double) of the pattern
    // space; kCustomDefined names a pattern whose definition lines are set with
    // setPatternDefinitions.
    HatchPatternType patternType() const;
    const char* patternName() const;
    Vstl::ErrorStatus setPattern(HatchPatternType patType, const char* patName);
    double patternAngle() const;
    Vstl::ErrorStatus setPatternAngle(double angle);
    // Line spacing of a user-defined pattern; positive.
    double patternSpace() const;
    Vstl::ErrorStatus setPatternSpace(double space);
    // Scale of a predefined or custom pattern; positive.
    double patternScale() const;
    Vstl::ErrorStatus setPatternScale(double scale);
    bool patternDouble() const;
    Vstl::ErrorStatus setPatternDouble(bool isDouble);
    HatchStyle hatchStyle() const;
    Vstl::ErrorStatus setHatchStyle(HatchStyle style);
    // Where the pattern's lines start, in plane coordinates.
    PxGePoint2d originPoint() const;
    Vstl::ErrorStatus setOriginPoint(const PxGePoint2d& point);
    bool isSolidFill() const;
    bool isHatch() const { return !isSolidFill(); }

    // Loops.
    int numLoops() const;
    std::int32_t loopTypeAt(int loopIndex) const;
    // The edges of the loop (a polyline loop answers its segments as lines and arcs). The
    // pointers are PxGeCurve2d objects the hatch keeps; they stay valid until the hatch
    // changes and are not deleted by the caller. Edge types are HatchEdgeType values.
    Vstl::ErrorStatus getLoopAt(int loopIndex, std::int32_t& loopType,
                                PxGeVoidPointerArray& edgePtrs, PxGeIntArray& edgeTypes) const;
    // A polyline loop's vertices and bulges; eNotApplicable for an edge loop.
    Vstl::ErrorStatus getLoopAt(int loopIndex, std::int32_t& loopType, PxGePoint2dArray& vertices,
                                PxGeDoubleArray& bulges) const;
    // A loop made of the curves with these ids (lines, arcs, circles, ellipses, splines,
    // polylines), chained end to end in the hatch's plane. eNotClosedPath when they do not
    // close, eNonCoplanarGeometry when a curve does not lie in the hatch's plane.
    Vstl::ErrorStatus appendLoop(std::int32_t loopType, const PxDbObjectIdArray& dbObjIds);
    // A loop of edges: each pointer a PxGeCurve2d of the matching HatchEdgeType, in order
    // and end to end; the hatch copies them.
    Vstl::ErrorStatus appendLoop(std::int32_t loopType, const PxGeVoidPointerArray& edgePtrs,
                                 const PxGeIntArray& edgeTypes);
    // A polyline loop; one bulge per vertex (tan of a quarter of the segment's included
    // angle, positive counter-clockwise), the last segment closing the loop.
    Vstl::ErrorStatus appendLoop(std::int32_t loopType, const PxGePoint2dArray& vertices,
                                 const PxGeDoubleArray& bulges);
    Vstl::ErrorStatus insertLoopAt(int loopIndex, std::int32_t loopType,
                                   const PxDbObjectIdArray& dbObjIds);
    Vstl::ErrorStatus removeLoopAt(int loopIndex);
    // The source ids of one loop and of all loops.
    Vstl::ErrorStatus getAssocObjIdsAt(int loopIndex, PxDbObjectIdArray& dbObjIds) const;
    Vstl::ErrorStatus getAssocObjIds(PxDbObjectIdArray& dbObjIds) const;
    // Rebuilds the loops made from source objects from their current geometry.
    Vstl::ErrorStatus updateFromSources();

    // Pattern definition lines, scaled and turned as the hatch shows them: a line family at
    // an angle through a base point, repeated at the offset (from one line's base point to
    // the next one's, in plane coordinates), with its dash lengths (positive drawn, negative
    // gaps, zero dots).
    int numPatternDefinitions() const;
    Vstl::ErrorStatus getPatternDefinitionAt(int index, double& angle, double& baseX, double& baseY,
                                             double& offsetX, double& offsetY,
                                             PxGeDoubleArray& dashes) const;
    // Makes the hatch's pattern the custom pattern of that name with these lines, in the
    // pattern's own units: for line i in turn its angle, base x, base y, the offset along and
    // across the line, then its dashCounts[i] dashes.
    // eInvalidInput for lines that do not repeat across themselves or dashes of no length.
    Vstl::ErrorStatus setPatternDefinitions(const char* patName, const PxGeDoubleArray& lines,
                                            const PxGeIntArray& dashCounts);

    // The pattern's lines clipped to the loops, in plane coordinates; a dot is a line of
    // zero length. A hatch whose lines would exceed the host's limit answers eOutOfRange and
    // keeps no lines, unless underEstimateNumLines lets it keep the lines up to the limit.
    // The lines are also made when first asked for after a change.
    Vstl::ErrorStatus evaluateHatch(bool underEstimateNumLines = false);
    int numHatchLines() const;
    Vstl::ErrorStatus getHatchLineDataAt(int index, PxGePoint2d& startPoint,
                                         PxGePoint2d& endPoint) const;
    Vstl::ErrorStatus getHatchLinesData(PxGePoint2dArray& startPoints,
                                        PxGePoint2dArray& endPoints) const;
    // The filled area (loops nested as the hatch style says).
    Vstl::ErrorStatus getArea(double& area) const;

    // Plane coordinates and world coordinates.
    PxGePoint3d planeToWorld(const PxGePoint2d& point) const;
    PxGePoint2d worldToPlane(const PxGePoint3d& point) const;

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    // Rigid motions, mirrors and uniform scales; a scale scales the pattern with the loops.
    // An associative hatch then takes its loops from its sources again (so it stays on a
    // boundary moved with it), or lets go of them when they no longer lie in its plane.
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const override;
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
    // A pattern hatch as its lines (points for the dots); a solid fill as its loops' edges.
    Vstl::ErrorStatus explode(PxArray<PxDbEntity*>& entities) const override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

    // A boundary object changed: an associative hatch follows it. An erased boundary, or one
    // that no longer makes a closed loop in the plane, ends the associativity.
    void modified(const PxDbObject* object) override;
    void erased(const PxDbObject* object, bool erasing = true) override;

    // The host's own parts of a hatch.
    struct Loop;
    struct PatternLine;
    struct Fields;

protected:
    // Makes the source objects' reactor lists follow the associativity.
    void subClose() override;

private:
    Vstl::ErrorStatus insertLoop(int loopIndex, std::unique_ptr<Loop> loop);
    Vstl::ErrorStatus loopFromSources(std::int32_t loopType, const PxDbObjectIdArray& ids,
                                      const PxDbObject* changed, std::unique_ptr<Loop>& loop);
    Vstl::ErrorStatus chainSources(const std::vector<const PxGeCurve3d*>& curves, double tolerance,
                                   std::int32_t loopType, std::unique_ptr<Loop>& loop) const;
    Vstl::ErrorStatus rebuildLoopsUsing(const PxDbObject* changed);
    void attachToSources();
    void closeAsWritten();
    void patternChanged();
    void geometryChanged();
    const std::vector<PatternLine>& patternLines() const;
    Vstl::ErrorStatus computeHatchLines(bool keepPartial) const;
    PxGeMatrix3d planeMatrix() const;
    void drawSolid(PxGiWorldDraw* worldDraw) const;
    void dropAssociativity();
    void followSources();
    void takeFields(Fields& fields);
    bool isSource(const PxDbObject* object) const;
    Vstl::ErrorStatus adoptPlaneOf(const std::vector<const PxGeCurve3d*>& curves);
    // Loops in the order filled, with how deeply each is nested and its parent loop.
    struct FilledLoop;
    std::vector<FilledLoop> filledLoops() const;

    double elevation_ = 0.0;
    PxGeVector3d normal_ = PxGeVector3d::kZAxis;
    bool associative_ = false;
    HatchPatternType patternType_ = kPreDefined;
    std::string patternName_;
    double patternAngle_ = 0.0;
    double patternSpace_ = 1.0;
    double patternScale_ = 1.0;
    bool patternDouble_ = false;
    HatchStyle hatchStyle_ = kNormal;
    PxGePoint2d originPoint_;
    std::vector<std::unique_ptr<Loop>> loops_;
    // Unscaled definition of a custom pattern.
    std::vector<PatternLine> customLines_;
    // The lines of the current pattern, scaled and turned; and the evaluated hatch lines.
    mutable std::vector<PatternLine> patternCache_;
    mutable bool patternValid_ = false;
    mutable std::vector<PxGePoint2d> hatchLines_;
    mutable bool hatchLinesValid_ = false;
    // Set while the source objects' reactor lists still have to follow the associativity;
    // sources no longer used wait in detachIds_ to lose the hatch as their reactor.
    bool reactorsPending_ = false;
    std::vector<PxDbObjectId> detachIds_;
};
