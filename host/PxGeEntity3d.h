// Root of the 3D geometric entities: kind tests, copying and transformation.
#pragma once

#include "PxGe.h"
#include "PxGeMatrix3d.h"

#include <memory>

class PxGePlane;

class PxGeEntity3d {
public:
    virtual ~PxGeEntity3d() = default;

    virtual PxGe::EntityId type() const = 0;
    // True for the entity's own kind and every kind it derives from.
    virtual bool isKindOf(PxGe::EntityId kind) const;
    virtual std::unique_ptr<PxGeEntity3d> copy() const = 0;
    // Same kind and same geometry within the tolerance.
    virtual bool isEqualTo(const PxGeEntity3d& other,
                           const PxGeTol& tol = PxGeContext::gTol) const = 0;
    // A transformation the entity's kind cannot take (say a non-uniform scale of an arc)
    // leaves it unchanged and returns false.
    virtual bool transformBy(const PxGeMatrix3d& m) = 0;
    virtual bool isOn(const PxGePoint3d& point, const PxGeTol& tol = PxGeContext::gTol) const = 0;

    bool translateBy(const PxGeVector3d& v);
    bool rotateBy(double angle, const PxGeVector3d& axis,
                  const PxGePoint3d& center = PxGePoint3d::kOrigin);
    bool mirror(const PxGePlane& plane);
    bool scaleBy(double factor, const PxGePoint3d& center = PxGePoint3d::kOrigin);

protected:
    PxGeEntity3d() = default;
    PxGeEntity3d(const PxGeEntity3d&) = default;
    PxGeEntity3d& operator=(const PxGeEntity3d&) = default;
};
