// The style a text primitive is drawn with: font, size, width factor, obliquing and the
// drawing flags. Texts are measured with the host's fixed-pitch model: every character
// advances 0.6 times the text size times the width factor, and the tracking percent.
#pragma once

#include "PxGePoint2d.h"

#include <string>

class PxGiTextStyle {
public:
    // The host's standard style: font "monospace", size 1, width factor 1, no obliquing.
    PxGiTextStyle() = default;
    PxGiTextStyle(const char* fontName, double textSize, double xScale = 1.0,
                  double obliquingAngle = 0.0, const char* styleName = "");

    const char* styleName() const { return styleName_.c_str(); }
    void setStyleName(const char* name) { styleName_ = name == nullptr ? "" : name; }
    const char* fileName() const { return fontName_.c_str(); }
    void setFileName(const char* fontName) { fontName_ = fontName == nullptr ? "" : fontName; }

    double textSize() const { return textSize_; }
    void setTextSize(double size) { textSize_ = size; }
    // The width factor.
    double xScale() const { return xScale_; }
    void setXScale(double xScale) { xScale_ = xScale; }
    // Slant of the characters from the vertical, in radians, clockwise positive.
    double obliquingAngle() const { return obliquingAngle_; }
    void setObliquingAngle(double angle) { obliquingAngle_ = angle; }
    // Character spacing: 1.0 is normal, 0.5 half.
    double trackingPercent() const { return trackingPercent_; }
    void setTrackingPercent(double percent) { trackingPercent_ = percent; }

    // Kept for the drawable: the host lays out every text along its direction.
    bool isVertical() const { return vertical_; }
    void setVertical(bool vertical) { vertical_ = vertical; }
    bool isUnderlined() const { return underlined_; }
    void setUnderlined(bool underlined) { underlined_ = underlined; }
    bool isOverlined() const { return overlined_; }
    void setOverlined(bool overlined) { overlined_ = overlined; }
    bool isBackward() const { return backward_; }
    void setBackward(bool backward) { backward_ = backward; }
    bool isUpsideDown() const { return upsideDown_; }
    void setUpsideDown(bool upsideDown) { upsideDown_ = upsideDown; }

    // The box of the text in its own coordinates (baseline along X from the origin, Y up),
    // obliquing included. length -1 takes the whole text; a raw text is taken as written,
    // otherwise the control codes %%d, %%p, %%c, %%% and %%u/%%o count as one character or
    // none.
    void extentsBox(const char* text, int length, bool raw, PxGePoint2d& minPoint,
                    PxGePoint2d& maxPoint) const;
    // The text as drawn, by the rules of extentsBox: the control codes replaced by their
    // characters (degree, plus-minus, diameter, percent) and the line toggles removed.
    static std::string displayText(const char* text, int length, bool raw);
    // The number of characters (not bytes) of displayText.
    static int characterCount(const char* text, int length, bool raw);
    // The advance of one character.
    double characterAdvance() const;

private:
    std::string styleName_;
    std::string fontName_ = "monospace";
    double textSize_ = 1.0;
    double xScale_ = 1.0;
    double obliquingAngle_ = 0.0;
    double trackingPercent_ = 1.0;
    bool vertical_ = false;
    bool underlined_ = false;
    bool overlined_ = false;
    bool backward_ = false;
    bool upsideDown_ = false;
};
