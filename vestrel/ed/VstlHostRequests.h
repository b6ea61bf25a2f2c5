// Requests the host's own commands make that have no input function of the programming
// interface: a scale factor and a colour. They read and notify the input context as the
// input functions do.
#pragma once

#include "PxTypes.h"

// A positive scale factor: a number, or a point whose distance from basePoint is the factor.
int vstlGetScaleFactor(const PxPoint basePoint, const char* prompt, double* result);
// A colour index: 0 to 256, "ByBlock" (0), "ByLayer" (256) or one of the seven named colours.
// RETURN answers PxEd::kNone with *result unchanged (the default).
int vstlGetColor(const char* prompt, int defaultIndex, int* result);
