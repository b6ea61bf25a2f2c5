#include "PxDbSpline.h"

#include "PxDbDxfFiler.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/curves/VstlCurveFactory.h"

#include <cmath>

PXRX_DXF_DEFINE_MEMBERS(PxDbSpline, PxDbCurve, PxDb::kDwgCurrent, 0, 0, "SPLINE", nullptr)

namespace {

// Makes no checks of its own; the caller has to test isValid() on the result before using it.
PxGeNurbCurve3d nurbsFromDefinition(int degree, const PxGePoint3dArray& controlPoints,
                                    const PxGeDoubleArray& knots, const PxGeDoubleArray& weights,
                                    bool periodic) {
    return PxGeNurbCurve3d(degree, PxGeKnotVector(knots), controlPoints, weights, periodic);
}

// A non-rational definition passes whatever the weights hold, since setNurbsData then leaves them
// out. A rational one needs exactly one positive weight per control point.
bool weightsFit(bool rational, const PxGeDoubleArray& weights, int numControlPoints) {
    if (!rational)
        return true;
    if (weights.length() != numControlPoints)
        return false;
    // Written as !(w > 0.0) rather than w <= 0.0 so that a NaN weight is refused too.
    for (int i = 0; i < weights.length(); ++i)
        if (!(weights[i] > 0.0))
            return false;
    return true;
}

} // namespace

// The caller takes ownership of the returned object.
PxDbSpline* vstlNewSpline(const PxGeNurbCurve3d& curve) {
    return new PxDbSpline(curve);
}

PxDbSpline::PxDbSpline() = default;
PxDbSpline::~PxDbSpline() = default;

// Order is degree plus one, so order 4 gives a cubic. The floor of 1 turns an order of 1 or less
// into degree 1 instead of passing on zero or a negative degree.
PxDbSpline::PxDbSpline(const PxGePoint3dArray& fitPoints, int order, double fitTolerance)
    : nurbs_(fitPoints, PxGeVector3d(), PxGeVector3d(), std::max(order - 1, 1), PxGe::kChord,
             fitTolerance) {}

PxDbSpline::PxDbSpline(const PxGePoint3dArray& fitPoints, const PxGeVector3d& startTangent,
                       const PxGeVector3d& endTangent, int order, double fitTolerance)
    : nurbs_(fitPoints, startTangent, endTangent, std::max(order - 1, 1), PxGe::kChord,
             fitTolerance) {}

// A constructor can't return the status of setNurbsData, and refused data leaves nurbs_ default
// constructed. Callers that need to know whether the data was accepted should call setNurbsData on
// an existing spline.
PxDbSpline::PxDbSpline(int degree, bool rational, bool closed, bool periodic,
                       const PxGePoint3dArray& controlPoints, const PxGeDoubleArray& knots,
                       const PxGeDoubleArray& weights, double controlPtTol, double knotTol) {
    setNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlPtTol,
                 knotTol);
}

PxDbSpline::PxDbSpline(const PxGeNurbCurve3d& curve) : nurbs_(curve) {}

int PxDbSpline::degree() const {
    assertReadEnabled();
    return nurbs_.degree();
}

bool PxDbSpline::isRational() const {
    assertReadEnabled();
    return nurbs_.isRational();
}

int PxDbSpline::numControlPoints() const {
    assertReadEnabled();
    return nurbs_.numControlPoints();
}

// The index goes to the kernel curve unchecked, so it must lie in 0 to numControlPoints() - 1.
double PxDbSpline::weightAt(int index) const {
    assertReadEnabled();
    return nurbs_.weightAt(index);
}

Vstl::ErrorStatus PxDbSpline::getControlPointAt(int index, PxGePoint3d& point) const {
    if (index < 0 || index >= nurbs_.numControlPoints())
        return Vstl::eInvalidIndex;
    point = nurbs_.controlPointAt(index);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbSpline::setControlPointAt(int index, const PxGePoint3d& point) {
    if (index < 0 || index >= nurbs_.numControlPoints())
        return Vstl::eInvalidIndex;
    // The index is checked before this call, so a bad one returns without opening an edit.
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    nurbs_.setControlPointAt(index, point);
    return Vstl::eOk;
}

// The two tolerances are not kept per spline: one is the global point tolerance, the other comes
// from the knot vector. Whether the curve is closed is asked of the curve itself, as it is not
// part of the definition data.
Vstl::ErrorStatus PxDbSpline::getNurbsData(int& degree, bool& rational, bool& closed,
                                           bool& periodic, PxGePoint3dArray& controlPoints,
                                           PxGeDoubleArray& knots, PxGeDoubleArray& weights,
                                           double& controlPtTol, double& knotTol) const {
    assertReadEnabled();
    PxGeKnotVector knotVector;
    nurbs_.getDefinitionData(degree, rational, periodic, knotVector, controlPoints, weights);
    knots = knotVector.getArray();
    closed = nurbs_.isClosed();
    // The definition is handed out unwrapped: a curve with plain clamped or unclamped knots.
    periodic = false;
    controlPtTol = PxGeContext::gTol.equalPoint();
    knotTol = knotVector.tolerance();
    return Vstl::eOk;
}

// The closed flag and both tolerances are accepted to match getNurbsData but have no effect, which
// is why they are unnamed.
Vstl::ErrorStatus PxDbSpline::setNurbsData(int degree, bool rational, bool, bool periodic,
                                           const PxGePoint3dArray& controlPoints,
                                           const PxGeDoubleArray& knots,
                                           const PxGeDoubleArray& weights, double, double) {
    if (degree < 1 || controlPoints.length() < 2 ||
        !weightsFit(rational, weights, controlPoints.length()))
        return Vstl::eInvalidInput;
    // With rational false an empty weight array is passed, so weights the caller left in the array
    // can't influence the curve.
    PxGeNurbCurve3d curve = nurbsFromDefinition(degree, controlPoints, knots,
                                                rational ? weights : PxGeDoubleArray(), periodic);
    if (!curve.isValid())
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // Reached only with a valid curve and an open edit; every earlier return leaves nurbs_ alone.
    nurbs_ = curve;
    return Vstl::eOk;
}

bool PxDbSpline::hasFitData() const {
    assertReadEnabled();
    return nurbs_.hasFitData();
}

int PxDbSpline::numFitPoints() const {
    assertReadEnabled();
    return nurbs_.numFitPoints();
}

double PxDbSpline::fitTolerance() const {
    assertReadEnabled();
    return nurbs_.fitTolerance();
}

// The range check is left to the kernel curve, whose false result is reported as a bad index.
Vstl::ErrorStatus PxDbSpline::getFitPointAt(int index, PxGePoint3d& point) const {
    return nurbs_.getFitPointAt(index, point) ? Vstl::eOk : Vstl::eInvalidIndex;
}

// Moving one fit point means fitting the curve again: the whole fit is read out, one point is
// replaced and everything goes back through setFitData. A spline without fit data returns
// eNotApplicable before the index is looked at.
Vstl::ErrorStatus PxDbSpline::setFitPointAt(int index, const PxGePoint3d& point) {
    PxGePoint3dArray points;
    int degree = 0;
    double tolerance = 0.0;
    bool tangentsExist = false;
    PxGeVector3d startTangent;
    PxGeVector3d endTangent;
    PxGe::KnotParameterization knotParam = PxGe::kChord;
    if (getFitData(points, degree, tolerance, tangentsExist, startTangent, endTangent, knotParam) !=
        Vstl::eOk)
        return Vstl::eNotApplicable;
    if (index < 0 || index >= points.length())
        return Vstl::eInvalidIndex;
    points[index] = point;
    // No edit is opened here because setFitData does so itself once the new fit has succeeded.
    return setFitData(points, degree, tolerance, startTangent, endTangent);
}

Vstl::ErrorStatus PxDbSpline::getFitData(PxGePoint3dArray& fitPoints, int& degree,
                                         double& fitTolerance, bool& tangentsExist,
                                         PxGeVector3d& startTangent, PxGeVector3d& endTangent,
                                         PxGe::KnotParameterization& knotParam) const {
    assertReadEnabled();
    // When there is no fit data the output arguments are left untouched.
    if (!nurbs_.hasFitData())
        return Vstl::eNotApplicable;
    nurbs_.getFitData(fitPoints, fitTolerance, tangentsExist, startTangent, endTangent, knotParam);
    degree = nurbs_.degree();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbSpline::setFitData(const PxGePoint3dArray& fitPoints, int degree,
                                         double fitTolerance, const PxGeVector3d& startTangent,
                                         const PxGeVector3d& endTangent) {
    if (degree < 1 || fitTolerance < 0.0)
        return Vstl::eInvalidInput;
    // The fit is tried on a copy, as a failed one must not disturb nurbs_. The copy replaces the
    // original only after the edit has been opened.
    PxGeNurbCurve3d curve = nurbs_;
    if (!curve.setFitData(fitPoints, startTangent, endTangent, degree, PxGe::kChord, fitTolerance))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    nurbs_ = curve;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbSpline::purgeFitData() {
    // The edit is opened whether or not there is fit data to drop.
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    nurbs_.purgeFitData();
    return Vstl::eOk;
}

// Hands out an independent copy owned by the caller, so changing it does not change the entity.
std::unique_ptr<PxGeCurve3d> PxDbSpline::makeGeCurve() const {
    return std::make_unique<PxGeNurbCurve3d>(nurbs_);
}

bool PxDbSpline::setFromGeCurve(const PxGeCurve3d& curve) {
    // The exact type test is what makes the static_cast valid. Other curves must offer a NURBS
    // form through toNurbCurve(); a null result returns false with nurbs_ unchanged.
    if (curve.type() == PxGe::kNurbCurve3d) {
        nurbs_ = static_cast<const PxGeNurbCurve3d&>(curve);
        return true;
    }
    const auto converted = curve.toNurbCurve();
    if (converted == nullptr)
        return false;
    nurbs_ = *converted;
    return true;
}

// Grip i is fit point i or control point i, and moveGripPointsAt depends on that numbering. Points
// are appended, so the numbering holds only for an array that starts empty. The two integer arrays
// are not filled.
Vstl::ErrorStatus PxDbSpline::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                            PxIntArray&) const {
    // The fit points of a fitted spline, else its control points.
    if (nurbs_.hasFitData()) {
        for (int i = 0; i < nurbs_.numFitPoints(); ++i) {
            PxGePoint3d point;
            nurbs_.getFitPointAt(i, point);
            gripPoints.append(point);
        }
        return Vstl::eOk;
    }
    for (int i = 0; i < nurbs_.numControlPoints(); ++i)
        gripPoints.append(nurbs_.controlPointAt(i));
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbSpline::moveGripPointsAt(const PxIntArray& indices,
                                               const PxGeVector3d& offset) {
    PxGePoint3dArray grips;
    PxIntArray modes;
    PxIntArray ids;
    getGripPoints(grips, modes, ids);
    // Offsets are applied to the local copy, so a bad index anywhere in the list returns before
    // the curve is touched. An index listed twice is shifted twice: {2, 2} with an offset of 1 in
    // X moves grip 2 by 2.
    for (int i = 0; i < indices.length(); ++i) {
        if (indices[i] < 0 || indices[i] >= grips.length())
            return Vstl::eInvalidIndex;
        grips[indices[i]] += offset;
    }
    if (!nurbs_.hasFitData()) {
        if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
            return es;
        // Stores the final positions from grips, so a repeated index just writes the same point
        // again.
        for (int i = 0; i < indices.length(); ++i)
            nurbs_.setControlPointAt(indices[i], grips[indices[i]]);
        return Vstl::eOk;
    }
    PxGeVector3d startTangent;
    PxGeVector3d endTangent;
    // Fit points can't be moved singly, so the full set is fitted again with the present degree,
    // tolerance and end tangents. setFitData opens the edit.
    nurbs_.getFitTangents(startTangent, endTangent);
    return setFitData(grips, nurbs_.degree(), nurbs_.fitTolerance(), startTangent, endTangent);
}

void PxDbSpline::listFields() const {
    pxutPrintf("\n  Degree: %d", nurbs_.degree());
    pxutPrintf("\n  Number of control points: %d", nurbs_.numControlPoints());
    for (int i = 0; i < nurbs_.numControlPoints(); ++i) {
        const PxGePoint3d p = nurbs_.controlPointAt(i);
        pxutPrintf("\n  Control Point %s", vstlListPoint(p).c_str());
    }
    if (nurbs_.hasFitData())
        pxutPrintf("\n  Number of fit points: %d", nurbs_.numFitPoints());
}

namespace {

// The spline's persistent form: its definition, then its fit data. A periodic spline keeps the
// one period it was defined with (its distinct control points and their knots).
struct SplineData {
    // The defaults matter to the readers, which start from an empty SplineData and overwrite what
    // the file supplies.
    std::int32_t degree = 3;
    bool periodic = false;
    PxGeDoubleArray knots;
    PxGePoint3dArray controlPoints;
    // May be empty, in which case wrap() leaves it alone and the DXF writer puts out no weight
    // groups.
    PxGeDoubleArray weights;
    PxGePoint3dArray fitPoints;
    PxGeVector3d startTangent;
    PxGeVector3d endTangent;
    double fitTolerance = 0.0;

    explicit SplineData(const PxGeNurbCurve3d& curve) {
        int deg = 0;
        bool rational = false;
        PxGeKnotVector knotVector;
        // The periodic member is filled directly by this call and decides below whether the arrays
        // are folded.
        curve.getDefinitionData(deg, rational, periodic, knotVector, controlPoints, weights);
        degree = deg;
        knots = knotVector.getArray();
        if (periodic)
            wrap();
        if (curve.hasFitData()) {
            bool tangentsExist = false;
            PxGe::KnotParameterization knotParam = PxGe::kChord;
            // Whether tangents exist is not kept; only the two vectors go on to the file.
            curve.getFitData(fitPoints, fitTolerance, tangentsExist, startTangent, endTangent,
                             knotParam);
        }
    }
    SplineData() = default;

    // The unwrapped definition of a periodic curve back to its period: the control points
    // without the degree repeated at the end, the knots of one turn.
    void wrap() {
        // For degree 3 with 10 unwrapped control points and 14 knots, n is 7: knots 3 to 10 are
        // kept, which is 8 values, along with the first 7 control points and weights.
        const int n = controlPoints.length() - degree;
        // The loop below reads up to knots[degree + n], hence the need for degree + n + 1 knots.
        // Arrays too short to fold are kept whole and marked non-periodic, so the flag still
        // describes what is stored.
        if (n < 1 || knots.length() < degree + n + 1) {
            periodic = false;
            return;
        }
        PxGeDoubleArray period;
        for (int i = degree; i <= degree + n; ++i)
            period.append(knots[i]);
        knots = period;
        controlPoints.setLogicalLength(n);
        if (!weights.isEmpty())
            weights.setLogicalLength(n);
    }

    // The curve these make; false when they do not fit together.
    bool make(PxGeNurbCurve3d& curve) const {
        // Built in a local so that the caller's curve is assigned only on success; the readers
        // pass nurbs_ here directly.
        PxGeNurbCurve3d made(degree, PxGeKnotVector(knots), controlPoints, weights, periodic);
        double period = 0.0;
        // Periodicity is compared as well as validity, so data whose flag disagrees with the curve
        // it produces is refused.
        if (!made.isValid() || made.isPeriodic(period) != periodic)
            return false;
        // Zero or one fit point counts as having no fit.
        if (fitPoints.length() >= 2)
            made.setFitData(fitPoints, startTangent, endTangent, degree, PxGe::kChord,
                            fitTolerance);
        curve = made;
        return true;
    }
};

// Writes the count and then the elements, the layout fileInArray expects.
template <typename T> void fileOutArray(PxDbDwgFiler* filer, const PxArray<T>& values) {
    filer->writeInt32(values.length());
    for (int i = 0; i < values.length(); ++i)
        vstlFileOut(filer, values[i]);
}

template <typename T> Vstl::ErrorStatus fileInArray(PxDbDwgFiler* filer, PxArray<T>& values) {
    std::int32_t count = 0;
    // No status test is needed right here: count starts at 0, and both the loop condition and the
    // return value look at the filer.
    filer->readInt32(&count);
    constexpr std::int32_t kMaxCount = 1 << 24;
    // The limit of 1 << 24, or 16,777,216 elements, keeps a damaged count from driving an enormous
    // loop.
    if (count < 0 || count > kMaxCount)
        return Vstl::eInvalidInput;
    values.removeAll();
    // Testing the filer on each pass ends the loop soon after the data runs out, however large the
    // count was.
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Vstl::eOk; ++i) {
        T value{};
        vstlFileIn(filer, value);
        values.append(value);
    }
    return filer->filerStatus();
}

} // namespace

// The order of these writes is the file layout and has to match dwgInFields step for step. The
// periodic flag comes last, so a reader can't interpret the arrays until it has read everything.
Vstl::ErrorStatus PxDbSpline::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbCurve::dwgOutFields(filer);
    const SplineData data(nurbs_);
    filer->writeInt32(data.degree);
    fileOutArray(filer, data.knots);
    fileOutArray(filer, data.controlPoints);
    fileOutArray(filer, data.weights);
    fileOutArray(filer, data.fitPoints);
    filer->writeVector3d(data.startTangent);
    filer->writeVector3d(data.endTangent);
    filer->writeDouble(data.fitTolerance);
    filer->writeBool(data.periodic);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbSpline::dwgInFields(PxDbDwgFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbCurve::dwgInFields(filer); es != Vstl::eOk)
        return es;
    SplineData data;
    filer->readInt32(&data.degree);
    // Elements of a braced list are evaluated from left to right, which keeps the reads in file
    // order; plain function arguments would give no such guarantee. All four arrays are read
    // before the first status is examined.
    for (Vstl::ErrorStatus es :
         {fileInArray(filer, data.knots), fileInArray(filer, data.controlPoints),
          fileInArray(filer, data.weights), fileInArray(filer, data.fitPoints)})
        if (es != Vstl::eOk)
            return es;
    filer->readVector3d(&data.startTangent);
    filer->readVector3d(&data.endTangent);
    filer->readDouble(&data.fitTolerance);
    filer->readBool(&data.periodic);
    // Checked before make() so that a read failure returns the filer's own status rather than
    // eInvalidInput.
    if (filer->filerStatus() != Vstl::eOk)
        return filer->filerStatus();
    return data.make(nurbs_) ? Vstl::eOk : Vstl::eInvalidInput;
}

Vstl::ErrorStatus PxDbSpline::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbCurve::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbSpline");
    // The flags and counts below describe these folded arrays. The periodic bit is taken from
    // data, not from nurbs_, because wrap() may have cleared it.
    const SplineData data(nurbs_);
    // Flags: 1 closed, 2 periodic, 4 rational.
    const std::int16_t flags = static_cast<std::int16_t>(
        (nurbs_.isClosed() ? 1 : 0) | (data.periodic ? 2 : 0) | (nurbs_.isRational() ? 4 : 0));
    // A closed, periodic, non-rational spline gives 1 | 2 = 3.
    filer->writeInt16(70, flags);
    filer->writeInt16(71, static_cast<std::int16_t>(data.degree));
    filer->writeInt16(72, static_cast<std::int16_t>(data.knots.length()));
    filer->writeInt16(73, static_cast<std::int16_t>(data.controlPoints.length()));
    filer->writeInt16(74, static_cast<std::int16_t>(data.fitPoints.length()));
    filer->writeDouble(44, data.fitTolerance);
    // Tangents belong to the fit, so they are left out when there are no fit points.
    if (data.fitPoints.length() > 0) {
        filer->writeVector3d(12, data.startTangent);
        filer->writeVector3d(13, data.endTangent);
    }
    for (int i = 0; i < data.knots.length(); ++i)
        filer->writeDouble(40, data.knots[i]);
    for (int i = 0; i < data.weights.length(); ++i)
        filer->writeDouble(41, data.weights[i]);
    for (int i = 0; i < data.controlPoints.length(); ++i)
        filer->writePoint3d(10, data.controlPoints[i]);
    for (int i = 0; i < data.fitPoints.length(); ++i)
        filer->writePoint3d(11, data.fitPoints[i]);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbSpline::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbCurve::dxfInFields(filer); es != Vstl::eOk)
        return es;
    SplineData data;
    std::int16_t ignored = 0;
    std::int16_t flags = 0;
    // Read as a 16-bit value, the width dxfOutFields writes, and widened into data.degree
    // afterwards.
    std::int16_t degree = 3;
    double value = 0.0;
    PxGePoint3d point;
    const Vstl::ErrorStatus status =
        vstlDxfReadSubclass(filer, "PxDbSpline", [&](const PxResBuf& item) {
            switch (item.restype) {
            case 70:
                return vstlDxfIn(item, flags);
            case 72:
            case 73:
            case 74:
                // The stored counts are not used; the arrays grow with the groups that actually
                // arrive.
                return vstlDxfIn(item, ignored);
            case 71:
                return vstlDxfIn(item, degree);
            case 44:
                return vstlDxfIn(item, data.fitTolerance);
            case 12:
                return vstlDxfIn(item, data.startTangent);
            case 13:
                return vstlDxfIn(item, data.endTangent);
            case 40:
                // append() yields an index, so the comparison turns a successful append into true.
                // The scratch variables value and point are reused from group to group.
                return vstlDxfIn(item, value) && data.knots.append(value) >= 0;
            case 41:
                return vstlDxfIn(item, value) && data.weights.append(value) >= 0;
            case 10:
                return vstlDxfIn(item, point) && data.controlPoints.append(point) >= 0;
            case 11:
                return vstlDxfIn(item, point) && data.fitPoints.append(point) >= 0;
            default:
                return false;
            }
        });
    if (status != Vstl::eOk)
        return status;
    data.degree = degree;
    // Only the periodic bit is used, so flags of 7 and 2 act alike here. Being closed or rational
    // follows from the points and weights.
    data.periodic = (flags & 2) != 0;
    return data.make(nurbs_) ? Vstl::eOk : Vstl::eBadDxfFile;
}
