/*
 * Computes the CRC-32 checksum of a byte range, one byte at a time through a lookup table.
 */
#include "io/VstlDwgFormat.h"

#include <array>

namespace {

// Entry i is the remainder of byte i after eight shifts, lowest bit first.
std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

} // namespace

std::uint32_t VstlDwgFormat::crc32(const std::uint8_t* bytes, std::size_t count) {
    // Built on the first call only; zero bytes give checksum 0.
    static const std::array<std::uint32_t, 256> table = makeCrcTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}
