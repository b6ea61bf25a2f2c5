/*
 * Walks a drawable and its nested drawables, recording each through the world geometry and, when
 * its world draw returns false, through the viewport geometry. An outermost drawable starts at the
 * identity, a nested one at the transform current where it was drawn. Both pass through drawOne,
 * which saves traits and clips, and drawLevel, which places the transforms. The drawables_ and
 * inViewport_ stacks grow and shrink together, and an abort still unwinds them.
 */
#include "gi/VstlRecordingWorldDraw.h"

#include "PxGiDrawable.h"

namespace {

// One drawable's level on a transform stack: it starts at the drawable's placement, the
// drawable cannot pop below it, and what the drawable leaves pushed is dropped at the end.
class TransformLevel {
public:
    TransformLevel(VstlGeometryRecorder& recorder, const PxGeMatrix3d& modelToWorld)
        : recorder_(recorder), depth_(recorder.depth()), floor_(recorder.floor()) {
        recorder.pushAbsolute(modelToWorld);
        recorder.setFloor(recorder.depth());
    }
    ~TransformLevel() {
        // The outer floor returns first, because this level's own matrix sits at the floor that
        // keeps it from being popped.
        recorder_.setFloor(floor_);
        while (recorder_.depth() > depth_)
            recorder_.popTransform();
    }
    TransformLevel(const TransformLevel&) = delete;
    TransformLevel& operator=(const TransformLevel&) = delete;

private:
    VstlGeometryRecorder& recorder_;
    std::size_t depth_;
    std::size_t floor_;
};

} // namespace

VstlRecordingWorldDraw::VstlRecordingWorldDraw(VstlDisplayList& list,
                                               const VstlDrawSettings& settings)
    : settings_(settings), context_(settings.database, traits_, clips_),
      geometry_(*this, traits_, list, settings.deviation), viewportDraw_(*this, traits_, list) {
    geometry_.recorder().shareClipStack(clips_);
    viewportDraw_.recorder().shareClipStack(clips_);
}

void VstlRecordingWorldDraw::setDisplayList(VstlDisplayList& list) {
    // Both recorders switch together, or one drawable's two phases would land in different lists.
    geometry_.recorder().setDisplayList(list);
    viewportDraw_.recorder().setDisplayList(list);
}

double VstlRecordingWorldDraw::deviation(PxGiDeviationType, const PxGePoint3d&) const {
    return settings_.deviation;
}

PxGiDrawable* VstlRecordingWorldDraw::parentDrawable() const {
    // The last entry is the drawable being drawn, so its parent is the one before it.
    return drawables_.size() < 2 ? nullptr : drawables_[drawables_.size() - 2];
}

bool VstlRecordingWorldDraw::draw(PxGiDrawable& drawable) {
    if (abort_)
        return false;
    drawOne(drawable, PxGeMatrix3d::kIdentity);
    return !abort_;
}

bool VstlRecordingWorldDraw::drawNested(PxGiDrawable* drawable) {
    // The phase of the drawable now drawing decides whose transform places the nested one.
    const bool viewport = !inViewport_.empty() && inViewport_.back();
    const VstlGeometryRecorder& current =
        viewport ? viewportDraw_.recorder() : geometry_.recorder();
    return drawOne(*drawable, current.modelToWorld());
}

bool VstlRecordingWorldDraw::drawOne(PxGiDrawable& drawable, const PxGeMatrix3d& modelToWorld) {
    if (abort_)
        return true;
    const VstlRecordingTraits::State traits = traits_.save();
    const VstlClipStack outerClips = clips_;
    // Regions already pushed fall below the floor, out of this drawable's reach.
    clips_.floor = clips_.regions.size();
    // Tested before the push below, so the outermost drawable does not count as nested.
    if (!drawables_.empty())
        traits_.beginNested();
    drawables_.push_back(&drawable);
    inViewport_.push_back(false);
    drawLevel(drawable, modelToWorld);
    // Boundaries a drawable left pushed end with it.
    clips_ = outerClips;
    inViewport_.pop_back();
    drawables_.pop_back();
    traits_.restore(traits);
    return abort_;
}

void VstlRecordingWorldDraw::drawLevel(PxGiDrawable& drawable, const PxGeMatrix3d& modelToWorld) {
    const TransformLevel worldLevel(geometry_.recorder(), modelToWorld);
    const std::uint32_t flags = drawable.setAttributes(&traits_);
    // The order matters: an invisible drawable is not asked to draw, and the viewport draw needs a
    // false world draw and no abort. Traits set so far carry over into it.
    if ((flags & PxGiDrawable::kDrawableIsInvisible) != 0 || drawable.worldDraw(this) || abort_)
        return;
    const TransformLevel viewLevel(viewportDraw_.recorder(), modelToWorld);
    inViewport_.back() = true;
    drawable.viewportDraw(&viewportDraw_);
}
