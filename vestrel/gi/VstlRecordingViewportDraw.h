// The viewport draw of the host's recording draws. It shares traits, context and display
// list with the VstlRecordingWorldDraw that owns it.
#pragma once

#include "PxGiViewportDraw.h"
#include "gi/VstlRecordingGeometry.h"
#include "gi/VstlRecordingViewport.h"

class VstlRecordingWorldDraw;

class VstlRecordingViewportDraw : public PxGiViewportDraw {
public:
    VstlRecordingViewportDraw(VstlRecordingWorldDraw& worldDraw, VstlRecordingTraits& traits,
                              VstlDisplayList& list);

    PxGiRegenType regenType() const override;
    bool regenAbort() const override;
    PxGiSubEntityTraits& subEntityTraits() const override;
    PxGiGeometry* rawGeometry() const override { return &geometry_; }
    bool isDragging() const override;
    double deviation(PxGiDeviationType deviationType,
                     const PxGePoint3d& samplePoint) const override;
    std::uint32_t numberOfIsolines() const override;
    PxGiContext* context() override;
    PxGiDrawable* parentDrawable() const override;

    PxGiViewport& viewport() const override { return viewport_; }
    PxGiViewportGeometry& geometry() const override { return geometry_; }
    std::uint32_t sequenceNumber() const override { return 1; }
    // Only the id taken from the draw settings matches.
    bool isValidId(std::uintptr_t viewportId) const override {
        return viewportId == viewport_.viewportId();
    }
    // A default-constructed id, as the view is built from draw settings and not from a database
    // viewport.
    PxDbObjectId viewportObjectId() const override { return PxDbObjectId(); }

    // Lets the owner share its clip stack with this recorder and switch its display list.
    VstlGeometryRecorder& recorder() { return geometry_.recorder(); }

private:
    VstlRecordingWorldDraw& worldDraw_;
    // Must stay declared before viewport_, because members are built in this order and viewport_
    // takes this geometry's recorder. The geometry in turn receives viewport_ before that is
    // built, so its constructor may only keep the reference. Mutable because const accessors hand
    // it out for drawing.
    mutable VstlRecordingViewportGeometry geometry_;
    mutable VstlRecordingViewport viewport_;
};
