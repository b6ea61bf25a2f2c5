/*
 * Gives the shared transient reporter its object tag; all behaviour is inherited.
 */
#include "reactors/KedvoTransientObjReactor.h"

#include "PxRxClass.h"

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoTransientObjReactor, PxDbObjectReactor)

KedvoTransientObjReactor::KedvoTransientObjReactor()
    : KedvoTransientReporter<PxDbObjectReactor>("{OBJ T-REACTOR}") {}
