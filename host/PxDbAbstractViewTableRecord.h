// The common part of views and viewports: what is looked at, from where, and the UCS shown.
#pragma once

class PxDbDxfFiler;

#include "PxDbSymbolTableRecord.h"
#include "PxGePoint2d.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"

#define PXDB_ABSTRACT_VIEW_FIELDS(X)                                                               \
    X(PxGePoint2d, centerPoint, setCenterPoint, PxGePoint2d(0.0, 0.0), (true))                     \
    X(double, height, setHeight, 1.0, (v >= 0.0))                                                  \
    X(double, width, setWidth, 1.0, (v >= 0.0))                                                    \
    X(PxGePoint3d, target, setTarget, PxGePoint3d::kOrigin, (true))                                \
    X(PxGeVector3d, viewDirection, setViewDirection, PxGeVector3d(0.0, 0.0, 1.0),                  \
      (!v.isZeroLength()))                                                                         \
    X(double, viewTwist, setViewTwist, 0.0, (true))                                                \
    X(double, lensLength, setLensLength, 50.0, (v > 0.0))                                          \
    X(double, frontClipDistance, setFrontClipDistance, 0.0, (true))                                \
    X(double, backClipDistance, setBackClipDistance, 0.0, (true))                                  \
    X(bool, perspectiveEnabled, setPerspectiveEnabled, false, (true))                              \
    X(bool, frontClipEnabled, setFrontClipEnabled, false, (true))                                  \
    X(bool, backClipEnabled, setBackClipEnabled, false, (true))                                    \
    X(bool, frontClipAtEye, setFrontClipAtEye, true, (true))                                       \
    X(double, elevation, setElevation, 0.0, (true))                                                \
    X(PxDbObjectId, ucsName, setUcsName, PxDbObjectId::kNull, (true))

class PxDbAbstractViewTableRecord : public PxDbSymbolTableRecord {
    PXRX_DECLARE_MEMBERS(PxDbAbstractViewTableRecord)

    PXDB_ABSTRACT_VIEW_FIELDS(PXDB_FIELD_ACCESSORS)

    // eNotApplicable when the record keeps no UCS of its own.
    Vstl::ErrorStatus getUcs(PxGePoint3d& origin, PxGeVector3d& xAxis, PxGeVector3d& yAxis) const;
    Vstl::ErrorStatus setUcs(const PxGePoint3d& origin, const PxGeVector3d& xAxis,
                             const PxGeVector3d& yAxis);
    Vstl::ErrorStatus setUcs(PxDb::OrthographicView view);
    Vstl::ErrorStatus setUcsToWorld();
    bool isUcsOrthographic(PxDb::OrthographicView& view) const;
    bool isViewOrthographic(PxDb::OrthographicView& view) const;
    // Overloads the vector setter named in the field table. kNonOrthoView names no direction:
    // vstlOrthoViewDirection gives the null vector for it.
    Vstl::ErrorStatus setViewDirection(PxDb::OrthographicView view);

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PXDB_ABSTRACT_VIEW_FIELDS(PXDB_FIELD_MEMBER)
    bool hasUcs_ = false;
    PxGePoint3d ucsOrigin_;
    // Only two axes are stored; the third is their cross product, (0, 0, 1) for these defaults.
    // hasUcs_ starts false, so the defaults alone do not mean that the record has a UCS.
    PxGeVector3d ucsXAxis_{1.0, 0.0, 0.0};
    PxGeVector3d ucsYAxis_{0.0, 1.0, 0.0};
    // Stored beside the axes, not computed from them, so code that changes one must keep the other
    // in step.
    PxDb::OrthographicView ucsOrthoView_ = PxDb::kNonOrthoView;
};
