// Process-wide settings of the geometry library.
#pragma once

#include "PxGeTol.h"

struct PxGeContext {
    // The global tolerance every query uses unless it is given its own.
    static PxGeTol gTol;
};
