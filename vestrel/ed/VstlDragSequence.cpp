/*
 * Keeps at most one drag in progress, in a pointer shared by the whole process, and tells the
 * input context when it begins and ends. A sequence that finds no dragging front end, or another
 * drag already running, stays inactive, so its end and destructor do nothing.
 */
#include "ed/VstlDragSequence.h"

#include "PxEdInput.h"
#include "PxEdInputContext.h"
#include "PxEdInputContextReactor.h"
#include "PxGeVector3d.h"
#include "ed/VstlCommandLine.h"

namespace {

const VstlDragSequence*& currentDrag() {
    static const VstlDragSequence* drag = nullptr;
    return drag;
}

bool frontEndDrags() {
    VstlFrontEnd* frontEnd = vstlCommandLine().frontEnd();
    return frontEnd != nullptr && frontEnd->dragsSelections();
}

} // namespace

VstlDragSequence::VstlDragSequence(const char* prompt, Motion motion, const PxGePoint3d& base,
                                   std::vector<PxDbObjectId> objects)
    : motion_(motion), base_(base), objects_(std::move(objects)) {
    if (!frontEndDrags() || currentDrag() != nullptr)
        return;
    active_ = true;
    currentDrag() = this;
    pxedCurrentInputContext()->notify(
        [&](PxEdInputContextReactor& reactor) { reactor.beginDragSequence(prompt); });
}

VstlDragSequence::~VstlDragSequence() {
    // Picking the base point itself makes the reported displacement zero.
    end(PxEd::kCancel, base_);
}

void VstlDragSequence::end(int returnStatus, const PxGePoint3d& pickPoint) {
    if (!active_)
        return;
    // Cleared before notifying, so the destructor after an explicit end returns early and
    // pxedIsDragging already answers 0 inside the reactors.
    active_ = false;
    currentDrag() = nullptr;
    const PxGeVector3d moved = pickPoint - base_;
    pxedCurrentInputContext()->notify([&](PxEdInputContextReactor& reactor) {
        reactor.endDragSequence(returnStatus, pickPoint, moved);
    });
}

const VstlDragSequence* VstlDragSequence::current() {
    return currentDrag();
}

int pxedIsDragging() {
    return VstlDragSequence::current() != nullptr ? 1 : 0;
}
