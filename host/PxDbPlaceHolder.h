// A place holder: an object with no data of its own that only takes a dictionary key (the
// default plot style name).
#pragma once

#include "PxDbObject.h"

class PxDbPlaceHolder : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbPlaceHolder)
};
