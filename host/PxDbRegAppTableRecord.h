// A registered application: the name xdata is filed under.
#pragma once

#include "PxDbSymbolTableRecord.h"

class PxDbRegAppTableRecord : public PxDbSymbolTableRecord {
    PXRX_DECLARE_MEMBERS(PxDbRegAppTableRecord)
};
