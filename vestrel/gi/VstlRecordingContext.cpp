/*
 * Answers a drawable's questions about the current draw from the traits and clip stack it refers
 * to, so the answers follow changes made while drawing goes on.
 */
#include "gi/VstlRecordingContext.h"

#include "PxGiGraphicsKernel.h"
#include "gi/VstlGeometryRecorder.h"
#include "gi/VstlRecordingTraits.h"

PxGiGraphicsKernel& VstlRecordingContext::graphicsKernel() const {
    static PxGiGraphicsKernel kernel;
    return kernel;
}

PxCmEntityColor VstlRecordingContext::byBlockColor() const {
    return traits_.byBlockColor();
}

PxDbObjectId VstlRecordingContext::byBlockLinetype() const {
    return traits_.byBlockLinetype();
}

bool VstlRecordingContext::isBoundaryClipping() const {
    return !clips_.regions.empty();
}
