// The host's recording world draw: it draws drawables into a display list, as the host
// draws them for extents, picking and export. Each drawable gets its attributes set, then its
// world draw; when that answers false, its viewport draw follows in the settings' view.
// Nested drawables (geometry's draw) are drawn the same way under the current transform, with
// by-block traits resolved to the enclosing drawable's.
#pragma once

#include "PxGiWorldDraw.h"
#include "gi/VstlDrawSettings.h"
#include "gi/VstlRecordingContext.h"
#include "gi/VstlRecordingGeometry.h"
#include "gi/VstlRecordingTraits.h"
#include "gi/VstlRecordingViewportDraw.h"

#include <vector>

class VstlRecordingWorldDraw : public PxGiWorldDraw, public VstlDrawOwner {
public:
    explicit VstlRecordingWorldDraw(VstlDisplayList& list, const VstlDrawSettings& settings = {});

    // Draws the drawable into the list; false when the drawing was aborted.
    bool draw(PxGiDrawable& drawable);
    // Records into another list from now on.
    void setDisplayList(VstlDisplayList& list);
    // Set by the host when the user interrupts; drawables see it through regenAbort.
    void setRegenAbort(bool abort) { abort_ = abort; }

    PxGiRegenType regenType() const override { return settings_.regenType; }
    bool regenAbort() const override { return abort_; }
    PxGiSubEntityTraits& subEntityTraits() const override { return traits_; }
    PxGiGeometry* rawGeometry() const override { return &geometry_; }
    bool isDragging() const override { return settings_.dragging; }
    double deviation(PxGiDeviationType deviationType,
                     const PxGePoint3d& samplePoint) const override;
    std::uint32_t numberOfIsolines() const override { return settings_.isolines; }
    PxGiContext* context() override { return &context_; }
    PxGiDrawable* parentDrawable() const override;
    PxGiWorldGeometry& geometry() const override { return geometry_; }

    const VstlDrawSettings& settings() const { return settings_; }
    VstlRecordingViewportDraw& viewportDraw() { return viewportDraw_; }

    bool drawNested(PxGiDrawable* drawable) override;
    bool aborted() const override { return abort_; }

private:
    // Draws one drawable placed by the transform; true when drawing is to stop.
    bool drawOne(PxGiDrawable& drawable, const PxGeMatrix3d& modelToWorld);
    // Its attributes, world draw and, when asked for, viewport draw.
    void drawLevel(PxGiDrawable& drawable, const PxGeMatrix3d& modelToWorld);

    VstlDrawSettings settings_;
    bool abort_ = false;
    mutable VstlRecordingTraits traits_;
    // The clip regions pushed, shared by both geometries.
    VstlClipStack clips_;
    VstlRecordingContext context_;
    mutable VstlRecordingWorldGeometry geometry_;
    VstlRecordingViewportDraw viewportDraw_;
    // The drawables being drawn, outermost first.
    std::vector<PxGiDrawable*> drawables_;
    // Whether each level draws through the viewport geometry.
    std::vector<bool> inViewport_;
};
