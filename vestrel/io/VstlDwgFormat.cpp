#include "io/VstlDwgFormat.h"

#include <array>

namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320u;
constexpr std::size_t kSlices = 8;
using CrcTables = std::array<std::array<std::uint32_t, 256>, kSlices>;

// Table 0 is the byte-at-a-time table; table k advances a byte's CRC over k more zero bytes,
// so that eight bytes are folded in with eight look-ups and no dependency between them.
CrcTables makeCrcTables() {
    CrcTables tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) != 0 ? kPolynomial ^ (c >> 1) : c >> 1;
        tables[0][i] = c;
    }
    for (std::size_t k = 1; k < kSlices; ++k)
        for (std::size_t i = 0; i < 256; ++i)
            tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFFu];
    return tables;
}

std::uint32_t littleEndian32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

} // namespace

std::uint32_t VstlDwgFormat::crc32(const std::uint8_t* bytes, std::size_t count) {
    static const CrcTables tables = makeCrcTables();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (; count >= kSlices; bytes += kSlices, count -= kSlices) {
        const std::uint32_t low = littleEndian32(bytes) ^ crc;
        const std::uint32_t high = littleEndian32(bytes + 4);
        crc = tables[7][low & 0xFFu] ^ tables[6][(low >> 8) & 0xFFu] ^
              tables[5][(low >> 16) & 0xFFu] ^ tables[4][low >> 24] ^ tables[3][high & 0xFFu] ^
              tables[2][(high >> 8) & 0xFFu] ^ tables[1][(high >> 16) & 0xFFu] ^
              tables[0][high >> 24];
    }
    for (; count > 0; ++bytes, --count)
        crc = tables[0][(crc ^ *bytes) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}
