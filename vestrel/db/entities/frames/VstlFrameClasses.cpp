/*
 * Registers and unregisters the entity classes from one table, run forwards for the one and
 * backwards for the other, so a single order serves both.
 */
#include "db/entities/frames/VstlFrameClasses.h"

#include "PxDbFcf.h"
#include "PxDbImage.h"
#include "PxDbOle2Frame.h"
#include "PxDbOleFrame.h"

#include <iterator>

namespace {

// The pair of static functions by which a class is registered and taken out again.
struct FrameClass {
    void (*rxInit)();
    void (*rxUninit)();
};

#define VSTL_FRAME_CLASS(CLASS)                                                                    \
    { CLASS::rxInit, CLASS::rxUninit }

// Parents before their children.
const FrameClass kFrameClasses[] = {
    VSTL_FRAME_CLASS(PxDbFcf),      VSTL_FRAME_CLASS(PxDbImage),     VSTL_FRAME_CLASS(PxDbFrame),
    VSTL_FRAME_CLASS(PxDbOleFrame), VSTL_FRAME_CLASS(PxDbOle2Frame),
};

#undef VSTL_FRAME_CLASS

} // namespace

void vstlRegisterFrameClasses() {
    for (const FrameClass& frameClass : kFrameClasses)
        frameClass.rxInit();
}

// PxDbOle2Frame and PxDbOleFrame go before PxDbFrame, which they derive from.
void vstlUnregisterFrameClasses() {
    for (auto frameClass = std::rbegin(kFrameClasses); frameClass != std::rend(kFrameClasses);
         ++frameClass)
        frameClass->rxUninit();
}
