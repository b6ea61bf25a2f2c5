// Root of the 2D geometric entities: kind tests, copying and transformation.
#pragma once

#include "PxGe.h"
#include "PxGeMatrix2d.h"

#include <memory>

class PxGeEntity2d {
public:
    virtual ~PxGeEntity2d() = default;

    virtual PxGe::EntityId type() const = 0;
    // True for the entity's own kind and every kind it derives from.
    virtual bool isKindOf(PxGe::EntityId kind) const;
    virtual std::unique_ptr<PxGeEntity2d> copy() const = 0;
    virtual bool isEqualTo(const PxGeEntity2d& other,
                           const PxGeTol& tol = PxGeContext::gTol) const = 0;
    // A transformation the entity's kind cannot take leaves it unchanged and returns false.
    virtual bool transformBy(const PxGeMatrix2d& m) = 0;
    virtual bool isOn(const PxGePoint2d& point, const PxGeTol& tol = PxGeContext::gTol) const = 0;

    bool translateBy(const PxGeVector2d& v);
    bool rotateBy(double angle, const PxGePoint2d& center = PxGePoint2d::kOrigin);
    bool mirror(const PxGeLine2d& line);
    bool scaleBy(double factor, const PxGePoint2d& center = PxGePoint2d::kOrigin);

protected:
    PxGeEntity2d() = default;
    PxGeEntity2d(const PxGeEntity2d&) = default;
    PxGeEntity2d& operator=(const PxGeEntity2d&) = default;
};
