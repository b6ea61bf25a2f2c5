// The context of the host's recording draws.
#pragma once

#include "PxGiContext.h"

class VstlRecordingTraits;
struct VstlClipStack;

class VstlRecordingContext : public PxGiContext {
public:
    VstlRecordingContext(PxDbDatabase* database, const VstlRecordingTraits& traits,
                         const VstlClipStack& clips)
        : database_(database), traits_(traits), clips_(clips) {}

    bool isPsOut() const override { return false; }
    bool isPlotGeneration() const override { return false; }
    PxDbDatabase* database() const override { return database_; }
    bool isBoundaryClipping() const override;
    // The kernel of the recording draws, one for the process.
    PxGiGraphicsKernel& graphicsKernel() const override;
    PxCmEntityColor byBlockColor() const override;
    PxDbObjectId byBlockLinetype() const override;

private:
    PxDbDatabase* database_;
    const VstlRecordingTraits& traits_;
    const VstlClipStack& clips_;
};
