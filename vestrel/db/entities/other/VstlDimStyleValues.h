// The sizes of a dimension style that annotations are drawn with, scaled by the style's
// overall scale.
#pragma once

#include "PxDbObjectId.h"

class PxDbDatabase;

struct VstlDimStyleValues {
    double textHeight = 0.18;
    double gap = 0.09;
    double arrowSize = 0.18;
    double extensionOffset = 0.0625;
    double extensionBeyond = 0.18;
};

// The values of the style; of the database's current style when the id is null; the
// standard style's defaults when neither can be read.
VstlDimStyleValues vstlDimStyleValues(PxDbObjectId styleId, const PxDbDatabase* database);
