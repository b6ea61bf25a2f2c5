// Picking in display lists: is a primitive inside the pick box around a point, as seen along
// a view direction.
#pragma once

#include "gi/VstlDisplayList.h"

#include <cstddef>

struct VstlPick {
    bool hit = false;
    std::size_t primitive = 0;
    // The selection marker of what was hit: the segment's marker for polylines drawn with a
    // base marker, the traits' marker otherwise.
    std::intptr_t marker = 0;
};

// The primitive drawn last whose curve, edges or filled area comes within the aperture of
// the point in the view plane (the pick box reaches aperture to every side).
VstlPick vstlHitTest(const VstlDisplayList& list, const PxGePoint3d& point, double aperture,
                     const PxGeVector3d& viewDirection = PxGeVector3d::kZAxis);
