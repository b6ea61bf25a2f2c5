// The lines of a hatch: each pattern line family laid over the filled loops and cut to the
// inside of them (every other crossing), then into its dashes.
#pragma once

#include "db/entities/surfaces/VstlHatchParts.h"

// Segments as start and end points in turn, in plane coordinates; a dot has equal ends.
// eOutOfRange when more than limit segments would be made, with no segments kept, unless
// keepPartial, which keeps the first limit segments and answers eOk.
Vstl::ErrorStatus vstlHatchLines(const std::vector<const VstlEdgeLoop*>& loops,
                                 const std::vector<PxDbHatch::PatternLine>& pattern,
                                 std::size_t limit, bool keepPartial,
                                 std::vector<PxGePoint2d>& segments);
