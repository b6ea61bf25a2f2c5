/*
 * Feeds KedvoJson::quoted raw byte strings and compares each result with the full JSON literal,
 * enclosing quotes included.
 */
#include "util/KedvoJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* what;
    // A std::string, because the control-character case holds a NUL byte, which would end a C
    // string.
    std::string text;
    std::string json;
};

TEST(KedvoJson, QuotesEscapeAndReplaceWhatJsonCannotHold) {
    // Malformed UTF-8 is replaced byte by byte, not sequence by sequence: the surrogate ED A0 80
    // is expected as three U+FFFD (EF BF BD).
    const Case cases[] = {
        {"plain", "Start Pt", "\"Start Pt\""},
        {"quote and backslash", "say \"hi\" \\ there", "\"say \\\"hi\\\" \\\\ there\""},
        {"named controls", "a\tb\nc\r", "\"a\\tb\\nc\\r\""},
        {"other controls", std::string("\x01\x1f", 2) + std::string(1, '\0'),
         "\"\\u0001\\u001f\\u0000\""},
        {"valid UTF-8 kept", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
        {"stray continuation byte", "a\x80z", "\"a\xEF\xBF\xBDz\""},
        {"overlong form", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"cut short at the end", "ok\xE2\x82", "\"ok\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"above U+10FFFF", "\xF4\x90\x80\x80",
         "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KedvoJson::quoted(c.text), c.json) << c.what;
}

} // namespace
