// The colour by-layer geometry takes when it is shown: its layer's (colour 7 when the layer
// cannot be read). SVG export and the windowed view paint with it.
#pragma once

#include "PxCmEntityColor.h"
#include "PxDbObjectId.h"

PxCmEntityColor vstlLayerColor(const PxDbObjectId& layerId);
