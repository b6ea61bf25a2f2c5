// The whole of a planar four-point entity (solid, trace): both classes are this one shape
// under their own names.
#pragma once

#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"
#include "db/entities/other/VstlQuadPoints.h"

// Expands to the constructor and the member functions of CLASS. The class declaration has to
// derive from PxDbEntity, declare these overrides and hold points_ (four points), thickness_ and
// normal_. The constructor fills only the points, so the starting thickness and normal come from
// the declaration. The members are ordinary definitions, not inline ones, so each class is
// expanded in a single source file. Every line of the body but the last ends in a backslash, and
// lines are joined before comments are removed: a double-slash comment inside the body would
// swallow the rest of the macro.
#define VSTL_DEFINE_PLANAR_QUAD(CLASS, DXF_NAME)                                                   \
    PXRX_DXF_DEFINE_MEMBERS(CLASS, PxDbEntity, PxDb::kDwgCurrent, 0, 0, DXF_NAME, nullptr)         \
                                                                                                   \
    CLASS::CLASS(const PxGePoint3d& point0, const PxGePoint3d& point1, const PxGePoint3d& point2,  \
                 const PxGePoint3d& point3)                                                        \
        : points_{point0, point1, point2, point3} {}                                               \
                                                                                                   \
    Vstl::ErrorStatus CLASS::getPointAt(int index, PxGePoint3d& point) const {                     \
        if (index < 0 || index > 3)                                                                \
            return Vstl::eInvalidIndex;                                                            \
        point = points_[static_cast<std::size_t>(index)];                                          \
        return Vstl::eOk;                                                                          \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::setPointAt(int index, const PxGePoint3d& point) {                     \
        if (index < 0 || index > 3)                                                                \
            return Vstl::eInvalidIndex;                                                            \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        points_[static_cast<std::size_t>(index)] = point;                                          \
        recordGraphicsModified();                                                                  \
        return Vstl::eOk;                                                                          \
    }                                                                                              \
    bool CLASS::worldDraw(PxGiWorldDraw* worldDraw) {                                              \
        const std::vector<PxGePoint3d> outline = vstlQuadOutline(points_, kVstlBowTieOrder);       \
        PxGiWorldGeometry& geometry = worldDraw->geometry();                                       \
        if (thickness_ == 0.0)                                                                     \
            return !geometry.polygon(static_cast<std::uint32_t>(outline.size()), outline.data());  \
        std::vector<PxGePoint3d> top;                                                              \
        for (const PxGePoint3d& point : outline)                                                   \
            top.push_back(point + normal_ * thickness_);                                           \
        return !geometry.polygon(static_cast<std::uint32_t>(outline.size()), outline.data()) &&    \
               !geometry.polygon(static_cast<std::uint32_t>(top.size()), top.data());              \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::getGeomExtents(PxDbExtents& extents) const {                          \
        extents = vstlPointsExtents({points_.begin(), points_.end()}, normal_, thickness_);        \
        return Vstl::eOk;                                                                          \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::transformBy(const PxGeMatrix3d& transform) {                          \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        vstlTransformQuad(points_, transform);                                                     \
        vstlTransformNormal(transform, normal_, thickness_);                                       \
        recordGraphicsModified();                                                                  \
        return Vstl::eOk;                                                                          \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&, PxIntArray&) \
        const {                                                                                    \
        vstlQuadGrips(points_, gripPoints);                                                        \
        return Vstl::eOk;                                                                          \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::moveGripPointsAt(const PxIntArray& indices,                           \
                                              const PxGeVector3d& offset) {                        \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        recordGraphicsModified();                                                                  \
        return vstlMoveQuadPoints(points_, indices, offset);                                       \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::getStretchPoints(PxGePoint3dArray& stretchPoints) const {             \
        vstlQuadGrips(points_, stretchPoints);                                                     \
        return Vstl::eOk;                                                                          \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::moveStretchPointsAt(const PxIntArray& indices,                        \
                                                 const PxGeVector3d& offset) {                     \
        return moveGripPointsAt(indices, offset);                                                  \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::getOsnapPoints(                                                       \
        PxDb::OsnapMode mode, std::intptr_t, const PxGePoint3d&, const PxGePoint3d&,               \
        const PxGeMatrix3d&, PxGePoint3dArray& snapPoints, PxIntArray&) const {                    \
        vstlQuadOsnaps(points_, kVstlBowTieOrder, mode, snapPoints);                               \
        return Vstl::eOk;                                                                          \
    }                                                                                              \
    void CLASS::list() const {                                                                     \
        PxDbEntity::list();                                                                        \
        for (std::size_t i = 0; i < points_.size(); ++i)                                           \
            pxutPrintf("\n  point %d  %s", static_cast<int>(i) + 1,                                \
                       vstlListPoint(points_[i]).c_str());                                         \
        if (thickness_ != 0.0)                                                                     \
            pxutPrintf("\n  thickness %s", vstlListDistance(thickness_).c_str());                  \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dwgOutFields(PxDbDwgFiler* filer) const {                             \
        PxDbEntity::dwgOutFields(filer);                                                           \
        vstlDwgOutQuad(filer, points_);                                                            \
        filer->writeDouble(thickness_);                                                            \
        filer->writeVector3d(normal_);                                                             \
        return filer->filerStatus();                                                               \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dwgInFields(PxDbDwgFiler* filer) {                                    \
        PxDbEntity::dwgInFields(filer);                                                            \
        vstlDwgInQuad(filer, points_);                                                             \
        filer->readDouble(&thickness_);                                                            \
        filer->readVector3d(&normal_);                                                             \
        return filer->filerStatus();                                                               \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dxfOutFields(PxDbDxfFiler* filer) const {                             \
        PxDbEntity::dxfOutFields(filer);                                                           \
        filer->writeSubclassMarker(#CLASS);                                                        \
        vstlDxfOutQuad(filer, points_);                                                            \
        filer->writeDouble(39, thickness_);                                                        \
        filer->writeVector3d(210, normal_);                                                        \
        return filer->filerStatus();                                                               \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dxfInFields(PxDbDxfFiler* filer) {                                    \
        if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)                \
            return es;                                                                             \
        return vstlDxfReadSubclass(filer, #CLASS, [this](const PxResBuf& item) {                   \
            if (item.restype == 39)                                                                \
                return vstlDxfIn(item, thickness_);                                                \
            if (item.restype == 210)                                                               \
                return vstlDxfIn(item, normal_);                                                   \
            return vstlDxfInQuadPoint(item, points_);                                              \
        });                                                                                        \
    }
