// Tolerances of the geometry library: points closer than equalPoint are equal, the distance
// growing with the coordinates beyond a magnitude of one (equalPoint times the largest
// coordinate, so that it stays above the rounding of points far from the origin); vectors
// whose difference (or angle, for direction tests) is below equalVector are equal.
#pragma once

class PxGeTol {
public:
    PxGeTol() = default;
    PxGeTol(double equalPoint, double equalVector) : point_(equalPoint), vector_(equalVector) {}

    double equalPoint() const { return point_; }
    double equalVector() const { return vector_; }
    void setEqualPoint(double value) { point_ = value; }
    void setEqualVector(double value) { vector_ = value; }

private:
    double point_ = 1e-10;
    double vector_ = 1e-10;
};
