#include "gui/VstlActionLine.h"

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
    for (const std::string& argument : arguments)
        line += " " + argument;
    return line;
}

std::string pointReply(double x, double y) {
    char text[80];
    std::snprintf(text, sizeof text, "%.10g,%.10g", x, y);
    return text;
}

} // namespace vstl_gui
