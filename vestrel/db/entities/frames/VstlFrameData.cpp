/*
 * Files a block of bytes for the frames and the image. DWG gets a count and then the bytes; DXF
 * gets a run of chunks without a count, so its reader appends chunk after chunk and the caller
 * must start with an empty vector.
 */
#include "db/entities/frames/VstlFrameData.h"

#include <algorithm>

namespace {

// The host files binary chunks under the code 1004.
constexpr int kBinaryCode = 1004;
// A chunk's length is filed as a 16-bit number, so this must stay within 32767.
constexpr std::uint32_t kDxfChunk = 127;
// Bytes are read in pieces, so a damaged count cannot ask for more memory than the data
// that is really there.
constexpr std::uint32_t kReadPiece = 1u << 16;

} // namespace

void vstlDwgOutBytes(PxDbDwgFiler* filer, const void* data, std::uint32_t size) {
    filer->writeUInt32(size);
    if (size > 0)
        filer->writeBytes(data, size);
}

Vstl::ErrorStatus vstlDwgInBytes(PxDbDwgFiler* filer, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    std::uint32_t size = 0;
    if (filer->readUInt32(&size) != Vstl::eOk)
        return filer->filerStatus();
    // A count of 100000 is read as 65536 and then 34464 bytes. The loop ends at the first failed
    // read, before more memory is taken.
    while (bytes.size() < size && filer->filerStatus() == Vstl::eOk) {
        const auto piece =
            std::min<std::uint32_t>(kReadPiece, size - static_cast<std::uint32_t>(bytes.size()));
        const std::size_t at = bytes.size();
        bytes.resize(at + piece);
        filer->readBytes(bytes.data() + at, piece);
    }
    return filer->filerStatus();
}

void vstlDxfOutBytes(PxDbDxfFiler* filer, const void* data, std::uint32_t size) {
    const auto* bytes = static_cast<const char*>(data);
    // 300 bytes go out as chunks of 127, 127 and 46; no bytes give no chunk.
    for (std::uint32_t done = 0; done < size;) {
        const std::uint32_t length = std::min(kDxfChunk, size - done);
        PxBinaryChunk chunk{static_cast<std::int16_t>(length), const_cast<char*>(bytes + done)};
        filer->writeBinaryChunk(kBinaryCode, chunk);
        done += length;
    }
}

bool vstlDxfInBytes(const PxResBuf& item, std::vector<std::uint8_t>& bytes) {
    if (item.restype != kBinaryCode)
        return false;
    const PxBinaryChunk& chunk = item.resval.binary;
    // An empty chunk adds nothing but still counts as taken.
    if (chunk.length > 0 && chunk.bytes != nullptr)
        bytes.insert(bytes.end(), chunk.bytes, chunk.bytes + chunk.length);
    return true;
}
