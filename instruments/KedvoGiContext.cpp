/*
 * Answers the context queries that need more than a constant: the database is looked up again on
 * each call, while the kernel is a single object that callers share by reference.
 */
#include "instruments/KedvoGiContext.h"

#include "PxDbHostApplicationServices.h"
#include "PxGiGraphicsKernel.h"
#include "PxRxClass.h"

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoGiContext, PxGiContext)

KedvoGiContext::~KedvoGiContext() = default;

PxDbDatabase* KedvoGiContext::database() const {
    return pxdbHostApplicationServices()->workingDatabase();
}

PxGiGraphicsKernel& KedvoGiContext::graphicsKernel() const {
    // Made once, thread-safely, and destroyed when the module goes.
    static PxGiGraphicsKernel kernel;
    return kernel;
}

int KedvoGiContext::textCharacterAt(const PxGiTextStyle&, const char*, int, bool,
                                    const PxGePoint3d&, const PxGeVector3d&, const PxGeVector3d&,
                                    const PxGePoint3d&, double, int, int, bool, PxGePoint3d*,
                                    PxGeVector3d*, PxGeVector3d*) const {
    // All arguments are ignored; -1 cannot be mistaken for a zero-based character position.
    return -1;
}
