// A non-decreasing sequence of knot values of a spline.
#pragma once

#include "PxGe.h"

class PxGeKnotVector {
public:
    // Knots closer than the tolerance count as one (for multiplicities).
    explicit PxGeKnotVector(double tol = 1e-9) : tol_(tol) {}
    PxGeKnotVector(const PxGeDoubleArray& knots, double tol = 1e-9);

    int length() const { return knots_.length(); }
    bool isEmpty() const { return knots_.isEmpty(); }
    double operator[](int i) const { return knots_[i]; }
    double& operator[](int i) { return knots_[i]; }
    double startParam() const { return knots_.first(); }
    double endParam() const { return knots_.last(); }
    double tolerance() const { return tol_; }
    const PxGeDoubleArray& getArray() const { return knots_; }
    auto begin() const { return knots_.begin(); }
    auto end() const { return knots_.end(); }

    // How often the value of knot i occurs.
    int multiplicityAt(int i) const;
    // How often the value occurs (0 when it is not a knot).
    int multiplicityOf(double value) const;
    // The distinct knot values in order.
    void getDistinctKnots(PxGeDoubleArray& knots) const;
    int numIntervals() const;
    // True when the values never decrease.
    bool isValid() const;

    PxGeKnotVector& set(const PxGeDoubleArray& knots);
    PxGeKnotVector& append(double value);
    // Inserts the value at its sorted place.
    PxGeKnotVector& insert(double value);
    PxGeKnotVector& insertAt(int i, double value);
    // Maps every knot k to start + end - k and reverses the order.
    PxGeKnotVector& reverse();
    // Moves and stretches the knots onto [lower, upper].
    PxGeKnotVector& setRange(double lower, double upper);
    PxGeKnotVector& setTolerance(double tol);

private:
    PxGeDoubleArray knots_;
    double tol_ = 1e-9;
};
