/*
 * Keeps a parameter range in which either end can be open, plus a tolerance for the containment
 * and equality tests. A flag for each end says whether its number counts, so the tests look at the
 * flag before the bound. The setters return the object itself, which lets calls be chained.
 */
#include "PxGeInterval.h"

#include <algorithm>
#include <cmath>

PxGeInterval::PxGeInterval(double lower, double upper, double tol) : tol_(tol) {
    set(lower, upper);
}

PxGeInterval PxGeInterval::boundedBelow(double lower) {
    return PxGeInterval().setLower(lower);
}

PxGeInterval PxGeInterval::boundedAbove(double upper) {
    return PxGeInterval().setUpper(upper);
}

void PxGeInterval::getBounds(double& lower, double& upper) const {
    lower = lower_;
    upper = upper_;
}

// Picks a representative value: 4 for the range 2 to 6, the one bound of a half-open range, and 0
// when both ends are open.
double PxGeInterval::element() const {
    if (isBounded())
        return 0.5 * (lower_ + upper_);
    if (boundedBelow_)
        return lower_;
    if (boundedAbove_)
        return upper_;
    return 0.0;
}

// The -1 marks an open end and is not a length, so check isBounded before doing arithmetic with
// it.
double PxGeInterval::length() const {
    return isBounded() ? upper_ - lower_ : -1.0;
}

bool PxGeInterval::isSingleton() const {
    return isBounded() && upper_ - lower_ <= tol_;
}

bool PxGeInterval::contains(double value) const {
    if (boundedBelow_ && value < lower_ - tol_)
        return false;
    if (boundedAbove_ && value > upper_ + tol_)
        return false;
    return true;
}

// A bounded side can never contain an open one, whatever number the open side holds.
bool PxGeInterval::contains(const PxGeInterval& other) const {
    if (boundedBelow_ && (!other.boundedBelow_ || other.lower_ < lower_ - tol_))
        return false;
    if (boundedAbove_ && (!other.boundedAbove_ || other.upper_ > upper_ + tol_))
        return false;
    return true;
}

bool PxGeInterval::isEqualTo(const PxGeInterval& other) const {
    if (boundedBelow_ != other.boundedBelow_ || boundedAbove_ != other.boundedAbove_)
        return false;
    if (boundedBelow_ && std::fabs(lower_ - other.lower_) > tol_)
        return false;
    return !boundedAbove_ || std::fabs(upper_ - other.upper_) <= tol_;
}

// Ignores tol_, so a value just outside a bound that contains still accepts is moved onto the
// bound.
double PxGeInterval::clamp(double value) const {
    if (boundedBelow_ && value < lower_)
        return lower_;
    if (boundedAbove_ && value > upper_)
        return upper_;
    return value;
}

PxGeInterval& PxGeInterval::set(double lower, double upper) {
    lower_ = std::min(lower, upper);
    upper_ = std::max(lower, upper);
    boundedBelow_ = boundedAbove_ = true;
    return *this;
}

PxGeInterval& PxGeInterval::set(bool boundedBelow, double bound) {
    boundedBelow_ = boundedBelow;
    boundedAbove_ = !boundedBelow;
    lower_ = upper_ = bound;
    return *this;
}

PxGeInterval& PxGeInterval::set() {
    boundedBelow_ = boundedAbove_ = false;
    lower_ = upper_ = 0.0;
    return *this;
}

// Unlike set, this does not reorder the ends, so the caller must keep lower at or below an
// existing upper bound.
PxGeInterval& PxGeInterval::setLower(double lower) {
    lower_ = lower;
    boundedBelow_ = true;
    return *this;
}

PxGeInterval& PxGeInterval::setUpper(double upper) {
    upper_ = upper;
    boundedAbove_ = true;
    return *this;
}

PxGeInterval& PxGeInterval::setTolerance(double tol) {
    tol_ = tol;
    return *this;
}
