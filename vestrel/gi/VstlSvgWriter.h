// Writes display lists as an SVG document: the XY plane seen from above (y up), every
// primitive in its colour and line weight (given in drawing units, so that every viewer and
// converter shows the same width), fills where the fill type asks for them, texts in a
// fixed-pitch font with capitals as high as the text's height. The picture's box is the
// lists' extents with a margin.
#pragma once

#include "PxCmEntityColor.h"
#include "PxStatus.h"
#include "gi/VstlDisplayList.h"

#include <functional>
#include <ostream>
#include <vector>

struct VstlSvgOptions {
    // Width of the picture in pixels; the height follows the drawing's proportions.
    int pixelWidth = 800;
    // Space around the drawing, as a fraction of its larger side.
    double margin = 0.05;
    // Background as 0xRRGGBB. Colour 7 is drawn black on a light background, white on a
    // dark one.
    std::uint32_t background = 0xFFFFFF;
    // The colour and line weight of by-layer geometry; colour 7 and the default line weight
    // when not given.
    std::function<PxCmEntityColor(const PxDbObjectId& layerId)> layerColor;
    std::function<PxDb::LineWeight(const PxDbObjectId& layerId)> layerLineWeight;
    // The weight of default, by-layer (without layerLineWeight) and by-block lines, in
    // hundredths of a millimetre.
    PxDb::LineWeight defaultLineWeight = PxDb::kLnWt025;
};

// eFileAccessErr when the stream fails.
Vstl::ErrorStatus vstlWriteSvg(const std::vector<VstlDisplayList>& lists,
                               const VstlSvgOptions& options, std::ostream& out);
