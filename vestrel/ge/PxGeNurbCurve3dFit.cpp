// Interpolation and fitting of NURBS curves.
#include "PxGeNurbCurve3d.h"

#include "GeBSpline.h"

#include <algorithm>
#include <cmath>

namespace {

// A square matrix that is zero outside a band around its diagonal, stored by rows.
class BandMatrix {
public:
    // Column c of row r is stored at index c - r + halfWidth, which puts the diagonal at index
    // halfWidth. With a half width of 3, entry (5, 4) sits at index 2 of row 5.
    BandMatrix(int n, int halfWidth)
        : n_(n), width_(halfWidth),
          rows_(static_cast<size_t>(n), std::vector<double>(2 * halfWidth + 1, 0.0)) {}
    int size() const { return n_; }
    int halfWidth() const { return width_; }
    // Writable access has no range check, so the caller must keep c within width_ columns of r.
    double& at(int r, int c) {
        return rows_[static_cast<size_t>(r)][static_cast<size_t>(c - r + width_)];
    }
    // Reading outside the band yields zero, so the solver can probe such columns without testing
    // the distance itself. The row must still exist.
    double get(int r, int c) const {
        const int k = c - r + width_;
        return k < 0 || k > 2 * width_ ? 0.0
                                       : rows_[static_cast<size_t>(r)][static_cast<size_t>(k)];
    }

private:
    int n_;
    int width_;
    std::vector<std::vector<double>> rows_;
};

// Solves a * x = b (one right-hand side per coordinate) by Gaussian elimination with partial
// pivoting among the rows the band reaches. The band is wide enough for the fill-in of the
// row exchanges.
bool solveBanded(BandMatrix& a, std::vector<PxGeVector3d>& b, int band) {
    // Both arguments are used as work space: a is reduced in place and b ends up holding the
    // solution. When false is returned, both are left partly reduced.
    const int n = a.size();
    for (int col = 0; col < n; ++col) {
        const int lastRow = std::min(n - 1, col + band);
        int pivot = col;
        for (int r = col + 1; r <= lastRow; ++r)
            if (std::fabs(a.get(r, col)) > std::fabs(a.get(pivot, col)))
                pivot = r;
        // The limit is absolute, so a column counts as singular only when its best pivot is
        // practically zero.
        if (std::fabs(a.get(pivot, col)) < 1e-300)
            return false;
        // A pivot row can come from band rows further down and itself reach band columns to its
        // right. With band 5 and col 2 it may be row 7, which extends to column 12, hence twice
        // the band.
        const int lastCol = std::min(n - 1, col + 2 * band);
        if (pivot != col) {
            // Columns left of col are finished and are not read again, so the exchange can start
            // at col.
            for (int c = col; c <= lastCol; ++c)
                std::swap(a.at(col, c), a.at(pivot, c));
            std::swap(b[static_cast<size_t>(col)], b[static_cast<size_t>(pivot)]);
        }
        for (int r = col + 1; r <= lastRow; ++r) {
            const double factor = a.get(r, col) / a.get(col, col);
            if (factor == 0.0)
                continue;
            for (int c = col; c <= lastCol; ++c)
                a.at(r, c) -= factor * a.get(col, c);
            b[static_cast<size_t>(r)] -= b[static_cast<size_t>(col)] * factor;
        }
    }
    // Back substitution runs upwards because each row needs the unknowns to its right, which b
    // already holds by then. Rows reach 2 * band columns after the exchanges.
    for (int r = n - 1; r >= 0; --r) {
        PxGeVector3d sum = b[static_cast<size_t>(r)];
        for (int c = r + 1; c <= std::min(n - 1, r + 2 * band); ++c)
            sum -= b[static_cast<size_t>(c)] * a.get(r, c);
        b[static_cast<size_t>(r)] = sum / a.get(r, r);
    }
    return true;
}

// Parameters accumulate from 0. For chords of 4 and 9, uniform spacing gives 0, 1, 2, square root
// spacing gives 0, 2, 5 and chord spacing gives 0, 4, 13.
std::vector<double> fitParams(const PxGePoint3dArray& points,
                              PxGe::KnotParameterization knotParam) {
    std::vector<double> params(points.length(), 0.0);
    for (int i = 1; i < points.length(); ++i) {
        const double chord = points[i].distanceTo(points[i - 1]);
        const double step = knotParam == PxGe::kUniform     ? 1.0
                            : knotParam == PxGe::kSqrtChord ? std::sqrt(chord)
                                                            : chord;
        params[i] = params[i - 1] + step;
    }
    return params;
}

} // namespace

// Returns false when fewer than two points remain after dropping repeats. Only the directions of
// the end tangents matter, as they are normalized before interpolateAt uses them as derivatives.
bool PxGeNurbCurve3d::interpolate(const PxGePoint3dArray& fitPoints,
                                  const PxGeVector3d& startTangent, const PxGeVector3d& endTangent,
                                  int degree, PxGe::KnotParameterization knotParam) {
    // A point repeated in a row adds no condition; it is passed through once.
    PxGePoint3dArray points;
    for (const PxGePoint3d& p : fitPoints)
        if (points.isEmpty() || !points.last().isEqualTo(p))
            points.append(p);
    if (points.length() < 2)
        return false;
    std::vector<double> params = fitParams(points, knotParam);
    // The parameter runs over the chord length whatever the spacing, so unit end tangents
    // give a natural speed.
    const double total = fitParams(points, PxGe::kChord).back();
    // Written as a negated comparison so that a NaN length is rejected as well.
    if (!(params.back() > 0.0))
        return false;
    // With chords 4 and 9 and square root spacing, the scale is 13 / 5 = 2.6 and the parameters
    // become 0, 5.2, 13.
    const double scale = total / params.back();
    for (double& t : params)
        t *= scale;
    return interpolateAt(points, params, startTangent.normal(), endTangent.normal(), degree);
}

// Sets up one linear equation per condition and solves for the control points, so that the curve
// passes through points[i] at params[i]. It needs one parameter per point and at least one point.
// A zero end derivative leaves that end free, and the curve's own members are written only after
// the solve succeeds.
bool PxGeNurbCurve3d::interpolateAt(const PxGePoint3dArray& points,
                                    const std::vector<double>& params,
                                    const PxGeVector3d& startDeriv, const PxGeVector3d& endDeriv,
                                    int degree) {
    // Two equal parameters would put two position conditions at the same place and make the system
    // singular.
    for (size_t i = 1; i < params.size(); ++i)
        if (params[i] <= params[i - 1])
            return false;
    const bool hasStart = !startDeriv.isZeroLength();
    const bool hasEnd = !endDeriv.isZeroLength();
    const int n = points.length();
    const int count = n + (hasStart ? 1 : 0) + (hasEnd ? 1 : 0);
    // The number of control points equals the number of conditions, which caps the degree. Two
    // points without tangents give a straight line of degree 1 even if 3 was asked for.
    const int p = std::max(1, std::min(degree, count - 1));
    // Knots by averaging the parameters, each end derivative repeating its end parameter.
    std::vector<double> extended;
    if (hasStart)
        extended.push_back(params.front());
    extended.insert(extended.end(), params.begin(), params.end());
    if (hasEnd)
        extended.push_back(params.back());
    PxGeDoubleArray knots;
    // Repeating each end parameter p + 1 times clamps the curve to its first and last control
    // points.
    for (int i = 0; i <= p; ++i)
        knots.append(params.front());
    // For parameters 0, 1, 2, 3, 4, degree 3 and no tangents, count is 5 and the single inner knot
    // is (1 + 2 + 3) / 3 = 2. That makes nine knots, matching count + p + 1.
    for (int j = 1; j <= count - p - 1; ++j) {
        double sum = 0.0;
        for (int i = j; i < j + p; ++i)
            sum += extended[static_cast<size_t>(i)];
        knots.append(sum / p);
    }
    for (int i = 0; i <= p; ++i)
        knots.append(params.back());
    const PxGeKnotVector knotVector(knots);
    // One row per condition, ordered along the curve so the matrix stays banded.
    const int band = p + 2;
    // Elimination writes up to 2 * band columns right of the diagonal, which this half width
    // covers.
    BandMatrix a(count, 3 * band);
    std::vector<PxGeVector3d> b(static_cast<size_t>(count));
    int row = 0;
    // At u just p + 1 basis functions can be nonzero, so a row fills columns span - p to span.
    // Calls must follow the curve's direction, because each one takes the next row.
    const auto addRow = [&](double u, int derivative, const PxGeVector3d& value) {
        const int span = GeBSpline::findSpan(knotVector, p, count - 1, u);
        const auto basis = GeBSpline::basisDerivatives(knotVector, p, span, u, derivative);
        for (int j = 0; j <= p; ++j)
            a.at(row, span - p + j) =
                basis[static_cast<size_t>(derivative)][static_cast<size_t>(j)];
        b[static_cast<size_t>(row++)] = value;
    };
    for (int i = 0; i < n; ++i) {
        const double u = params[static_cast<size_t>(i)];
        // The end derivative goes before the last point and the start derivative after the first,
        // mirroring the order of the control points they involve. This keeps the nonzero entries
        // close to the diagonal.
        if (i == n - 1 && hasEnd)
            addRow(u, 1, endDeriv);
        addRow(u, 0, points[i].asVector());
        if (i == 0 && hasStart)
            addRow(u, 1, startDeriv);
    }
    if (!solveBanded(a, b, band))
        return false;
    degree_ = p;
    knots_ = knotVector;
    controlPoints_.removeAll();
    weights_.removeAll();
    periodic_ = false;
    for (const PxGeVector3d& v : b)
        controlPoints_.append(PxGePoint3d::kOrigin + v);
    return true;
}

// Samples f, interpolates a cubic through the samples and halves the intervals that miss the
// tolerance, then repeats. The spans must be strictly increasing and not empty, and nullptr means
// an interpolation failed. If the round or sample limit is hit first, the latest curve is returned
// with its error still above the tolerance, so a non-null result does not prove the tolerance was
// met.
std::unique_ptr<PxGeNurbCurve3d>
PxGeNurbCurve3d::fitFunction(const std::function<PxGePoint3d(double)>& f,
                             const std::vector<double>& spans, double tolerance) {
    std::vector<double> params;
    // Each span is cut into quarters without its end, so shared boundaries appear once: span 0 to
    // 1 adds 0, 0.25, 0.5 and 0.75. The very last end is added after the loop.
    for (size_t s = 0; s + 1 < spans.size(); ++s)
        for (int k = 0; k < 4; ++k)
            params.push_back(spans[s] + (spans[s + 1] - spans[s]) * k / 4.0);
    params.push_back(spans.back());
    // Interpolated at the function's own parameters, the fit can be checked point by point.
    auto curve = std::make_unique<PxGeNurbCurve3d>();
    for (int round = 0; round < 16; ++round) {
        PxGePoint3dArray points;
        for (const double t : params)
            points.append(f(t));
        if (!curve->interpolateAt(points, params, PxGeVector3d(), PxGeVector3d(), 3))
            return nullptr;
        std::vector<double> refined;
        double worst = 0.0;
        for (size_t i = 0; i + 1 < params.size(); ++i) {
            refined.push_back(params[i]);
            // The samples themselves are met by construction, so the error is measured halfway
            // between them.
            const double mid = 0.5 * (params[i] + params[i + 1]);
            const double error = curve->evalPoint(mid).distanceTo(f(mid));
            worst = std::max(worst, error);
            if (error > tolerance)
                refined.push_back(mid);
        }
        refined.push_back(params.back());
        if (worst <= tolerance || params.size() > 20000)
            return curve;
        params = refined;
    }
    return curve;
}

std::unique_ptr<PxGeNurbCurve3d>
PxGeNurbCurve3d::fitTo(const PxGeCurve3d& curve, const PxGeInterval& range, const PxGeTol& tol) {
    std::vector<double> spans;
    curve.getSpanParams(range.lowerBound(), range.upperBound(), spans);
    const PxGeBoundBlock3d box = curve.boundBlock(range);
    const double size = box.minPoint().distanceTo(box.maxPoint());
    // The tolerance grows with the curve's extent: a box diagonal of 1e6 gives at least 1e-3.
    const double tolerance = std::max(tol.equalPoint() * 100.0, size * 1e-9);
    return fitFunction([&curve](double t) { return curve.evalPoint(t); }, spans, tolerance);
}

// A positive distance moves to the side of tangent cross unitNormal. A curve running along +X with
// normal +Z is shifted towards -Y.
std::unique_ptr<PxGeNurbCurve3d>
PxGeNurbCurve3d::fitOffset(const PxGeCurve3d& curve, const PxGeInterval& range, double distance,
                           const PxGeVector3d& unitNormal, const PxGeTol& tol) {
    std::vector<double> spans;
    curve.getSpanParams(range.lowerBound(), range.upperBound(), spans);
    const double tolerance = std::max(tol.equalPoint() * 100.0, std::fabs(distance) * 1e-9);
    const auto offsetPoint = [&](double t) {
        PxGeVector3dArray d;
        const PxGePoint3d p = curve.evalPoint(t, 1, d);
        const PxGeVector3d side = d[0].crossProduct(unitNormal);
        // Where the tangent vanishes or runs along the normal there is no side direction, and the
        // point stays on the original curve.
        return side.isZeroLength() ? p : p + side.normal() * distance;
    };
    return fitFunction(offsetPoint, spans, tolerance);
}
