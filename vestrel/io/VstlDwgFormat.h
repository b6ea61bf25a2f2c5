// The layout of the host's drawing files:
//   magic (8 bytes), format version (uint32), total file length (uint64),
//   drawing version code (int32), the length of the preview (uint32; 0 for none) and the
//   preview (VstlDwgPreview.h), then the stream:
//     file history and database properties, handle seed, the standard ids,
//     the header variables,
//     the class table: count, then per class its name, DXF name, application, proxy flags
//       and whether it is an entity class,
//     the objects: count, then per object its class index, handle, erased flag, the length
//       of its fields and its fields as the class files them without their ids, then the ids
//       (count, then per id its kind and handle) in the order the class files them,
//   and last the CRC-32 of every byte before it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace VstlDwgFormat {

inline constexpr char kMagic[8] = {'V', 'S', 'T', 'L', 'D', 'W', 'G', '\x1a'};
inline constexpr std::uint32_t kFormatVersion = 3;
// Files before version 3 kept no preview.
inline constexpr std::uint32_t kPreviewVersion = 3;
// Files of version 1 kept the ids among the other fields.
inline constexpr std::uint32_t kInlineIdsVersion = 1;
// Magic, format version, file length and version code.
inline constexpr std::size_t kPreambleSize = 8 + 4 + 8 + 4;
inline constexpr std::size_t kChecksumSize = 4;
// Bounds that no sound file exceeds; a larger count means the file is damaged.
inline constexpr std::uint32_t kMaxClasses = 1u << 16;
inline constexpr std::uint32_t kMaxObjectSize = 1u << 28;
// The fewest bytes an object takes: class index, handle, erased flag, the length of its
// fields and the count of its ids.
inline constexpr std::size_t kSmallestObjectSize = 4 + 8 + 1 + 4 + 4;

std::uint32_t crc32(const std::uint8_t* bytes, std::size_t count);

} // namespace VstlDwgFormat
