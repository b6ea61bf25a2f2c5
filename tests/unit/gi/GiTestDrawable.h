// A drawable for the graphics tests whose attributes, world draw and viewport draw are given
// as functions.
#pragma once

#include "PxGiDrawable.h"
#include "PxGiDrawableTraits.h"
#include "PxGiViewportDraw.h"
#include "PxGiWorldDraw.h"

#include <functional>

class GiTestDrawable : public PxGiDrawable {
public:
    std::function<std::uint32_t(PxGiDrawableTraits*)> attributes;
    // Answers the world draw's result; without one the drawable draws nothing and is done.
    std::function<bool(PxGiWorldDraw*)> world;
    std::function<void(PxGiViewportDraw*)> viewport;

    std::uint32_t setAttributes(PxGiDrawableTraits* traits) override {
        return attributes ? attributes(traits) : kDrawableNone;
    }
    bool worldDraw(PxGiWorldDraw* worldDraw) override { return world ? world(worldDraw) : true; }
    void viewportDraw(PxGiViewportDraw* viewportDraw) override {
        if (viewport)
            viewport(viewportDraw);
    }
};
