// What the input functions remember between requests: the control bits and keywords set
// for the next request, the last keyword reply and the last point.
#pragma once

#include "ed/VstlInputParse.h"

#include <string>

struct VstlInputState {
    int nextBits = 0;
    std::string nextKeywords;
    std::string lastKeyword;
    VstlPoint3 lastPoint = {0, 0, 0};
};

VstlInputState& vstlInputState();
