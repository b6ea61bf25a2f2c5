// Per-vertex properties of a mesh or shell: optional normals and colours, one per vertex,
// and the orientation of the faces' vertex order.
#pragma once

#include "PxCmEntityColor.h"
#include "PxGeVector3d.h"
#include "PxGi.h"

class PxGiVertexData {
public:
    void setNormals(const PxGeVector3d* normals) { normals_ = normals; }
    void setTrueColors(const PxCmEntityColor* colors) { trueColors_ = colors; }
    void setOrientationFlag(PxGiOrientationType orientation) { orientation_ = orientation; }

    const PxGeVector3d* normals() const { return normals_; }
    const PxCmEntityColor* trueColors() const { return trueColors_; }
    PxGiOrientationType orientationFlag() const { return orientation_; }

private:
    const PxGeVector3d* normals_ = nullptr;
    const PxCmEntityColor* trueColors_ = nullptr;
    PxGiOrientationType orientation_ = kPxGiNoOrientation;
};
