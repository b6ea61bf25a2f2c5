// An elliptical arc: a centre, a major axis vector (its length is the major radius), the
// normal, the ratio of minor to major radius and the start and end parameters.
#pragma once

#include "PxDbCurve.h"

#include <cmath>

#define PXDB_ELLIPSE_FIELDS(X)                                                                     \
    X(PxGePoint3d, center, setCenter, PxGePoint3d::kOrigin, 10, (true))                            \
    X(PxGeVector3d, majorAxis, setMajorAxis, PxGeVector3d::kXAxis, 11, (!v.isZeroLength()))        \
    X(PxGeVector3d, normal, setNormal, PxGeVector3d::kZAxis, 210, (pxdbIsUnitVector(v)))           \
    X(double, radiusRatio, setRadiusRatio, 1.0, 40, (v > 0.0 && v <= 1.0))                         \
    X(double, startParam, setStartParam, 0.0, 41, (true))                                          \
    X(double, endParam, setEndParam, 2.0 * M_PI, 42, (true))

// A point of parameter t is centre + cos t * majorAxis + sin t * minorAxis. Angles are the
// geometric angles of points seen from the centre, from the major axis.
class PxDbEllipse : public PxDbCurve {
    PXRX_DECLARE_MEMBERS(PxDbEllipse)

    PxDbEllipse() = default;
    PxDbEllipse(const PxGePoint3d& center, const PxGeVector3d& unitNormal,
                const PxGeVector3d& majorAxis, double radiusRatio, double startAngle = 0.0,
                double endAngle = 2.0 * M_PI);

    PXDB_ELLIPSE_FIELDS(PXDB_ENTITY_FIELD_NONE)
    PxGePoint3d center() const;
    PxGeVector3d majorAxis() const;
    PxGeVector3d minorAxis() const;
    PxGeVector3d normal() const;
    double radiusRatio() const;
    double startAngle() const;
    double endAngle() const;
    double startParam() const;
    double endParam() const;
    Vstl::ErrorStatus setCenter(const PxGePoint3d& center);
    // eInvalidInput for a ratio outside (0, 1], a zero axis or one not normal to the normal.
    Vstl::ErrorStatus set(const PxGePoint3d& center, const PxGeVector3d& unitNormal,
                          const PxGeVector3d& majorAxis, double radiusRatio,
                          double startAngle = 0.0, double endAngle = 2.0 * M_PI);
    Vstl::ErrorStatus setRadiusRatio(double ratio);
    Vstl::ErrorStatus setStartAngle(double angle);
    Vstl::ErrorStatus setEndAngle(double angle);
    Vstl::ErrorStatus setStartParam(double param);
    Vstl::ErrorStatus setEndParam(double param);
    double paramAtAngle(double angle) const;
    double angleAtParam(double param) const;

    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;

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
    PXDB_ELLIPSE_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};
