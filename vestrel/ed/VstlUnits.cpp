/*
 * Writes lengths and angles as text in the unit formats of a drawing. pxdbRToS and pxdbAngToS fill
 * in the current unit and precision where -1 is passed, check the arguments, choose one formatter
 * by the unit and let copyOut put its text into the caller's buffer. The current settings are
 * those of the working database or, without one, a static set that pxdbSetCurrentUnits fills. The
 * formatters mostly round to a whole count of the smallest part shown and then split it, so that a
 * carry reaches the larger parts.
 */
#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxEdInput.h"
#include "PxUnits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <string_view>

namespace {

// The highest precision the two public functions accept, and the last index of kPowersOfTen.
// Raising it without adding powers there would leave zeros at the end of that table.
constexpr int kMaxPrecision = 8;

// Used while no drawing is the working one.
PxUnitSettings& unitsWithoutDrawing() {
    static PxUnitSettings settings;
    return settings;
}

PxDbDatabase* workingDatabase() {
    PxDbHostApplicationServices* services = pxdbHostApplicationServices();
    return services == nullptr ? nullptr : services->workingDatabase();
}

PxUnitSettings currentUnits() {
    const PxDbDatabase* database = workingDatabase();
    if (database == nullptr)
        return unitsWithoutDrawing();
    // The order has to match the fields of PxUnitSettings: linear unit and precision, then angular
    // unit and precision.
    return {database->lunits(), database->luprec(), database->aunits(), database->auprec()};
}

constexpr double kPowersOfTen[kMaxPrecision + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// A whole number of units of the last digit, written with the point before that many digits.
std::string fixedFromWhole(double units, int precision) {
    // Works on the digits alone: 12345 units at precision 2 give "123.45", and 5 units give
    // "0.05". The units must be rounded already, since the cast cuts off any fraction.
    const auto whole = static_cast<unsigned long long>(std::fabs(units));
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, whole);
    std::string_view written(digits, static_cast<size_t>(end - digits));
    const auto fractionDigits = static_cast<size_t>(precision);
    std::string text;
    // No "-0.0000": a value that rounds to zero has no sign.
    if (units < 0.0 && whole != 0)
        text += '-';
    // With no digit left for the whole part a 0 stands there, and the zeros missing after the
    // point are filled in below. Otherwise exactly the fraction's digits remain in written, and no
    // filling is needed.
    if (written.size() <= fractionDigits) {
        text += '0';
    } else {
        text += written.substr(0, written.size() - fractionDigits);
        written.remove_prefix(written.size() - fractionDigits);
    }
    if (fractionDigits > 0) {
        text += '.';
        text.append(fractionDigits - written.size(), '0');
        text += written;
    }
    return text;
}

// Rounded half away from zero, as a drawing's numbers are read.
std::string fixed(double value, int precision) {
    const bool tabled = precision >= 0 && precision <= kMaxPrecision;
    double scale = tabled ? kPowersOfTen[precision] : std::pow(10.0, precision);
    // Well inside the doubles that hold every whole number, the digits are those of the
    // rounded whole number of units of the last digit.
    if (tabled && std::fabs(value) * scale < 0x1p50)
        return fixedFromWhole(std::round(value * scale), precision);
    // A value that large has no digits after the point to round (and scaled it would overflow).
    const bool whole = std::fabs(value) * scale >= 0x1p53;
    // From 2^53 on, a scaled value is a whole number anyway, so rounding would change nothing.
    // Smaller ones that reach this line are still rounded, half away from zero, before to_chars
    // writes them.
    double rounded = whole ? value : std::round(value * scale) / scale;
    // The largest doubles have 309 digits before the point.
    char text[400];
    auto [end, error] =
        std::to_chars(text, text + sizeof text - 1, rounded, std::chars_format::fixed, precision);
    // Should to_chars fail, snprintf writes the text instead. It returns the length it wanted, not
    // the length written, so the minimum keeps end inside the buffer for the terminator.
    if (error != std::errc())
        end = text + std::min<int>(std::snprintf(text, sizeof text, "%.*f", precision, rounded),
                                   static_cast<int>(sizeof text) - 1);
    *end = '\0';
    // No "-0.0000": a value that rounds to zero has no sign.
    if (text[0] == '-' && text[1 + std::strspn(text + 1, "0.")] == '\0')
        return text + 1;
    return text;
}

// The precision counts the digits after the point of the mantissa: 1234.5 at precision 2 gives
// "1.23E+03".
std::string scientific(double value, int precision) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*E", precision, value);
    return text;
}

// Whole part and a fraction of 1 / 2^precision, reduced: "12 1/2", "3/4", "5".
std::string fraction(double value, int precision) {
    long denominator = 1L << precision;
    // Counting in the smallest fraction rounds once for both parts: 12.5 at precision 4 is 200
    // sixteenths, that is 12 whole and 8/16, which the loop reduces to 1/2.
    long units = std::lround(std::fabs(value) * static_cast<double>(denominator));
    long whole = units / denominator;
    long numerator = units % denominator;
    // The denominator is a power of two, so halving is all the reduction needed. The test for zero
    // ends the loop, as zero stays even for ever.
    while (numerator != 0 && numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    // A value that rounds to zero gets no sign: -0.01 at precision 4 reads "0".
    std::string sign = value < 0 && units != 0 ? "-" : "";
    if (numerator == 0)
        return sign + std::to_string(whole);
    std::string part = std::to_string(numerator) + "/" + std::to_string(denominator);
    return sign + (whole == 0 ? part : std::to_string(whole) + " " + part);
}

// Feet and inches: engineering shows decimal inches, architectural fractional ones.
std::string feetAndInches(double value, int precision, bool architectural) {
    double inchesTotal = std::fabs(value);
    double feet = std::floor(inchesTotal / 12.0);
    double inches = inchesTotal - feet * 12.0;
    std::string inchText = architectural ? fraction(inches, precision) : fixed(inches, precision);
    // Inches just under 12 can round up to 12, which is carried into the feet: 23.99 at precision
    // 1 starts as 1 foot 11.99 and becomes 2'-0.0".
    if (inchText.rfind("12", 0) == 0 && std::strtod(inchText.c_str(), nullptr) >= 12.0) {
        feet += 1;
        inches = 0;
        inchText = architectural ? "0" : fixed(0, precision);
    }
    // Inches below one keep their whole part: 0'-0 1/4".
    if (inchText.find('/') != std::string::npos && inchText.find(' ') == std::string::npos)
        inchText = "0 " + inchText;
    std::string sign = value < 0 ? "-" : "";
    return sign + std::to_string(static_cast<long>(feet)) + "'-" + inchText + "\"";
}

// Rounded in the smallest part shown, so that 59.99999 degrees reads 60d0' and not 59d60'.
std::string degreesMinutesSeconds(double degrees, int precision) {
    // The sign is dropped, so callers pass an angle that is not negative.
    double total = std::fabs(degrees);
    if (precision <= 0)
        return std::to_string(std::lround(total)) + "d";
    if (precision <= 2) {
        long minutes = std::lround(total * 60.0);
        return std::to_string(minutes / 60) + "d" + std::to_string(minutes % 60) + "'";
    }
    // Precisions 3 and 4 show whole seconds, and each step above adds a decimal, up to four at
    // precision 8.
    int secondDecimals = precision - 4 < 0 ? 0 : precision - 4;
    long long perSecond = 1;
    for (int i = 0; i < secondDecimals; ++i)
        perSecond *= 10;
    // All parts are cut from this one count. 30.5125 degrees at precision 5 is 1098450 tenths of a
    // second, or 109845 seconds, which gives 30d30'45.0".
    long long steps = std::llround(total * 3600.0 * static_cast<double>(perSecond));
    long long wholeSeconds = steps / perSecond;
    double seconds = static_cast<double>(wholeSeconds % 60) +
                     static_cast<double>(steps % perSecond) / static_cast<double>(perSecond);
    return std::to_string(wholeSeconds / 3600) + "d" + std::to_string(wholeSeconds / 60 % 60) +
           "'" + fixed(seconds, secondDecimals) + "\"";
}

// Brings an angle into one positive turn. fmod keeps the sign of its argument, so a full turn is
// added to a negative rest: minus a quarter turn becomes three quarters.
double normalisedAngle(double angle) {
    double full = 2 * std::numbers::pi;
    angle = std::fmod(angle, full);
    return angle < 0 ? angle + full : angle;
}

// Writes a bearing measured from north or south towards east or west. At precision 0, 30 degrees
// gives "N 60d E" and 225 degrees gives "S 45d W". The four axis directions are single letters,
// but only on an exact match; an angle merely close to one gets the full form.
std::string surveyor(double angle, int precision) {
    double degrees = normalisedAngle(angle) * 180.0 / std::numbers::pi;
    if (degrees == 0)
        return "E";
    if (degrees == 90)
        return "N";
    if (degrees == 180)
        return "W";
    if (degrees == 270)
        return "S";
    const char* northSouth = degrees < 180 ? "N" : "S";
    double fromMeridian = degrees < 180 ? std::fabs(90 - degrees) : std::fabs(270 - degrees);
    const char* eastWest = (degrees < 90 || degrees > 270) ? "E" : "W";
    return std::string(northSouth) + " " + degreesMinutesSeconds(fromMeridian, precision) + " " +
           eastWest;
}

// The terminator needs a byte too, so "12.5" takes a buffer of 5. A text that does not fit is
// refused whole, with the buffer left untouched.
int copyOut(const std::string& text, char* buffer, size_t bufferLength) {
    if (text.size() >= bufferLength)
        return PxEd::kError;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return PxEd::kNormal;
}

} // namespace

PxUnitSettings pxdbCurrentUnits() {
    return currentUnits();
}

void pxdbSetCurrentUnits(const PxUnitSettings& settings) {
    PxDbDatabase* database = workingDatabase();
    if (database == nullptr) {
        // Kept for currentUnits to return while there is no working database; this function does
        // not carry them over to a drawing that becomes the working one later.
        unitsWithoutDrawing() = settings;
        return;
    }
    database->setLunits(static_cast<std::int16_t>(settings.linearUnits));
    database->setLuprec(static_cast<std::int16_t>(settings.linearPrecision));
    database->setAunits(static_cast<std::int16_t>(settings.angularUnits));
    database->setAuprec(static_cast<std::int16_t>(settings.angularPrecision));
}

// A unit or precision of -1 stands for the current setting. Infinite and NaN values are refused
// before the formatters, which convert to integers.
int pxdbRToS(double value, int unit, int precision, char* buffer, size_t bufferLength) {
    if (buffer == nullptr || bufferLength == 0 || !std::isfinite(value))
        return PxEd::kError;
    unit = unit == -1 ? currentUnits().linearUnits : unit;
    precision = precision == -1 ? currentUnits().linearPrecision : precision;
    // Tested after the -1 is replaced, so a precision that comes from the drawing is held to the
    // same range.
    if (precision < 0 || precision > kMaxPrecision)
        return PxEd::kError;
    switch (unit) {
    case PxUnits::kScientific:
        return copyOut(scientific(value, precision), buffer, bufferLength);
    case PxUnits::kDecimal:
        return copyOut(fixed(value, precision), buffer, bufferLength);
    case PxUnits::kEngineering:
        return copyOut(feetAndInches(value, precision, false), buffer, bufferLength);
    case PxUnits::kArchitectural:
        return copyOut(feetAndInches(value, precision, true), buffer, bufferLength);
    case PxUnits::kFractional:
        return copyOut(fraction(value, precision), buffer, bufferLength);
    default:
        return PxEd::kError;
    }
}

// The angle is in radians and is first brought into one positive turn, so minus a quarter turn
// reads as 270 degrees. Grads and radians carry a "g" or "r" after the number, decimal degrees
// nothing.
int pxdbAngToS(double angle, int unit, int precision, char* buffer, size_t bufferLength) {
    if (buffer == nullptr || bufferLength == 0 || !std::isfinite(angle))
        return PxEd::kError;
    unit = unit == -1 ? currentUnits().angularUnits : unit;
    precision = precision == -1 ? currentUnits().angularPrecision : precision;
    if (precision < 0 || precision > kMaxPrecision)
        return PxEd::kError;
    double normalised = normalisedAngle(angle);
    switch (unit) {
    case PxUnits::kDegrees:
        return copyOut(fixed(normalised * 180.0 / std::numbers::pi, precision), buffer,
                       bufferLength);
    case PxUnits::kDegreesMinutesSeconds:
        return copyOut(degreesMinutesSeconds(normalised * 180.0 / std::numbers::pi, precision),
                       buffer, bufferLength);
    case PxUnits::kGrads:
        return copyOut(fixed(normalised * 200.0 / std::numbers::pi, precision) + "g", buffer,
                       bufferLength);
    case PxUnits::kRadians:
        return copyOut(fixed(normalised, precision) + "r", buffer, bufferLength);
    case PxUnits::kSurveyor:
        // Takes the angle as given, because surveyor normalises it itself.
        return copyOut(surveyor(angle, precision), buffer, bufferLength);
    default:
        return PxEd::kError;
    }
}
