// PxCmColor: a colour of the drawing, kept as a colour index (0 ByBlock, 1 to 255, 256
// ByLayer).
#pragma once

#include <cstdint>

class PxCmColor {
public:
    static constexpr std::uint16_t kByBlock = 0;
    static constexpr std::uint16_t kByLayer = 256;

    PxCmColor() = default;
    explicit PxCmColor(std::uint16_t index) : index_(index) {}

    std::uint16_t colorIndex() const { return index_; }
    // False (and unchanged) outside 0 to 256.
    bool setColorIndex(std::uint16_t index);
    bool isByLayer() const { return index_ == kByLayer; }
    bool isByBlock() const { return index_ == kByBlock; }
    bool operator==(const PxCmColor& other) const = default;

private:
    std::uint16_t index_ = kByLayer;
};
