/*
 * Runs the class registration functions of the hatch, region and body entities from one table,
 * forwards to register and backwards to unregister.
 */
#include "db/entities/surfaces/VstlSurfaceClasses.h"

#include "PxDbBody.h"
#include "PxDbHatch.h"
#include "PxDbRegion.h"
#include "PxRxClass.h"

#include <iterator>

namespace {

struct SurfaceClass {
    void (*rxInit)();
    void (*rxUninit)();
};

#define VSTL_SURFACE_CLASS(CLASS)                                                                  \
    { CLASS::rxInit, CLASS::rxUninit }

// The order matters in both directions: a class added here must come after its parent, and is then
// also unregistered before it.
const SurfaceClass kSurfaceClasses[] = {
    VSTL_SURFACE_CLASS(PxDbHatch),
    VSTL_SURFACE_CLASS(PxDbRegion),
    VSTL_SURFACE_CLASS(PxDbBody),
};

#undef VSTL_SURFACE_CLASS

} // namespace

void vstlRegisterSurfaceClasses() {
    for (const SurfaceClass& surfaceClass : kSurfaceClasses)
        surfaceClass.rxInit();
}

void vstlUnregisterSurfaceClasses() {
    for (auto surfaceClass = std::rbegin(kSurfaceClasses);
         surfaceClass != std::rend(kSurfaceClasses); ++surfaceClass)
        surfaceClass->rxUninit();
}
