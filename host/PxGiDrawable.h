// Anything the host can draw: entities, and any object a caller hands to a world or
// viewport draw.
#pragma once

#include "PxRxObject.h"

#include <cstdint>

class PxGiDrawableTraits;
class PxGiViewportDraw;
class PxGiWorldDraw;

class PxGiDrawable : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxGiDrawable)

    // Flags answered by setAttributes.
    enum SetAttributesFlags : std::uint32_t {
        kDrawableNone = 0,
        // Nothing is drawn: the drawable is switched off (hidden, frozen layer ...).
        kDrawableIsInvisible = 1,
        // The drawable draws further drawables through the geometry's draw call.
        kDrawableIsCompoundObject = 2,
    };

    // Sets the drawable's own properties (colour, layer, linetype ...) as the traits with
    // which its geometry starts; answers SetAttributesFlags. By default it sets nothing.
    virtual std::uint32_t setAttributes(PxGiDrawableTraits* traits);
    // Draws what does not depend on the view. True when that is the whole drawing, false
    // when the drawable also needs a viewport draw for each view. By default it draws nothing
    // and answers true.
    virtual bool worldDraw(PxGiWorldDraw* worldDraw);
    // Draws what depends on the view; by default nothing.
    virtual void viewportDraw(PxGiViewportDraw* viewportDraw);
};
