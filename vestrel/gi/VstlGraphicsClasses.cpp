/*
 * Sets up and tears down the runtime classes of the drawing interfaces from a single ordered
 * table. Registration walks the table forwards and unregistration walks it backwards, so a parent
 * class is there for as long as its children are. A new interface needs both a macro line and a
 * table row placed after its parent's row.
 */
#include "gi/VstlGraphicsClasses.h"

#include "PxGiCommonDraw.h"
#include "PxGiContext.h"
#include "PxGiDrawable.h"
#include "PxGiDrawableTraits.h"
#include "PxGiGeometry.h"
#include "PxGiGraphicsKernel.h"
#include "PxGiSubEntityTraits.h"
#include "PxGiViewport.h"
#include "PxGiViewportDraw.h"
#include "PxGiViewportGeometry.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"

#include <iterator>

// The second name in each line is the parent, and the table below has to agree with it:
// PxGiDrawableTraits, for one, comes after PxGiSubEntityTraits.
PXRX_NO_CONS_DEFINE_MEMBERS(PxGiDrawable, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxGiContext, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxGiSubEntityTraits, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxGiDrawableTraits, PxGiSubEntityTraits)
PXRX_NO_CONS_DEFINE_MEMBERS(PxGiGeometry, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxGiWorldGeometry, PxGiGeometry)
PXRX_NO_CONS_DEFINE_MEMBERS(PxGiViewportGeometry, PxGiGeometry)
PXRX_NO_CONS_DEFINE_MEMBERS(PxGiCommonDraw, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxGiWorldDraw, PxGiCommonDraw)
PXRX_NO_CONS_DEFINE_MEMBERS(PxGiViewportDraw, PxGiCommonDraw)
PXRX_NO_CONS_DEFINE_MEMBERS(PxGiViewport, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxGiGraphicsKernel, PxRxObject)

namespace {

// Keeping both functions in one row means the two passes cannot cover different classes.
struct GraphicsClass {
    void (*rxInit)();
    void (*rxUninit)();
};

// Parents before their children.
const GraphicsClass kGraphicsClasses[] = {
    {PxGiDrawable::rxInit, PxGiDrawable::rxUninit},
    {PxGiContext::rxInit, PxGiContext::rxUninit},
    {PxGiSubEntityTraits::rxInit, PxGiSubEntityTraits::rxUninit},
    {PxGiDrawableTraits::rxInit, PxGiDrawableTraits::rxUninit},
    {PxGiGeometry::rxInit, PxGiGeometry::rxUninit},
    {PxGiWorldGeometry::rxInit, PxGiWorldGeometry::rxUninit},
    {PxGiViewportGeometry::rxInit, PxGiViewportGeometry::rxUninit},
    {PxGiCommonDraw::rxInit, PxGiCommonDraw::rxUninit},
    {PxGiWorldDraw::rxInit, PxGiWorldDraw::rxUninit},
    {PxGiViewportDraw::rxInit, PxGiViewportDraw::rxUninit},
    {PxGiViewport::rxInit, PxGiViewport::rxUninit},
    {PxGiGraphicsKernel::rxInit, PxGiGraphicsKernel::rxUninit},
};

} // namespace

void vstlRegisterGraphicsClasses() {
    for (const GraphicsClass& graphicsClass : kGraphicsClasses)
        graphicsClass.rxInit();
}

void vstlUnregisterGraphicsClasses() {
    // Going backwards, PxGiViewportDraw and PxGiWorldDraw are gone before their parent
    // PxGiCommonDraw.
    for (auto graphicsClass = std::rbegin(kGraphicsClasses);
         graphicsClass != std::rend(kGraphicsClasses); ++graphicsClass)
        graphicsClass->rxUninit();
}
