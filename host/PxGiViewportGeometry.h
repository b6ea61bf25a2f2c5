// The geometry of a viewport draw: the common primitives, and lines and polygons given in
// eye coordinates (PxGiViewport's eye system) or in display coordinates (the view's pixels,
// origin bottom left).
#pragma once

#include "PxGiGeometry.h"

class PxGiViewportGeometry : public PxGiGeometry {
    PXRX_DECLARE_MEMBERS(PxGiViewportGeometry)

    virtual bool polylineEye(std::uint32_t numPoints, const PxGePoint3d* points) = 0;
    virtual bool polygonEye(std::uint32_t numPoints, const PxGePoint3d* points) = 0;
    virtual bool polylineDc(std::uint32_t numPoints, const PxGePoint3d* points) = 0;
    virtual bool polygonDc(std::uint32_t numPoints, const PxGePoint3d* points) = 0;
};
