// Per-face properties of a mesh or shell. Every array is optional (null) and, when given,
// has one entry per face: mesh faces row by row, shell faces in face-list order (holes are
// not faces of their own).
#pragma once

#include "PxCmEntityColor.h"
#include "PxDbObjectId.h"
#include "PxGeVector3d.h"
#include "PxGi.h"

#include <cstdint>

class PxGiFaceData {
public:
    void setColors(const std::uint16_t* colors) { colors_ = colors; }
    void setTrueColors(const PxCmEntityColor* colors) { trueColors_ = colors; }
    void setLayers(const PxDbObjectId* layers) { layers_ = layers; }
    void setSelectionMarkers(const std::intptr_t* markers) { markers_ = markers; }
    void setNormals(const PxGeVector3d* normals) { normals_ = normals; }
    void setVisibility(const std::uint8_t* visibility) { visibility_ = visibility; }

    const std::uint16_t* colors() const { return colors_; }
    const PxCmEntityColor* trueColors() const { return trueColors_; }
    const PxDbObjectId* layerIds() const { return layers_; }
    const std::intptr_t* selectionMarkers() const { return markers_; }
    const PxGeVector3d* normals() const { return normals_; }
    // PxGiVisibility values.
    const std::uint8_t* visibility() const { return visibility_; }

private:
    const std::uint16_t* colors_ = nullptr;
    const PxCmEntityColor* trueColors_ = nullptr;
    const PxDbObjectId* layers_ = nullptr;
    const std::intptr_t* markers_ = nullptr;
    const PxGeVector3d* normals_ = nullptr;
    const std::uint8_t* visibility_ = nullptr;
};
