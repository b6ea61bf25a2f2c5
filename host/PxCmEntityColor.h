// PxCmEntityColor: the colour an entity is drawn with. It is either resolved through the
// layer or the enclosing block, an index into the host's 255-colour palette, a red, green and
// blue value, or no colour at all.
#pragma once

#include <cstdint>

class PxCmEntityColor {
public:
    enum ColorMethod : std::uint8_t {
        kByLayer = 0xC0,
        kByBlock = 0xC1,
        kByColor = 0xC2,
        kByColorIndex = 0xC3,
        kNone = 0xC8,
    };

    // The colour index values that stand for a method rather than a palette entry.
    static constexpr std::uint16_t kIndexByBlock = 0;
    static constexpr std::uint16_t kIndexByLayer = 256;
    static constexpr std::uint16_t kIndexNone = 257;

    // The host's default entity colour: by colour, black.
    PxCmEntityColor() = default;
    PxCmEntityColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : method_(kByColor), red_(red), green_(green), blue_(blue) {}
    explicit PxCmEntityColor(ColorMethod method) { setColorMethod(method); }

    // A palette index 1 to 255, or 0 (by block), 256 (by layer), 257 (none).
    static PxCmEntityColor fromColorIndex(std::uint16_t colorIndex);

    ColorMethod colorMethod() const { return method_; }
    // Keeps the stored index or RGB value; by-block, by-layer and none set their index.
    void setColorMethod(ColorMethod method);

    // Sets the method from the index as fromColorIndex does; false (and unchanged) above 257.
    bool setColorIndex(std::uint16_t colorIndex);
    // The index this colour stands for: the palette index, 0, 256 or 257; for an RGB colour
    // the nearest palette entry.
    std::uint16_t colorIndex() const;

    void setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // For an indexed colour the palette entry's components; for a method without a colour of
    // its own the stored components.
    std::uint8_t red() const;
    std::uint8_t green() const;
    std::uint8_t blue() const;

    bool isByLayer() const { return method_ == kByLayer; }
    bool isByBlock() const { return method_ == kByBlock; }
    bool isByColor() const { return method_ == kByColor; }
    bool isByColorIndex() const { return method_ == kByColorIndex; }
    bool isNone() const { return method_ == kNone; }

    bool operator==(const PxCmEntityColor& other) const;
    bool operator!=(const PxCmEntityColor& other) const { return !(*this == other); }

    // The palette: red, green and blue of index 1 to 255 packed as 0xRRGGBB (index 7 is
    // white, drawn black on a light background). Indices outside 1 to 255 give 0.
    static std::uint32_t lookUpRGB(std::uint16_t colorIndex);
    // The palette index 1 to 255 nearest to the colour (7 only for pure white or black).
    static std::uint16_t lookUpColorIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

private:
    ColorMethod method_ = kByColor;
    std::uint16_t index_ = 7;
    std::uint8_t red_ = 0;
    std::uint8_t green_ = 0;
    std::uint8_t blue_ = 0;
};
