// Numbers shown in the drawing's units: distances by linear units and precision, angles by
// angular units and precision. A unit or precision of -1 takes the current setting.
#pragma once

#include <cstddef>

namespace PxUnits {
// Linear units.
enum LinearUnits : int {
    kScientific = 1,
    kDecimal = 2,
    kEngineering = 3,
    kArchitectural = 4,
    kFractional = 5,
};
// Angular units.
enum AngularUnits : int {
    kDegrees = 0,
    kDegreesMinutesSeconds = 1,
    kGrads = 2,
    kRadians = 3,
    kSurveyor = 4,
};
} // namespace PxUnits

// Formats value into buffer (at most bufferLength - 1 characters); returns 5100 (normal) or
// -5001 (error) for a bad unit, precision or buffer.
int pxdbRToS(double value, int unit, int precision, char* buffer, size_t bufferLength);
// Formats an angle in radians.
int pxdbAngToS(double angle, int unit, int precision, char* buffer, size_t bufferLength);

// The current settings that -1 stands for: the working drawing's LUNITS, LUPREC, AUNITS and
// AUPREC, or the host's own while no drawing is the working one. Setting them sets the
// working drawing's header variables.
struct PxUnitSettings {
    int linearUnits = PxUnits::kDecimal;
    int linearPrecision = 4;
    int angularUnits = PxUnits::kDegrees;
    int angularPrecision = 0;
};
PxUnitSettings pxdbCurrentUnits();
void pxdbSetCurrentUnits(const PxUnitSettings& settings);
