// The traits a drawable's setAttributes sets: the sub-entity traits its geometry starts with.
#pragma once

#include "PxGiSubEntityTraits.h"

class PxGiDrawableTraits : public PxGiSubEntityTraits {
    PXRX_DECLARE_MEMBERS(PxGiDrawableTraits)
};
