// A parameter interval, bounded or unbounded on either side.
#pragma once

#include "PxGeContext.h"

class PxGeInterval {
public:
    // An interval unbounded on both sides.
    PxGeInterval() = default;
    PxGeInterval(double lower, double upper, double tol = 1e-12);
    // Bounded on one side only.
    static PxGeInterval boundedBelow(double lower);
    static PxGeInterval boundedAbove(double upper);

    double lowerBound() const { return lower_; }
    double upperBound() const { return upper_; }
    void getBounds(double& lower, double& upper) const;
    double tolerance() const { return tol_; }
    // The middle of a bounded interval, else the finite bound, else 0.
    double element() const;
    double length() const; // -1 when unbounded

    bool isBounded() const { return boundedBelow_ && boundedAbove_; }
    bool isBoundedBelow() const { return boundedBelow_; }
    bool isBoundedAbove() const { return boundedAbove_; }
    bool isUnBounded() const { return !boundedBelow_ && !boundedAbove_; }
    bool isSingleton() const;
    bool contains(double value) const;
    bool contains(const PxGeInterval& other) const;
    bool isEqualTo(const PxGeInterval& other) const;
    bool operator==(const PxGeInterval& other) const { return isEqualTo(other); }
    bool operator!=(const PxGeInterval& other) const { return !isEqualTo(other); }
    // The parameter moved inside the interval.
    double clamp(double value) const;

    PxGeInterval& set(double lower, double upper);
    PxGeInterval& set(bool boundedBelow, double bound);
    PxGeInterval& set(); // unbounded
    PxGeInterval& setLower(double lower);
    PxGeInterval& setUpper(double upper);
    PxGeInterval& setTolerance(double tol);

private:
    double lower_ = 0.0;
    double upper_ = 0.0;
    double tol_ = 1e-12;
    bool boundedBelow_ = false;
    bool boundedAbove_ = false;
};
