/*
 * Turns text with control codes into the characters shown, and measures it with one fixed advance
 * per character. Character counts and extents both go through displayText, so they agree on what a
 * code such as %%d occupies.
 */
#include "PxGiTextStyle.h"

#include <cmath>
#include <cstring>

namespace {

// The control codes of non-raw texts: "%%" and a letter.
struct ControlCode {
    char letter;
    const char* replacement;
};

const ControlCode kControlCodes[] = {
    {'d', "\xC2\xB0"},     // degree sign
    {'p', "\xC2\xB1"},     // plus-minus sign
    {'c', "\xE2\x8C\x80"}, // diameter sign
    {'%', "%"},
    {'u', ""}, // underline on/off
    {'o', ""}, // overline on/off
};

const char* replacementFor(char letter) {
    for (const ControlCode& code : kControlCodes) {
        // Setting bit 0x20 turns an upper-case letter into lower case, so %%D works like %%d. A
        // null result means an unknown code, whereas an empty string means a known code that shows
        // nothing.
        if (code.letter == letter || code.letter == (letter | 0x20))
            return code.replacement;
    }
    return nullptr;
}

} // namespace

PxGiTextStyle::PxGiTextStyle(const char* fontName, double textSize, double xScale,
                             double obliquingAngle, const char* styleName)
    : textSize_(textSize), xScale_(xScale), obliquingAngle_(obliquingAngle) {
    setFileName(fontName);
    setStyleName(styleName);
}

std::string PxGiTextStyle::displayText(const char* text, int length, bool raw) {
    if (text == nullptr)
        return {};
    // The text must end in a null even when a length is given. The length counts bytes; a negative
    // or too large one means the whole text.
    std::size_t size = std::strlen(text);
    if (length >= 0 && static_cast<std::size_t>(length) < size)
        size = static_cast<std::size_t>(length);
    const std::string source(text, size);
    if (raw)
        return source;
    std::string shown;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source.compare(i, 2, "%%") == 0 && i + 2 < source.size()) {
            if (const char* replacement = replacementFor(source[i + 2])) {
                shown += replacement;
                // Together with the loop's own increment this skips all three characters of the
                // code. Unknown codes are left as typed.
                i += 2;
                continue;
            }
        }
        shown += source[i];
    }
    return shown;
}

int PxGiTextStyle::characterCount(const char* text, int length, bool raw) {
    int count = 0;
    // "45%%d" counts as 3, because the degree sign is two bytes but one character.
    for (unsigned char byte : displayText(text, length, raw)) {
        // UTF-8 continuation bytes do not start a character.
        if ((byte & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

double PxGiTextStyle::characterAdvance() const {
    return 0.6 * textSize_ * xScale_ * trackingPercent_;
}

void PxGiTextStyle::extentsBox(const char* text, int length, bool raw, PxGePoint2d& minPoint,
                               PxGePoint2d& maxPoint) const {
    const double width = characterCount(text, length, raw) * characterAdvance();
    // The slant moves the top edge sideways. With width 18 and slant 5 the box runs from 0 to 23;
    // with slant -5 it runs from -5 to 18.
    const double slant = textSize_ * std::tan(obliquingAngle_);
    minPoint.set(std::min(0.0, slant), 0.0);
    maxPoint.set(std::max(width, width + slant), textSize_);
}
