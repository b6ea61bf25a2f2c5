/*
 * Walks the text once from left to right, copying whole UTF-8 sequences and escaping or replacing
 * the rest. The sequence check runs only after quotes, backslashes and control characters have
 * been dealt with.
 */
#include "util/KedvoJson.h"

#include <cstdio>

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at text[at], or 0 when none starts there.
size_t utf8SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    // Limits for the second byte only; some lead bytes narrow them below, while later bytes always
    // use 0x80 to 0xBF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, and this check keeps the loop inside
    // the text.
    if (at + length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i) {
        const unsigned char c = byte(at + i);
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

} // namespace

namespace KedvoJson {

std::string quoted(std::string_view text) {
    std::string json = "\"";
    for (size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += static_cast<char>(c);
            ++at;
        } else if (c < 0x20) {
            switch (c) {
            case '\n':
                json += "\\n";
                break;
            case '\t':
                json += "\\t";
                break;
            case '\r':
                json += "\\r";
                break;
            default: {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                json += escape;
            }
            }
            ++at;
        } else if (const size_t length = utf8SequenceLength(text, at); length > 0) {
            json.append(text.substr(at, length));
            at += length;
        } else {
            json += kReplacement;
            // Skips just one byte, so valid text after a bad byte survives: C3 41 becomes U+FFFD
            // followed by A.
            ++at;
        }
    }
    return json + "\"";
}

} // namespace KedvoJson
