// An image of 32-bit pixels, blue, green, red and alpha bytes, row by row from the top.
#pragma once

#include <cstdint>

struct PxGiPixelBGRA32 {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t alpha = 255;
};

class PxGiImageBGRA32 {
public:
    PxGiImageBGRA32() = default;
    // The pixels are not copied: they must outlive the image.
    PxGiImageBGRA32(std::uint32_t width, std::uint32_t height, const PxGiPixelBGRA32* pixels)
        : width_(width), height_(height), pixels_(pixels) {}

    std::uint32_t width() const { return width_; }
    std::uint32_t height() const { return height_; }
    const PxGiPixelBGRA32* image() const { return pixels_; }

private:
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    const PxGiPixelBGRA32* pixels_ = nullptr;
};
