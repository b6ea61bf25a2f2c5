/*
 * Answers a drawable's viewport-phase queries by passing them to the owning world draw, so both
 * phases see the same abort flag, traits, context and drawable stack. The geometry and the
 * viewport are this object's own. They depend on each other: the geometry refers to the viewport,
 * whose model transforms come from the geometry's recorder.
 */
#include "gi/VstlRecordingViewportDraw.h"

#include "gi/VstlRecordingWorldDraw.h"

// Reads worldDraw.settings(), so the owner must have built its settings before it builds this
// member.
VstlRecordingViewportDraw::VstlRecordingViewportDraw(VstlRecordingWorldDraw& worldDraw,
                                                     VstlRecordingTraits& traits,
                                                     VstlDisplayList& list)
    : worldDraw_(worldDraw),
      geometry_(worldDraw, traits, list, worldDraw.settings().deviation, viewport_),
      viewport_(worldDraw.settings(), geometry_.recorder()) {}

PxGiRegenType VstlRecordingViewportDraw::regenType() const {
    return worldDraw_.regenType();
}

bool VstlRecordingViewportDraw::regenAbort() const {
    return worldDraw_.regenAbort();
}

PxGiSubEntityTraits& VstlRecordingViewportDraw::subEntityTraits() const {
    return worldDraw_.subEntityTraits();
}

bool VstlRecordingViewportDraw::isDragging() const {
    return worldDraw_.isDragging();
}

double VstlRecordingViewportDraw::deviation(PxGiDeviationType deviationType,
                                            const PxGePoint3d& samplePoint) const {
    return worldDraw_.deviation(deviationType, samplePoint);
}

std::uint32_t VstlRecordingViewportDraw::numberOfIsolines() const {
    return worldDraw_.numberOfIsolines();
}

PxGiContext* VstlRecordingViewportDraw::context() {
    return worldDraw_.context();
}

PxGiDrawable* VstlRecordingViewportDraw::parentDrawable() const {
    return worldDraw_.parentDrawable();
}
