/*
 * Holds a colour as a method together with either a palette index or three RGB bytes, and converts
 * between the two forms. The method decides which of the stored values count: the channel getters
 * go through the palette for an indexed colour, and colorIndex searches it for an RGB colour. The
 * 256 palette entries are computed at compile time, packed as 0xRRGGBB. Converting RGB to an index
 * picks the nearest entry, so going there and back can change the colour.
 */
#include "PxCmEntityColor.h"

#include <array>

namespace {

// Each argument must lie in 0 to 255, because a larger value would spill into the next channel's
// bits.
constexpr std::uint32_t rgb(int red, int green, int blue) {
    return (static_cast<std::uint32_t>(red) << 16) | (static_cast<std::uint32_t>(green) << 8) |
           static_cast<std::uint32_t>(blue);
}

// Indices 10 to 249: 24 hues 15 degrees apart, each in five brightness levels, every level
// once saturated (even index) and once pale (odd index: half way to the level's grey).
constexpr std::uint32_t wheelEntry(int index) {
    constexpr int kLevels[5] = {255, 204, 153, 127, 76};
    // The tens digits choose the hue and the units digit chooses level and paleness. Index 31
    // gives hue 2, level 255 and pale: sector 0, step 2, channels 255, 127.5 and 0, which are then
    // mixed to 255, 191 and 127 after truncation.
    const int hue = index / 10 - 1;
    const int level = kLevels[(index % 10) / 2];
    const bool pale = index % 2 == 1;
    // Each 60 degree sector takes four hue steps; the rising or falling channel moves by a
    // quarter of the level per step.
    const int sector = hue / 4;
    const int step = hue % 4;
    // Dividing by 4.0 keeps the fractions until the final cast. Rounding here already could change
    // the pale entries.
    const double rising = level * step / 4.0;
    const double falling = level - rising;
    double channels[3] = {0, 0, 0};
    switch (sector) {
    case 0:
        channels[0] = level, channels[1] = rising;
        break;
    case 1:
        channels[0] = falling, channels[1] = level;
        break;
    case 2:
        channels[1] = level, channels[2] = rising;
        break;
    case 3:
        channels[1] = falling, channels[2] = level;
        break;
    case 4:
        channels[2] = level, channels[0] = rising;
        break;
    default:
        channels[2] = falling, channels[0] = level;
        break;
    }
    int result[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // Half the level is added to half of each channel, so the strongest channel keeps the full
        // level and the weakest rises to half of it.
        const double value = pale ? level / 2.0 + channels[i] / 2.0 : channels[i];
        result[i] = static_cast<int>(value);
    }
    return rgb(result[0], result[1], result[2]);
}

constexpr std::array<std::uint32_t, 256> makePalette() {
    std::array<std::uint32_t, 256> palette{};
    const std::uint32_t first[10] = {0,
                                     rgb(255, 0, 0),
                                     rgb(255, 255, 0),
                                     rgb(0, 255, 0),
                                     rgb(0, 255, 255),
                                     rgb(0, 0, 255),
                                     rgb(255, 0, 255),
                                     rgb(255, 255, 255),
                                     rgb(128, 128, 128),
                                     rgb(192, 192, 192)};
    const std::uint32_t greys[6] = {rgb(51, 51, 51),    rgb(91, 91, 91),    rgb(132, 132, 132),
                                    rgb(173, 173, 173), rgb(214, 214, 214), rgb(255, 255, 255)};
    for (int i = 0; i < 10; ++i)
        palette[i] = first[i];
    for (int i = 10; i < 250; ++i)
        palette[i] = wheelEntry(i);
    for (int i = 0; i < 6; ++i)
        palette[250 + i] = greys[i];
    return palette;
}

constexpr std::array<std::uint32_t, 256> kPalette = makePalette();

std::uint8_t channel(std::uint32_t packed, int shift) {
    return static_cast<std::uint8_t>((packed >> shift) & 0xFF);
}

} // namespace

PxCmEntityColor PxCmEntityColor::fromColorIndex(std::uint16_t colorIndex) {
    PxCmEntityColor color;
    color.setColorIndex(colorIndex);
    return color;
}

// The three special methods bring their own index with them. The other two leave index_ and the
// RGB bytes as they were, so the caller has to set the matching value as well.
void PxCmEntityColor::setColorMethod(ColorMethod method) {
    method_ = method;
    switch (method) {
    case kByLayer:
        index_ = kIndexByLayer;
        break;
    case kByBlock:
        index_ = kIndexByBlock;
        break;
    case kNone:
        index_ = kIndexNone;
        break;
    case kByColor:
    case kByColorIndex:
        break;
    }
}

bool PxCmEntityColor::setColorIndex(std::uint16_t colorIndex) {
    // An index above kIndexNone is refused before anything changes, so the old colour survives a
    // failed call.
    if (colorIndex > kIndexNone)
        return false;
    index_ = colorIndex;
    // The special indices select their own methods, so that method_ and index_ agree whichever
    // setter was used.
    if (colorIndex == kIndexByBlock)
        method_ = kByBlock;
    else if (colorIndex == kIndexByLayer)
        method_ = kByLayer;
    else if (colorIndex == kIndexNone)
        method_ = kNone;
    else
        method_ = kByColorIndex;
    return true;
}

std::uint16_t PxCmEntityColor::colorIndex() const {
    if (method_ == kByColor)
        return lookUpColorIndex(red_, green_, blue_);
    return index_;
}

void PxCmEntityColor::setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    method_ = kByColor;
    red_ = red;
    green_ = green;
    blue_ = blue;
}

std::uint8_t PxCmEntityColor::red() const {
    // Only an indexed colour is looked up. By-layer, by-block and none return the stored byte,
    // which may come from an earlier setRGB.
    return method_ == kByColorIndex ? channel(lookUpRGB(index_), 16) : red_;
}

std::uint8_t PxCmEntityColor::green() const {
    return method_ == kByColorIndex ? channel(lookUpRGB(index_), 8) : green_;
}

std::uint8_t PxCmEntityColor::blue() const {
    return method_ == kByColorIndex ? channel(lookUpRGB(index_), 0) : blue_;
}

bool PxCmEntityColor::operator==(const PxCmEntityColor& other) const {
    if (method_ != other.method_)
        return false;
    // Only the values that the method uses are compared, so leftover bytes or indices do not
    // matter. An RGB colour and an index showing the same colour are still unequal.
    if (method_ == kByColor)
        return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_;
    return index_ == other.index_;
}

std::uint32_t PxCmEntityColor::lookUpRGB(std::uint16_t colorIndex) {
    // Index 0 and those above 255 have no palette colour and give 0, which is also the value of
    // black; callers cannot tell the two apart.
    if (colorIndex < 1 || colorIndex > 255)
        return 0;
    return kPalette[colorIndex];
}

std::uint16_t PxCmEntityColor::lookUpColorIndex(std::uint8_t red, std::uint8_t green,
                                                std::uint8_t blue) {
    // Pure white and pure black both map to index 7. The search below skips that entry, so
    // near-white colours settle on another one, such as 255.
    const bool white = red == 255 && green == 255 && blue == 255;
    if (white || (red == 0 && green == 0 && blue == 0))
        return 7;
    std::uint16_t nearest = 1;
    long best = -1;
    for (std::uint16_t index = 1; index <= 255; ++index) {
        if (index == 7)
            continue;
        const std::uint32_t entry = kPalette[index];
        const long dr = long(channel(entry, 16)) - red;
        const long dg = long(channel(entry, 8)) - green;
        const long db = long(channel(entry, 0)) - blue;
        const long distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index on a tie: (255, 0, 0) is both entry 1 and
        // entry 10 and returns 1. The starting value -1 marks that nothing has been measured yet.
        if (best < 0 || distance < best) {
            best = distance;
            nearest = index;
        }
    }
    return nearest;
}
