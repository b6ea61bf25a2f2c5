/*
 * Holds a list of knots and answers questions about repeats, treating values within tol_ as the
 * same knot. Insertion by value and the search for distinct knots take the list to be in ascending
 * order; nothing here sorts it, and isValid is the check for that.
 */
#include "PxGeKnotVector.h"

#include <algorithm>
#include <cmath>

PxGeKnotVector::PxGeKnotVector(const PxGeDoubleArray& knots, double tol)
    : knots_(knots), tol_(tol) {}

int PxGeKnotVector::multiplicityAt(int i) const {
    return multiplicityOf(knots_[i]);
}

int PxGeKnotVector::multiplicityOf(double value) const {
    int count = 0;
    for (const double k : knots_)
        if (std::fabs(k - value) <= tol_)
            ++count;
    return count;
}

// Compares each knot with the last one kept, so 0, 0, 1, 2, 2 gives 0, 1, 2.
void PxGeKnotVector::getDistinctKnots(PxGeDoubleArray& knots) const {
    knots.removeAll();
    for (const double k : knots_)
        if (knots.isEmpty() || k - knots.last() > tol_)
            knots.append(k);
}

int PxGeKnotVector::numIntervals() const {
    PxGeDoubleArray distinct;
    getDistinctKnots(distinct);
    return std::max(distinct.length() - 1, 0);
}

bool PxGeKnotVector::isValid() const {
    return std::is_sorted(knots_.begin(), knots_.end());
}

PxGeKnotVector& PxGeKnotVector::set(const PxGeDoubleArray& knots) {
    knots_ = knots;
    return *this;
}

PxGeKnotVector& PxGeKnotVector::append(double value) {
    knots_.append(value);
    return *this;
}

// upper_bound places the value after any equal knots, which keeps the order.
PxGeKnotVector& PxGeKnotVector::insert(double value) {
    const auto at = std::upper_bound(knots_.begin(), knots_.end(), value);
    return insertAt(static_cast<int>(at - knots_.begin()), value);
}

PxGeKnotVector& PxGeKnotVector::insertAt(int i, double value) {
    knots_.insertAt(i, value);
    return *this;
}

// Mirrors the spacing but keeps the end values: 0, 1, 4 becomes 4, 3, 0, and reversing the array
// restores ascending order as 0, 3, 4.
PxGeKnotVector& PxGeKnotVector::reverse() {
    if (knots_.isEmpty())
        return *this;
    const double sum = knots_.first() + knots_.last();
    for (double& k : knots_)
        k = sum - k;
    knots_.reverse();
    return *this;
}

PxGeKnotVector& PxGeKnotVector::setRange(double lower, double upper) {
    if (knots_.isEmpty() || knots_.last() == knots_.first())
        return *this;
    // Copied because the loop overwrites the first knot. Mapping 0, 1, 4 to 10 through 18 has
    // scale 2 and gives 10, 12, 18.
    const double a = knots_.first();
    const double scale = (upper - lower) / (knots_.last() - a);
    for (double& k : knots_)
        k = lower + (k - a) * scale;
    return *this;
}

PxGeKnotVector& PxGeKnotVector::setTolerance(double tol) {
    tol_ = tol;
    return *this;
}
