/*
 * Text helpers for comparing without case, changing case, trimming and printf-style formatting.
 * Characters go through the C library one byte at a time, so results follow the current C locale
 * and a multi-byte character is not seen as one.
 */
#include "base/VstlText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {
// The cast matters: std::toupper is undefined for a negative value other than EOF, which a plain
// char above 127 can be.
char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
} // namespace

bool vstlEqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upper(x) == upper(y); });
}

std::string vstlToUpper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), upper);
    return result;
}

std::string vstlToLower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

std::string vstlTrim(std::string_view text) {
    size_t first = 0;
    while (first < text.size() && isBlank(text[first]))
        ++first;
    size_t last = text.size();
    // Stopping at first makes an all-blank text come out empty.
    while (last > first && isBlank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

std::string vstlFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string result = vstlFormatV(format, args);
    va_end(args);
    return result;
}

std::string vstlFormatV(const char* format, va_list args) {
    // Most texts fit a line's room: formatted once there; a longer one is formatted again
    // into room of its length.
    char line[512];
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy; each way out must end
    // it.
    va_copy(again, args);
    const int length = std::vsnprintf(line, sizeof line, format, args);
    // Negative means a formatting error, zero an empty text; both give an empty string.
    if (length <= 0) {
        va_end(again);
        return {};
    }
    // length leaves out the terminator: 511 characters fit, 512 do not.
    if (static_cast<size_t>(length) < sizeof line) {
        va_end(again);
        return std::string(line, static_cast<size_t>(length));
    }
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}
