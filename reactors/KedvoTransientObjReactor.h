// Transient monitor of objects: one line per notification of the objects it is attached to.
#pragma once

#include "PxDbObjectReactor.h"
#include "reactors/KedvoTransientReporter.h"

class KedvoTransientObjReactor : public KedvoTransientReporter<PxDbObjectReactor> {
    PXRX_DECLARE_MEMBERS(KedvoTransientObjReactor)

    KedvoTransientObjReactor();
};
