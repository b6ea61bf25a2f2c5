/*
 * The default drawable draws nothing, sets no traits and reports worldDraw as done.
 */
#include "PxGiDrawable.h"

std::uint32_t PxGiDrawable::setAttributes(PxGiDrawableTraits*) {
    return kDrawableNone;
}

bool PxGiDrawable::worldDraw(PxGiWorldDraw*) {
    return true;
}

void PxGiDrawable::viewportDraw(PxGiViewportDraw*) {}
