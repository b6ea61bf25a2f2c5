/*
 * Holds a table of built-in line patterns and copies a row of it into the PatternLine form that
 * the hatch code uses. Names are compared without regard to case. Angles are kept in degrees in
 * the table and turned into radians on the way out; lengths are copied unscaled.
 */
#include "db/entities/surfaces/VstlHatchPatterns.h"

#include <cmath>
#include <strings.h>

namespace {

constexpr int kMaxDashes = 2;
constexpr int kMaxLines = 3;

// In dashes a positive length is drawn, a negative one is a gap and zero is a dot. Only the first
// dashCount entries count.
struct LineRow {
    double angleDegrees;
    double baseX, baseY;
    double along, across;
    int dashCount;
    double dashes[kMaxDashes];
};

struct PatternRow {
    const char* name;
    int lineCount;
    LineRow lines[kMaxLines];
};

// Half the side of a hexagon cell of HONEY and its height.
constexpr double kHoneyAlong = 0.1875;
// This is 0.125 * sqrt(3) / 2, with 0.125 the dash length in the HONEY rows.
constexpr double kHoneyAcross = 0.10825317547305482;
// The second ANSI32 line sits 0.125 / sqrt(2) along the first one's normal.
constexpr double kAnsi32Shift = 0.17677669529663687;

// A new row must fit kMaxLines and kMaxDashes, and its counts must match its entries. In DOTS the
// offset along is half the 0.0625 period, so every other row is shifted by half a step.
const PatternRow kPatterns[] = {
    {"SOLID", 0, {}},
    {"LINE", 1, {{0, 0, 0, 0, 0.125, 0, {}}}},
    {"ANSI31", 1, {{45, 0, 0, 0, 0.125, 0, {}}}},
    {"ANSI32", 2, {{45, 0, 0, 0, 0.375, 0, {}}, {45, kAnsi32Shift, 0, 0, 0.375, 0, {}}}},
    {"ANSI37", 2, {{45, 0, 0, 0, 0.125, 0, {}}, {135, 0, 0, 0, 0.125, 0, {}}}},
    {"NET", 2, {{0, 0, 0, 0, 0.125, 0, {}}, {90, 0, 0, 0, 0.125, 0, {}}}},
    {"GRID", 2, {{0, 0, 0, 0, 1.0, 0, {}}, {90, 0, 0, 0, 1.0, 0, {}}}},
    {"DOTS", 1, {{0, 0, 0, 0.03125, 0.0625, 2, {0, -0.0625}}}},
    {"BRICK",
     3,
     {{0, 0, 0, 0, 0.25, 0, {}},
      {90, 0, 0, 0.25, 0.25, 2, {0.25, -0.25}},
      {90, 0.25, 0, 0.25, 0.25, 2, {-0.25, 0.25}}}},
    {"HONEY",
     3,
     {{0, 0, 0, kHoneyAlong, kHoneyAcross, 2, {0.125, -0.25}},
      {120, 0, 0, kHoneyAlong, kHoneyAcross, 2, {0.125, -0.25}},
      {60, 0, 0, kHoneyAlong, kHoneyAcross, 2, {-0.25, 0.125}}}},
};

const PatternRow* findPattern(const char* name) {
    if (name == nullptr)
        return nullptr;
    for (const PatternRow& row : kPatterns) {
        if (strcasecmp(row.name, name) == 0)
            return &row;
    }
    return nullptr;
}

} // namespace

bool vstlPredefinedPattern(const char* name, std::vector<PxDbHatch::PatternLine>& lines) {
    const PatternRow* row = findPattern(name);
    if (row == nullptr)
        return false;
    // Cleared only once the name is found, so an unknown name leaves the caller's lines as they
    // were.
    lines.clear();
    for (int i = 0; i < row->lineCount; ++i) {
        const LineRow& line = row->lines[i];
        PxDbHatch::PatternLine patternLine;
        patternLine.angle = line.angleDegrees * M_PI / 180.0;
        patternLine.base.set(line.baseX, line.baseY);
        patternLine.offset.set(line.along, line.across);
        // A count of 0 leaves the list empty, which is drawn solid.
        patternLine.dashes.assign(line.dashes, line.dashes + line.dashCount);
        lines.push_back(patternLine);
    }
    return true;
}

bool vstlIsSolidPatternName(const char* name) {
    return name != nullptr && strcasecmp(name, "SOLID") == 0;
}
