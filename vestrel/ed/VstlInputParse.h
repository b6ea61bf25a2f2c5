// Reading numbers, angles and points from a reply as the command line accepts them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

using VstlPoint3 = std::array<double, 3>;

// A decimal number ("12", "-3.5", "1e3").
std::optional<double> vstlParseReal(std::string_view text);
std::optional<int> vstlParseInt(std::string_view text);
// "x,y" or "x,y,z", "@dx,dy[,dz]" relative to lastPoint, "@d<angle" and "d<angle" (angle in
// degrees). z of a 2D point is lastPoint's z for relative input, 0 otherwise.
std::optional<VstlPoint3> vstlParsePoint(std::string_view text, const VstlPoint3& lastPoint);
// An angle typed in degrees, returned in radians.
std::optional<double> vstlParseAngle(std::string_view text);
