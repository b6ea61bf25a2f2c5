/*
 * Formats lines of text: actions with a control number and arguments, quoted strings with inner
 * quotes doubled, and coordinate pairs.
 */
#include "gui/VstlActionLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vstl_gui {

std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (char c : text) {
        result += c;
        if (c == '"')
            result += '"';
    }
    return result + "\"";
}

std::string action(const std::string& verb, int controlId,
                   const std::vector<std::string>& arguments) {
    std::string line = "@" + verb + " " + std::to_string(controlId);
    // Arguments go in unchanged, so the caller quotes those that need it.
    for (const std::string& argument : arguments)
        line += " " + argument;
    return line;
}

std::string pointReply(double x, double y, double pixelSize) {
    // One decimal finer than the pixel: size 0.05 gives 3.
    const int decimals =
        pixelSize > 0.0 ? std::clamp(static_cast<int>(std::ceil(-std::log10(pixelSize))) + 1, 0, 12)
                        : 6;
    char text[80];
    // Adding 0.0 turns negative zero into zero.
    std::snprintf(text, sizeof text, "%.*f,%.*f", decimals, x + 0.0, decimals, y + 0.0);
    return text;
}

} // namespace vstl_gui
