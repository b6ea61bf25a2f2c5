// The host's predefined hatch patterns, in pattern units (scale 1, angle 0).
#pragma once

#include "db/entities/surfaces/VstlHatchParts.h"

// The lines of the predefined pattern (any case); false for a name the host does not know.
// SOLID is known and has no lines.
bool vstlPredefinedPattern(const char* name, std::vector<PxDbHatch::PatternLine>& lines);
bool vstlIsSolidPatternName(const char* name);
