// The lightweight polyline: 2D vertices in the plane of its normal at its elevation, each with
// the bulge and widths of the segment that starts there.
#pragma once

#include "PxDbCurve.h"
#include "PxGePoint2d.h"

#include <vector>

class PxGeCircArc3d;
class PxGeCompositeCurve3d;
class PxGeLineSeg3d;

// Parameters: vertex i is at parameter i; segment i runs from i to i + 1, linear in its
// length (a line) or its angle (an arc).
class PxDbPolyline : public PxDbCurve {
    PXRX_DECLARE_MEMBERS(PxDbPolyline)

    enum SegType { kLine = 0, kArc = 1, kCoincident = 2, kPoint = 3, kEmpty = 4 };

    PxDbPolyline();
    explicit PxDbPolyline(unsigned int numVerts);
    ~PxDbPolyline() override;

    unsigned int numVerts() const;
    // Negative widths stand for the default width 0.
    Vstl::ErrorStatus addVertexAt(unsigned int index, const PxGePoint2d& point, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0);
    Vstl::ErrorStatus removeVertexAt(unsigned int index);
    // Keeps the first numVerts vertices (reuse) or drops them all.
    Vstl::ErrorStatus reset(bool reuse, unsigned int numVerts);

    Vstl::ErrorStatus getPointAt(unsigned int index, PxGePoint3d& point) const;
    Vstl::ErrorStatus getPointAt(unsigned int index, PxGePoint2d& point) const;
    Vstl::ErrorStatus setPointAt(unsigned int index, const PxGePoint2d& point);
    Vstl::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Vstl::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    Vstl::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    Vstl::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
    // eInvalidInput when the widths of the segments differ.
    Vstl::ErrorStatus getConstantWidth(double& width) const;
    Vstl::ErrorStatus setConstantWidth(double width);

    SegType segType(unsigned int index) const;
    Vstl::ErrorStatus getLineSegAt(unsigned int index, PxGeLineSeg3d& line) const;
    Vstl::ErrorStatus getArcSegAt(unsigned int index, PxGeCircArc3d& arc) const;
    bool isOnlyLines() const;

    Vstl::ErrorStatus setClosed(bool closed);
    bool hasPlinegen() const;
    Vstl::ErrorStatus setPlinegen(bool plinegen);
    double elevation() const;
    Vstl::ErrorStatus setElevation(double elevation);
    double thickness() const;
    Vstl::ErrorStatus setThickness(double thickness);
    PxGeVector3d normal() const;
    Vstl::ErrorStatus setNormal(const PxGeVector3d& normal);

    bool isClosed() const override;
    Vstl::ErrorStatus extend(double newParam) override;
    Vstl::ErrorStatus extend(bool extendStart, const PxGePoint3d& toPoint) override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                     const PxGePoint3d& pickPoint, const PxGePoint3d& lastPoint,
                                     const PxGeMatrix3d& viewTransform,
                                     PxGePoint3dArray& snapPoints,
                                     PxIntArray& geomIds) const override;
    bool worldDraw(PxGiWorldDraw* worldDraw) override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

    // The segment's geometry in world coordinates; null for a segment of zero length.
    std::unique_ptr<PxGeCurve3d> segmentCurve(unsigned int index) const;
    unsigned int numSegments() const;

protected:
    std::unique_ptr<PxGeCurve3d> makeGeCurve() const override;
    bool setFromGeCurve(const PxGeCurve3d& curve) override;
    PxGeVector3d curveNormal() const override { return normal_; }
    bool canTransformBy(const PxGeMatrix3d& transform) const override;
    double toGeParam(double param) const override;
    double fromGeParam(double geParam) const override;
    double geParamRate(double param) const override;
    std::unique_ptr<PxGeCurve3d> makeExtendedGeCurve() const override;
    void listFields() const override;

private:
    // The 2D polyline answers through a lightweight polyline of its vertices.
    friend class PxDb2dPolyline;

    struct Vertex {
        PxGePoint2d point;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
    };

    PxGePoint3d toWorld(const PxGePoint2d& point) const;
    PxGeMatrix3d ecsToWorld() const;
    const PxGeCompositeCurve3d& composite() const;
    // The piece of the composite that stands for the segment, or -1 for a zero-length one.
    int pieceOfSegment(unsigned int segment) const;
    Vstl::ErrorStatus extendSegment(unsigned int segment, double localParam, bool atStart);

    std::vector<Vertex> vertices_;
    bool closed_ = false;
    bool plinegen_ = false;
    double elevation_ = 0.0;
    double thickness_ = 0.0;
    PxGeVector3d normal_ = PxGeVector3d::kZAxis;
    // Piece index of each segment and segment of each piece, made with the geometry.
    mutable std::vector<int> segmentPiece_;
    mutable std::vector<unsigned int> pieceSegment_;
};
