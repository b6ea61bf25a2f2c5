#include "io/VstlDwgFormat.h"

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

namespace {

// The CRC register over count bytes, eight at a time by the tables.
std::uint32_t tableCrc(std::uint32_t crc, const std::uint8_t* bytes, std::size_t count) {
    static const CrcTables tables = makeCrcTables();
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
    return crc;
}

#if defined(__x86_64__)

#define VSTL_FOLDING __attribute__((target("pclmul,sse4.1")))

VSTL_FOLDING __m128i load(const std::uint8_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// x times the two halves of k (x^n and x^m modulo the polynomial), added to next.
VSTL_FOLDING __m128i fold(__m128i x, __m128i k, __m128i next) {
    const __m128i low = _mm_clmulepi64_si128(x, k, 0x00);
    const __m128i high = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

// Carry-less multiplication folds 64 bytes at a time into four 128-bit remainders, those into
// one, and a Barrett reduction gives the 32-bit register (constants for the reflected
// polynomial: x^(4*128+32), x^(4*128-32), x^(128+32), x^(128-32), x^64 modulo it, the
// polynomial and its Barrett constant). count is at least 64 and a multiple of 16.
VSTL_FOLDING std::uint32_t foldedCrc(std::uint32_t crc, const std::uint8_t* bytes,
                                     std::size_t count) {
    alignas(16) static const std::uint64_t k1k2[] = {0x0154442bd4, 0x01c6e41596};
    alignas(16) static const std::uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};
    alignas(16) static const std::uint64_t k5k0[] = {0x0163cd6124, 0x0000000000};
    alignas(16) static const std::uint64_t poly[] = {0x01db710641, 0x01f7011641};
    __m128i x1 = _mm_xor_si128(load(bytes), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = load(bytes + 16);
    __m128i x3 = load(bytes + 32);
    __m128i x4 = load(bytes + 48);
    bytes += 64;
    count -= 64;
    __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
    for (; count >= 64; bytes += 64, count -= 64) {
        x1 = fold(x1, k, load(bytes));
        x2 = fold(x2, k, load(bytes + 16));
        x3 = fold(x3, k, load(bytes + 32));
        x4 = fold(x4, k, load(bytes + 48));
    }
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
    x1 = fold(x1, k, x2);
    x1 = fold(x1, k, x3);
    x1 = fold(x1, k, x4);
    for (; count >= 16; bytes += 16, count -= 16)
        x1 = fold(x1, k, load(bytes));
    // 128 bits to 64, then the reduction to 32.
    const __m128i mask = _mm_setr_epi32(~0, 0, ~0, 0);
    x2 = _mm_clmulepi64_si128(x1, k, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask), k, 0x00), x2);
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
    x2 = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask), k, 0x10), mask);
    x2 = _mm_clmulepi64_si128(x2, k, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}

#undef VSTL_FOLDING

bool canFold() {
    static const bool supported =
        __builtin_cpu_supports("pclmul") != 0 && __builtin_cpu_supports("sse4.1") != 0;
    return supported;
}

#endif

} // namespace

std::uint32_t VstlDwgFormat::crc32(const std::uint8_t* bytes, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
#if defined(__x86_64__)
    if (count >= 64 && canFold()) {
        const std::size_t folded = count / 16 * 16;
        crc = foldedCrc(crc, bytes, folded);
        bytes += folded;
        count -= folded;
    }
#endif
    return tableCrc(crc, bytes, count) ^ 0xFFFFFFFFu;
}
