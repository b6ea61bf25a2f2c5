/*
 * Turns typed text into numbers, angles and points, returning an empty optional for anything that
 * does not fit as a whole. Reals, angles and coordinates all pass through parseWhole, so they
 * share its rules.
 */
#include "ed/VstlInputParse.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

std::optional<double> parseWhole(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12abc", and the finite check refuses "inf" and
    // "nan", which from_chars reads as numbers.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A point whose sum with the last point overflows is no point.
std::optional<VstlPoint3> finitePoint(const VstlPoint3& point) {
    for (double coordinate : point) {
        if (!std::isfinite(coordinate))
            return std::nullopt;
    }
    return point;
}

} // namespace

std::optional<double> vstlParseReal(std::string_view text) {
    return parseWhole(text);
}

std::optional<int> vstlParseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "3.5" stops at the point and is refused, not rounded; a number beyond the range of int fails
    // too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> vstlParseAngle(std::string_view text) {
    std::optional<double> degrees = parseWhole(text);
    if (!degrees)
        return std::nullopt;
    return *degrees * kRadiansPerDegree;
}

std::optional<VstlPoint3> vstlParsePoint(std::string_view text, const VstlPoint3& lastPoint) {
    bool relative = !text.empty() && text.front() == '@';
    if (relative)
        text.remove_prefix(1);
    VstlPoint3 origin = relative ? lastPoint : VstlPoint3{0, 0, 0};
    // A lone "@" means the last point itself.
    if (relative && text.empty())
        return lastPoint;

    // From (1,2,3), "@5<90" gives about (1,7,3): the height comes from the origin.
    if (size_t less = text.find('<'); less != std::string_view::npos) {
        std::optional<double> distance = parseWhole(text.substr(0, less));
        std::optional<double> angle = vstlParseAngle(text.substr(less + 1));
        if (!distance || !angle)
            return std::nullopt;
        return finitePoint(VstlPoint3{origin[0] + *distance * std::cos(*angle),
                                      origin[1] + *distance * std::sin(*angle), origin[2]});
    }

    VstlPoint3 coordinates = {0, 0, 0};
    size_t count = 0;
    while (count < 3) {
        size_t comma = text.find(',');
        // Without a comma, substr takes all the remaining text.
        std::optional<double> value = parseWhole(text.substr(0, comma));
        if (!value)
            return std::nullopt;
        coordinates[count++] = *value;
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
        // A comma after the third value means a fourth was begun.
        if (count == 3)
            return std::nullopt;
    }
    // A single number is no point.
    if (count < 2)
        return std::nullopt;
    return finitePoint(VstlPoint3{origin[0] + coordinates[0], origin[1] + coordinates[1],
                                  origin[2] + coordinates[2]});
}
