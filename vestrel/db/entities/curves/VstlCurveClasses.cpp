/*
 * Registers the curve entity classes with the runtime class system, and removes them again, from
 * one table. Registration walks the table forwards and removal walks it backwards, so a parent
 * class is present for as long as its children are. A new class has to be placed after its parent
 * in the table.
 */
#include "db/entities/curves/VstlCurveClasses.h"

#include "PxDb2dPolyline.h"
#include "PxDb3dPolyline.h"
#include "PxDbArc.h"
#include "PxDbCircle.h"
#include "PxDbEllipse.h"
#include "PxDbLeader.h"
#include "PxDbLine.h"
#include "PxDbPolyline.h"
#include "PxDbRay.h"
#include "PxDbSequenceEnd.h"
#include "PxDbSpline.h"
#include "PxDbVertex.h"
#include "PxDbXline.h"
#include "db/entities/curves/VstlCurveFactory.h"

#include <iterator>

namespace {

struct CurveClass {
    void (*rxInit)();
    void (*rxUninit)();
};

#define VSTL_CURVE_CLASS(CLASS)                                                                    \
    { CLASS::rxInit, CLASS::rxUninit }

// Parents before their children.
const CurveClass kCurveClasses[] = {
    VSTL_CURVE_CLASS(PxDbCurve),       VSTL_CURVE_CLASS(PxDbLine),
    VSTL_CURVE_CLASS(PxDbCircle),      VSTL_CURVE_CLASS(PxDbArc),
    VSTL_CURVE_CLASS(PxDbEllipse),     VSTL_CURVE_CLASS(PxDbSpline),
    VSTL_CURVE_CLASS(PxDbPolyline),    VSTL_CURVE_CLASS(PxDbRay),
    VSTL_CURVE_CLASS(PxDbXline),       VSTL_CURVE_CLASS(PxDbVertex),
    VSTL_CURVE_CLASS(PxDb2dVertex),    VSTL_CURVE_CLASS(PxDb3dPolylineVertex),
    VSTL_CURVE_CLASS(PxDbSequenceEnd), VSTL_CURVE_CLASS(PxDb2dPolyline),
    VSTL_CURVE_CLASS(PxDb3dPolyline),  VSTL_CURVE_CLASS(PxDbLeader),
};

#undef VSTL_CURVE_CLASS

} // namespace

void vstlRegisterCurveClasses() {
    for (const CurveClass& curveClass : kCurveClasses)
        curveClass.rxInit();
    // Comes after the loop, once all the classes in the table are registered.
    vstlRegisterPlineDrawer();
}

void vstlUnregisterCurveClasses() {
    // Reverse iteration takes PxDbLeader out first and PxDbCurve last.
    for (auto curveClass = std::rbegin(kCurveClasses); curveClass != std::rend(kCurveClasses);
         ++curveClass)
        curveClass->rxUninit();
}
