#include "GeConic.h"

#include "PxGe.h"

#include <algorithm>
#include <cmath>

namespace GeConic {

double normalizeAngle(double angle) {
    double a = std::fmod(angle, PxGe::kTwoPi);
    if (a < 0.0)
        a += PxGe::kTwoPi;
    // Adding a full turn to a tiny negative remainder can round to exactly 2pi, which the
    // half-open range excludes.
    return a >= PxGe::kTwoPi ? 0.0 : a;
}

double angleFrom(double angle, double start) {
    return start + normalizeAngle(angle - start);
}

double sweepEnd(double start, double end) {
    // An end equal to the start stays a zero sweep. From 3pi/2 to pi/2 the end becomes 5pi/2.
    if (end < start)
        end = start + normalizeAngle(end - start);
    return std::min(end, start + PxGe::kTwoPi);
}

void quarterSpans(double from, double to, std::vector<double>& params) {
    // Breaks at the axis ends (the multiples of a quarter turn), where a flat ellipse turns
    // sharply, so that no span straddles one.
    params.assign({from});
    const double eps = 1e-12 * (1.0 + std::fabs(from) + std::fabs(to));
    for (double k = std::floor(from / PxGe::kHalfPi) + 1.0; k * PxGe::kHalfPi < to - eps; k += 1.0)
        if (k * PxGe::kHalfPi > from + eps)
            params.push_back(k * PxGe::kHalfPi);
    params.push_back(to);
}

PxGeBoundBlock3d box(const PxGePoint3d& center, const PxGeVector3d& u, const PxGeVector3d& v,
                     double from, double to) {
    const auto at = [&](double t) { return center + u * std::cos(t) + v * std::sin(t); };
    PxGeBoundBlock3d block(at(from), at(to));
    for (int axis = 0; axis < 3; ++axis) {
        if (u[axis] == 0.0 && v[axis] == 0.0)
            continue;
        // Each coordinate is a shifted cosine, so its extremes lie at this angle and half a turn
        // on; only those within the arc widen the block.
        const double turn = std::atan2(v[axis], u[axis]);
        for (const double t : {turn, turn + PxGe::kPi}) {
            const double inRange = angleFrom(t, from);
            if (inRange <= to)
                block.extend(at(inRange));
        }
    }
    return block;
}

PxGePoint3d evalPoint(const PxGePoint3d& center, const PxGeVector3d& u, const PxGeVector3d& v,
                      double t, int numDeriv, PxGeVector3dArray& derivatives) {
    const double c = std::cos(t);
    const double s = std::sin(t);
    derivatives.removeAll();
    // Derivatives cycle: -sin, -cos, sin, cos.
    for (int k = 1; k <= numDeriv; ++k) {
        switch (k % 4) {
        case 1:
            derivatives.append(u * -s + v * c);
            break;
        case 2:
            derivatives.append(u * -c - v * s);
            break;
        case 3:
            derivatives.append(u * s - v * c);
            break;
        default:
            derivatives.append(u * c + v * s);
            break;
        }
    }
    return center + u * c + v * s;
}

} // namespace GeConic
