// Per-edge properties of a mesh or shell. Every array is optional (null) and, when given,
// has one entry per edge. Mesh edges are numbered row by row along the rows first
// (rows * (columns - 1) edges), then column by column ((rows - 1) * columns edges); shell
// edges follow the face list, each face's edges in order from its first vertex.
#pragma once

#include "PxCmEntityColor.h"
#include "PxDbObjectId.h"
#include "PxGi.h"

#include <cstdint>

class PxGiEdgeData {
public:
    void setColors(const std::uint16_t* colors) { colors_ = colors; }
    void setTrueColors(const PxCmEntityColor* colors) { trueColors_ = colors; }
    void setLayers(const PxDbObjectId* layers) { layers_ = layers; }
    void setLineTypes(const PxDbObjectId* linetypes) { linetypes_ = linetypes; }
    void setSelectionMarkers(const std::intptr_t* markers) { markers_ = markers; }
    void setVisibility(const std::uint8_t* visibility) { visibility_ = visibility; }

    const std::uint16_t* colors() const { return colors_; }
    const PxCmEntityColor* trueColors() const { return trueColors_; }
    const PxDbObjectId* layerIds() const { return layers_; }
    const PxDbObjectId* linetypeIds() const { return linetypes_; }
    const std::intptr_t* selectionMarkers() const { return markers_; }
    // PxGiVisibility values.
    const std::uint8_t* visibility() const { return visibility_; }

private:
    const std::uint16_t* colors_ = nullptr;
    const PxCmEntityColor* trueColors_ = nullptr;
    const PxDbObjectId* layers_ = nullptr;
    const PxDbObjectId* linetypes_ = nullptr;
    const std::intptr_t* markers_ = nullptr;
    const std::uint8_t* visibility_ = nullptr;
};
