#include "db/VstlListText.h"

#include "PxEdInput.h"
#include "PxUnits.h"

#include <cstdio>

namespace {

// A value too large for the unit's text falls back on the shortest exact form.
std::string orRaw(int status, const char* text, double value) {
    if (status == PxEd::kNormal)
        return text;
    char raw[32];
    std::snprintf(raw, sizeof raw, "%g", value);
    return raw;
}

} // namespace

std::string vstlListDistance(double value) {
    char text[64];
    return orRaw(pxdbRToS(value, -1, -1, text, sizeof text), text, value);
}

std::string vstlListAngle(double radians) {
    char text[64];
    return orRaw(pxdbAngToS(radians, -1, -1, text, sizeof text), text, radians);
}

std::string vstlListNumber(double value) {
    char text[64];
    return orRaw(pxdbRToS(value, PxUnits::kDecimal, -1, text, sizeof text), text, value);
}

std::string vstlListPoint(const PxGePoint3d& point) {
    return "X=" + vstlListDistance(point.x) + "  Y=" + vstlListDistance(point.y) +
           "  Z=" + vstlListDistance(point.z);
}

std::string vstlListPoint(const PxGeVector3d& vector) {
    return "X=" + vstlListNumber(vector.x) + "  Y=" + vstlListNumber(vector.y) +
           "  Z=" + vstlListNumber(vector.z);
}
