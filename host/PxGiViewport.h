// A view in which a viewport draw happens. Eye coordinates: the camera target at the origin,
// the view direction (from the target to the camera) along +Z, the up vector along +Y.
#pragma once

#include "PxGeMatrix3d.h"
#include "PxGePoint2d.h"
#include "PxRxObject.h"

#include <cstdint>

class PxGiViewport : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxGiViewport)

    virtual void getModelToEyeTransform(PxGeMatrix3d& modelToEye) const = 0;
    virtual void getEyeToModelTransform(PxGeMatrix3d& eyeToModel) const = 0;
    virtual void getWorldToEyeTransform(PxGeMatrix3d& worldToEye) const = 0;
    virtual void getEyeToWorldTransform(PxGeMatrix3d& eyeToWorld) const = 0;
    virtual bool isPerspective() const = 0;
    // False when the view does not clip; the values are eye Z coordinates.
    virtual bool getFrontAndBackClipValues(bool& clipFront, bool& clipBack, double& front,
                                           double& back) const = 0;
    virtual PxGePoint3d getCameraLocation() const = 0;
    virtual PxGePoint3d getCameraTarget() const = 0;
    virtual PxGeVector3d getCameraUpVector() const = 0;
    // From the target towards the camera, unit length.
    virtual PxGeVector3d viewDir() const = 0;
    virtual std::uintptr_t viewportId() const = 0;
    // Drawing units per display pixel at the target.
    virtual double pixelSize() const = 0;
    // The view's corners in display coordinates (pixels); the target is at their middle.
    virtual void getViewportDcCorners(PxGePoint2d& lowerLeft, PxGePoint2d& upperRight) const = 0;
};
