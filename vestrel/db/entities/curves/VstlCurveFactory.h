// Pieces shared by the curve classes: making entities from geometry, and the filing of a
// curve class's field table.
#pragma once

#include "PxDbCurve.h"
#include "db/entities/other/VstlEntityFiling.h"

#include <memory>
#include <vector>

class PxGeNurbCurve3d;

// A new spline entity with the curve's definition.
PxDbSpline* vstlNewSpline(const PxGeNurbCurve3d& curve);

// Straight segments through the points, each piece with parameters from i to i + 1, closed back
// to the first point when asked. Points repeated in a row give no piece; pieceSegments, when
// given, receives the segment (the index of the start vertex) of each piece.
std::unique_ptr<PxGeCurve3d> vstlLineChain(std::vector<PxGePoint3d> points, bool closed,
                                           std::vector<int>* pieceSegments = nullptr);
// Parameters of a line chain with vertex i at i, whatever repeats: to and from the chain's own
// parameters, given the segment of each piece and the number of segments.
double vstlChainToGeParam(const std::vector<int>& pieceSegments, int segments, double param);
double vstlChainFromGeParam(const std::vector<int>& pieceSegments, int segments, double geParam);
// The clamped uniform B-spline of the degree with the points as control points (the degree
// is lowered for too few points).
std::unique_ptr<PxGeCurve3d> vstlControlSpline(std::vector<PxGePoint3d> points, int degree,
                                               bool closed);

// Hands the lightweight polyline's segment drawing to the graphics recorder.
void vstlRegisterPlineDrawer();

// The angle of an in-plane direction from the arbitrary-axis X direction of the normal, in
// [0, 2 pi).
double vstlEcsAngle(const PxGeVector3d& normal, const PxGeVector3d& direction);
// The unit normal of a plane after the transform, for any affine transform that keeps the
// plane a plane: the image of the plane's in-plane axes (the columns X and Y of planeToWorld)
// crossed, turned over when the transform mirrors so that it is the image of the normal under
// a similarity. Zero when the transform flattens the plane.
PxGeVector3d vstlTransformedPlaneNormal(const PxGeMatrix3d& planeToWorld,
                                        const PxGeMatrix3d& transform);
// An angle brought into [0, 2 pi).
double vstlNormalizedAngle(double angle);

// Defines the four filing members of a curve class from its field table: DWG through the
// table, DXF after the class's subclass marker.
#define VSTL_CURVE_TABLE_FILING(CLASS, FIELDS)                                                     \
    Vstl::ErrorStatus CLASS::dwgOutFields(PxDbDwgFiler* filer) const {                             \
        PxDbCurve::dwgOutFields(filer);                                                            \
        FIELDS(VSTL_ENTITY_DWG_OUT)                                                                \
        return filer->filerStatus();                                                               \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dwgInFields(PxDbDwgFiler* filer) {                                    \
        PxDbCurve::dwgInFields(filer);                                                             \
        FIELDS(VSTL_ENTITY_DWG_IN)                                                                 \
        return filer->filerStatus();                                                               \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dxfOutFields(PxDbDxfFiler* filer) const {                             \
        PxDbCurve::dxfOutFields(filer);                                                            \
        filer->writeSubclassMarker(#CLASS);                                                        \
        FIELDS(VSTL_ENTITY_DXF_OUT)                                                                \
        return filer->filerStatus();                                                               \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dxfInFields(PxDbDxfFiler* filer) {                                    \
        if (Vstl::ErrorStatus es = PxDbCurve::dxfInFields(filer); es != Vstl::eOk)                 \
            return es;                                                                             \
        return vstlDxfReadSubclass(filer, #CLASS, [this](const PxResBuf& item) {                   \
            FIELDS(VSTL_ENTITY_DXF_IN)                                                             \
            return false;                                                                          \
        });                                                                                        \
    }
