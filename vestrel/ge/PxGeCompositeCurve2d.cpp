/*
 * Gives the 2D chain its behaviour by holding a 3D composite in composite_ and handing each query
 * to it, with pieces turned into 3D on the way in and back into 2D on the way out.
 */
#include "PxGeCompositeCurve2d.h"

PxGeCompositeCurve2d::PxGeCompositeCurve2d() = default;

// The pieces are copied in the order given, without the joint test that appendCurve applies, and
// no pointer may be null.
PxGeCompositeCurve2d::PxGeCompositeCurve2d(const PxGeCurve2dPtrArray& curves) {
    PxGeCurve3dPtrArray pieces;
    for (const auto& c : curves)
        pieces.push_back(c->curve3d().copyCurve());
    composite_ = PxGeCompositeCurve3d(std::move(pieces));
}

PxGeCompositeCurve2d::PxGeCompositeCurve2d(const PxGeCompositeCurve3d& inXYPlane)
    : composite_(inXYPlane) {}

bool PxGeCompositeCurve2d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kCompositeCrv2d || PxGeCurve2d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity2d> PxGeCompositeCurve2d::copy() const {
    return std::make_unique<PxGeCompositeCurve2d>(*this);
}

// Null when fromCurve3d has no 2D class for the piece's type.
std::unique_ptr<PxGeCurve2d> PxGeCompositeCurve2d::curveAt(int i) const {
    return fromCurve3d(composite_.curveAt(i));
}

bool PxGeCompositeCurve2d::appendCurve(const PxGeCurve2d& curve, const PxGeTol& tol) {
    return composite_.appendCurve(curve.curve3d(), tol);
}

double PxGeCompositeCurve2d::globalToLocalParam(double param, int& index) const {
    return composite_.globalToLocalParam(param, index);
}

double PxGeCompositeCurve2d::localToGlobalParam(double param, int index) const {
    return composite_.localToGlobalParam(param, index);
}
