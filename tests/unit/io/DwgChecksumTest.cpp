// The drawing file's checksum is the common CRC-32: files written before stay readable.
#include "io/VstlDwgFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The CRC-32 bit by bit, as its definition reads.
std::uint32_t bitwiseCrc32(const std::uint8_t* bytes, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

TEST(DwgChecksum, IsTheCommonCrc32) {
    const std::string check = "123456789";
    EXPECT_EQ(
        VstlDwgFormat::crc32(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()),
        0xCBF43926u);
    EXPECT_EQ(VstlDwgFormat::crc32(nullptr, 0), 0u);
}

// Every length and start around the eight-byte steps, on bytes of every value.
TEST(DwgChecksum, AgreesWithTheBitwiseDefinitionAtEveryLengthAndStart) {
    std::vector<std::uint8_t> bytes(300);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 151 + 7);
    for (std::size_t start = 0; start < 9; ++start)
        for (std::size_t count = 0; start + count <= 40; ++count)
            ASSERT_EQ(VstlDwgFormat::crc32(bytes.data() + start, count),
                      bitwiseCrc32(bytes.data() + start, count))
                << "start " << start << ", count " << count;
    EXPECT_EQ(VstlDwgFormat::crc32(bytes.data(), bytes.size()),
              bitwiseCrc32(bytes.data(), bytes.size()));
}

// Long runs are folded 64 and 16 bytes at a time, the rest by the tables: lengths on and
// around those steps, from starts of every alignment.
TEST(DwgChecksum, AgreesWithTheBitwiseDefinitionOverLongRuns) {
    std::vector<std::uint8_t> bytes(1200);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    for (std::size_t start = 0; start < 17; ++start)
        for (std::size_t count = 48; start + count <= bytes.size(); count += count < 200 ? 1 : 61)
            ASSERT_EQ(VstlDwgFormat::crc32(bytes.data() + start, count),
                      bitwiseCrc32(bytes.data() + start, count))
                << "start " << start << ", count " << count;
}

} // namespace
