// A leader: a path of vertices from its arrow head to its annotation, straight or splined,
// with an optional hook line into the annotation.
#pragma once

#include "PxDbCurve.h"

#include <vector>

// Parameters: vertex i at i along the straight path; those of the fitted spline when splined.
class PxDbLeader : public PxDbCurve {
    PXRX_DECLARE_MEMBERS(PxDbLeader)

    enum AnnoType { kMText = 0, kFcf = 1, kBlockRef = 2, kNoAnno = 3 };

    PxDbLeader();
    ~PxDbLeader() override;

    int numVertices() const;
    // False when the point equals the last vertex.
    bool appendVertex(const PxGePoint3d& point);
    void removeLastVertex();
    PxGePoint3d firstVertex() const;
    PxGePoint3d lastVertex() const;
    PxGePoint3d vertexAt(int index) const;
    bool setVertexAt(int index, const PxGePoint3d& point);

    bool hasArrowHead() const;
    void enableArrowHead();
    void disableArrowHead();
    bool hasHookLine() const;
    void setToSplineLeader();
    void setToStraightLeader();
    bool isSplined() const;
    PxGeVector3d normal() const;
    Vstl::ErrorStatus setNormal(const PxGeVector3d& normal);
    PxDbObjectId dimensionStyle() const;
    void setDimensionStyle(const PxDbObjectId& dimStyleId);

    AnnoType annoType() const;
    PxDbObjectId annotationObjId() const;
    // Ties the annotation to the leader; the hook line goes into it.
    Vstl::ErrorStatus attachAnnotation(const PxDbObjectId& annotationId, double width = 0.0,
                                       double height = 0.0, AnnoType type = kMText);
    Vstl::ErrorStatus detachAnnotation();
    PxGeVector3d annotationOffset() const;
    Vstl::ErrorStatus setAnnotationOffset(const PxGeVector3d& offset);
    double annoWidth() const;
    double annoHeight() const;
    // Brings the leader's geometry up to date with its annotation: the hook line is kept
    // only while an annotation is attached.
    Vstl::ErrorStatus evaluateLeader();

    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    // A straight leader lengthens its first or last segment along its line; a splined one
    // moves its end vertex out along its curve carried on.
    Vstl::ErrorStatus extend(double newParam) override;
    Vstl::ErrorStatus extend(bool extendStart, const PxGePoint3d& toPoint) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    bool worldDraw(PxGiWorldDraw* worldDraw) override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

protected:
    std::unique_ptr<PxGeCurve3d> makeGeCurve() const override;
    bool setFromGeCurve(const PxGeCurve3d& curve) override;
    PxGeVector3d curveNormal() const override { return normal_; }
    void listFields() const override;

private:
    // The arrow head's corners; false when the leader has none to draw.
    bool arrowHeadTriangle(PxGePoint3d (&triangle)[3]) const;

    std::vector<PxGePoint3d> vertices_;
    PxGeVector3d normal_ = PxGeVector3d::kZAxis;
    PxDbObjectId dimStyle_;
    PxDbObjectId annotation_;
    PxGeVector3d annoOffset_;
    double annoWidth_ = 0.0;
    double annoHeight_ = 0.0;
    AnnoType annoType_ = kNoAnno;
    bool arrowHead_ = true;
    bool hookLine_ = false;
    bool splined_ = false;
};
