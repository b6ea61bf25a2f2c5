#include "PxDb3dSolid.h"

#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlEntityEdges.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

#include <cmath>

PXRX_DXF_DEFINE_MEMBERS(PxDb3dSolid, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "3DSOLID", nullptr)

namespace {

// The six faces of a box by corner index, each counter-clockwise seen from outside.
constexpr std::int32_t kBoxFaces[] = {4, 0, 2, 3, 1, 4, 4, 5, 7, 6, 4, 0, 1, 5, 4,
                                      4, 2, 6, 7, 3, 4, 0, 4, 6, 2, 4, 1, 3, 7, 5};

} // namespace

Vstl::ErrorStatus PxDb3dSolid::createBox(double xLen, double yLen, double zLen) {
    // Written as !(x > 0) so that a NaN length is refused along with zero and negative ones.
    if (!(xLen > 0.0) || !(yLen > 0.0) || !(zLen > 0.0))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    lengths_[0] = xLen;
    lengths_[1] = yLen;
    lengths_[2] = zLen;
    // The new box is centred on the world origin with its edges along the axes; any earlier
    // placement is dropped.
    placement_ = PxGeMatrix3d::kIdentity;
    hasBox_ = true;
    recordGraphicsModified();
    return Vstl::eOk;
}

// Bits 0, 1 and 2 of the index choose the positive side in x, y and z, so corner 5 (101 in binary)
// is at +x, -y, +z before placement. kBoxFaces relies on this numbering.
std::array<PxGePoint3d, 8> PxDb3dSolid::corners() const {
    std::array<PxGePoint3d, 8> result;
    for (std::size_t i = 0; i < result.size(); ++i) {
        PxGePoint3d corner((i & 1 ? 0.5 : -0.5) * lengths_[0], (i & 2 ? 0.5 : -0.5) * lengths_[1],
                           (i & 4 ? 0.5 : -0.5) * lengths_[2]);
        result[i] = corner.transformBy(placement_);
    }
    return result;
}

Vstl::ErrorStatus PxDb3dSolid::getArea(double& area) const {
    if (!hasBox_)
        return Vstl::eNotApplicable;
    // Areas grow with the square of the scale: a 1 x 2 x 3 box has area 22, and 88 once scaled by
    // 2.
    const double s = placement_.scale();
    const double a = lengths_[0], b = lengths_[1], c = lengths_[2];
    area = 2.0 * (a * b + b * c + c * a) * s * s;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb3dSolid::getMassProp(double& volume, PxGePoint3d& centroid,
                                           double momInertia[3], double prodInertia[3],
                                           double prinMoments[3], PxGeVector3d prinAxes[3],
                                           double radiiGyration[3], PxDbExtents& extents) const {
    if (!hasBox_)
        return Vstl::eNotApplicable;
    const double s = placement_.scale();
    const double a = lengths_[0] * s, b = lengths_[1] * s, c = lengths_[2] * s;
    // For edges 2, 3 and 4 the volume is 24 and the principal moments come to 50, 40 and 26, with
    // the density taken as 1.
    volume = a * b * c;
    centroid = placement_ * PxGePoint3d::kOrigin;
    // About the centroid, along the box's own edges.
    prinMoments[0] = volume * (b * b + c * c) / 12.0;
    prinMoments[1] = volume * (a * a + c * c) / 12.0;
    prinMoments[2] = volume * (a * a + b * b) / 12.0;
    PxGePoint3d origin;
    placement_.getCoordSystem(origin, prinAxes[0], prinAxes[1], prinAxes[2]);
    // The matrix's axes carry its scale, which the lengths above already include, so they are cut
    // to unit length before serving as a rotation.
    for (int i = 0; i < 3; ++i)
        prinAxes[i].normalize();
    // The centroidal tensor R diag(P) R^T, moved to the world origin (parallel axes).
    double tensor[3][3];
    const double c3[3] = {centroid.x, centroid.y, centroid.z};
    const double cc = c3[0] * c3[0] + c3[1] * c3[1] + c3[2] * c3[2];
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
                sum += prinAxes[k][row] * prinMoments[k] * prinAxes[k][col];
            // Moving an unrotated 2 x 3 x 4 box so that its centre is at (10, 0, 0) adds 24 * 100
            // = 2400 to the y and z moments and nothing to the x moment.
            tensor[row][col] = sum + volume * ((row == col ? cc : 0.0) - c3[row] * c3[col]);
        }
    }
    for (int i = 0; i < 3; ++i) {
        momInertia[i] = tensor[i][i];
        radiiGyration[i] = std::sqrt(momInertia[i] / volume);
    }
    // Off the diagonal the tensor holds negated products of inertia, so the sign is turned back;
    // the order is xy, yz, zx.
    prodInertia[0] = -tensor[0][1];
    prodInertia[1] = -tensor[1][2];
    prodInertia[2] = -tensor[2][0];
    return getGeomExtents(extents);
}

bool PxDb3dSolid::worldDraw(PxGiWorldDraw* worldDraw) {
    if (!hasBox_)
        return true;
    const std::array<PxGePoint3d, 8> points = corners();
    // Each face in kBoxFaces is a corner count of 4 followed by its indices, so the length passed
    // is that of the whole list, 30, not the number of faces.
    return !worldDraw->geometry().shell(static_cast<std::uint32_t>(points.size()), points.data(),
                                        static_cast<std::uint32_t>(std::size(kBoxFaces)),
                                        kBoxFaces);
}

Vstl::ErrorStatus PxDb3dSolid::getGeomExtents(PxDbExtents& extents) const {
    if (!hasBox_)
        return Vstl::eInvalidExtents;
    const std::array<PxGePoint3d, 8> points = corners();
    extents = vstlPointsExtents({points.begin(), points.end()});
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb3dSolid::transformBy(const PxGeMatrix3d& transform) {
    if (Vstl::ErrorStatus es = vstlCheckUniform(transform); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Multiplying on the left applies the transform in world space, after what the placement
    // already does.
    placement_ = transform * placement_;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb3dSolid::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                             PxIntArray&) const {
    if (hasBox_)
        gripPoints.append(placement_ * PxGePoint3d::kOrigin);
    return Vstl::eOk;
}

// The only grip is the centre, index 0. The indices are all checked before the move, and a
// repeated 0 still moves the box once. An empty list succeeds without a change, even when there is
// no box.
Vstl::ErrorStatus PxDb3dSolid::moveGripPointsAt(const PxIntArray& indices,
                                                const PxGeVector3d& offset) {
    for (int i = 0; i < indices.length(); ++i) {
        if (!hasBox_ || indices[i] != 0)
            return Vstl::eInvalidIndex;
    }
    return indices.isEmpty() ? Vstl::eOk : transformBy(PxGeMatrix3d::translation(offset));
}

Vstl::ErrorStatus PxDb3dSolid::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t,
                                              const PxGePoint3d&, const PxGePoint3d&,
                                              const PxGeMatrix3d&, PxGePoint3dArray& snapPoints,
                                              PxIntArray&) const {
    if (hasBox_ && mode == PxDb::kOsModeEnd) {
        for (const PxGePoint3d& corner : corners())
            snapPoints.append(corner);
    }
    return Vstl::eOk;
}

void PxDb3dSolid::list() const {
    PxDbEntity::list();
    double area = 0.0;
    if (getArea(area) == Vstl::eOk)
        pxutPrintf("\n  Box %s x %s x %s  Area %s", vstlListDistance(lengths_[0]).c_str(),
                   vstlListDistance(lengths_[1]).c_str(), vstlListDistance(lengths_[2]).c_str(),
                   vstlListNumber(area).c_str());
    else
        pxutPrintf("\n  Empty solid");
}

Vstl::ErrorStatus PxDb3dSolid::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    // dwgInFields() takes the values in this same order, so both must change together. The
    // matrix's fourth row is not written.
    filer->writeBool(hasBox_);
    for (double length : lengths_)
        filer->writeDouble(length);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col)
            filer->writeDouble(placement_(row, col));
    }
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDb3dSolid::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    filer->readBool(&hasBox_);
    for (double& length : lengths_)
        filer->readDouble(&length);
    // Supplies the fourth row, which the filer does not hold.
    placement_ = PxGeMatrix3d::kIdentity;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col)
            filer->readDouble(&placement_(row, col));
    }
    // An empty solid may carry any lengths, so only a box is checked. The failure is put on the
    // filer, whose status is also the return value.
    if (filer->filerStatus() == Vstl::eOk && hasBox_ &&
        (!(lengths_[0] > 0.0) || !(lengths_[1] > 0.0) || !(lengths_[2] > 0.0) ||
         !placement_.isUniScaledOrtho()))
        filer->setFilerStatus(Vstl::eInvalidInput);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDb3dSolid::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDb3dSolid");
    filer->writeBool(290, hasBox_);
    for (int i = 0; i < 3; ++i)
        filer->writeDouble(40 + i, lengths_[i]);
    // The placement as its origin and its three axes.
    PxGePoint3d origin;
    PxGeVector3d axes[3];
    placement_.getCoordSystem(origin, axes[0], axes[1], axes[2]);
    filer->writePoint3d(10, origin);
    for (int i = 0; i < 3; ++i)
        filer->writeVector3d(11 + i, axes[i]);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDb3dSolid::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    PxGePoint3d origin;
    // Starting from the world axes lets an axis that is missing from the input keep its default
    // direction.
    PxGeVector3d axes[3] = {PxGeVector3d::kXAxis, PxGeVector3d::kYAxis, PxGeVector3d::kZAxis};
    Vstl::ErrorStatus status = vstlDxfReadSubclass(filer, "PxDb3dSolid", [&](const PxResBuf& item) {
        if (item.restype == 290)
            return vstlDxfIn(item, hasBox_);
        if (item.restype >= 40 && item.restype <= 42)
            return vstlDxfIn(item, lengths_[item.restype - 40]);
        if (item.restype == 10)
            return vstlDxfIn(item, origin);
        if (item.restype >= 11 && item.restype <= 13)
            return vstlDxfIn(item, axes[item.restype - 11]);
        return false;
    });
    if (status != Vstl::eOk)
        return status;
    // Built once all items are read, as the origin and the axes arrive separately.
    placement_.setCoordSystem(origin, axes[0], axes[1], axes[2]);
    if (hasBox_ && (!(lengths_[0] > 0.0) || !(lengths_[1] > 0.0) || !(lengths_[2] > 0.0) ||
                    !placement_.isUniScaledOrtho()))
        return Vstl::eInvalidInput;
    return Vstl::eOk;
}

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDb3dSolid)
