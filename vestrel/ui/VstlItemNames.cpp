/*
 * Finds which item of a list a typed name means, trying its readings in a fixed order: position,
 * handle, exact text, loose text. A well-formed position or handle decides the result even when it
 * finds nothing, so "#3" is never looked up as an item's text. An exact match that fails goes on
 * to the loose one.
 */
#include "ui/VstlItemNames.h"

#include "base/VstlText.h"

#include <charconv>
#include <optional>

namespace {

std::optional<int> numberAfter(const std::string& name, char mark) {
    if (name.size() < 2 || name[0] != mark)
        return std::nullopt;
    int value = 0;
    const char* begin = name.data() + 1;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // All of the rest must be a number: "#12x" stops early, "#-1" is negative and a value too
    // large for int sets error. Such names are then looked up as text.
    if (error != std::errc() || stop != end || value < 0)
        return std::nullopt;
    return value;
}

// Lower case, without blanks: "<PxDbLine   1F  >" is "<pxdbline1f>".
std::string loose(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (c != ' ' && c != '\t')
            result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// The handle an object's row shows: the last word inside "<...>".
std::string handleOf(const std::string& text) {
    const size_t open = text.find('<');
    const size_t close = text.rfind('>');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return {};
    std::string inside = text.substr(open + 1, close - open - 1);
    const size_t last = inside.find_last_not_of(" \t");
    if (last == std::string::npos)
        return {};
    inside.resize(last + 1);
    // "<PxDbLine   1F  >" is by now cut to "PxDbLine   1F", so the last blank stands before "1F"
    // and the result is "1f". A single word such as "<PxDbLine>" has no blank and gives no handle.
    const size_t space = inside.find_last_of(" \t");
    return space == std::string::npos ? std::string() : loose(inside.substr(space + 1));
}

// Index of the only text that fits, -1 for none or several.
template <typename Fits> int onlyOne(const std::vector<std::string>& texts, Fits fits) {
    int found = -1;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!fits(texts[i]))
            continue;
        if (found >= 0)
            return -1;
        found = static_cast<int>(i);
    }
    return found;
}

} // namespace

int vstlFindItemName(const std::vector<std::string>& texts, const std::string& name) {
    if (std::optional<int> index = numberAfter(name, '#'))
        return *index < static_cast<int>(texts.size()) ? *index : -1;
    if (name.size() > 1 && name[0] == '=') {
        const std::string handle = loose(name.substr(1));
        return onlyOne(texts, [&](const std::string& text) { return handleOf(text) == handle; });
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        // Without a tab, find gives npos and substr keeps the whole text. With duplicates the
        // first one wins here, while the loose match below refuses them.
        if (texts[i] == name || texts[i].substr(0, texts[i].find('\t')) == name)
            return static_cast<int>(i);
    }
    const std::string wanted = loose(name);
    return onlyOne(texts, [&](const std::string& text) { return loose(text) == wanted; });
}
