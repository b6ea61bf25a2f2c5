/*
 * Keeps field values as raw bytes in one buffer, with reads and writes sharing a single position.
 * Strings and chunks go down as a length followed by their bytes. Nothing in the buffer marks a
 * value's type, so values must be read back in the order and with the types they were written.
 * After writing, the position has to be moved back before reading. A failed status makes later
 * reads return it until it is reset.
 */
#include "db/VstlDbMemoryFiler.h"

#include "db/VstlFieldCheck.h"

#include "PxResBuf.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kFirstRoom = 256;

} // namespace

PxRxClass* VstlDbMemoryFiler::isA() const {
    return PxDbDwgFiler::desc();
}

// The inline put comes here for what it leaves out: a filer over a view, a position before the
// end, or a buffer with no room yet.
Vstl::ErrorStatus VstlDbMemoryFiler::writeBytes(const void* buffer, std::uint32_t count) {
    // While writes are discarded the position does not advance either.
    if (count == 0 || !keepsBytes_)
        return Vstl::eOk;
    if (view_ != nullptr)
        return status_ = Vstl::eInvalidInput; // a filer over bytes it does not own only reads
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    // Room at once for a typical object's fields, instead of growing from a few bytes.
    if (bytes_.capacity() == 0)
        bytes_.reserve(kFirstRoom);
    // At the end the bytes are appended; elsewhere they overwrite, growing the buffer only as
    // needed. With 10 bytes and the position at 8, writing 4 resizes to 12 and replaces bytes 8
    // and 9.
    if (position_ == bytes_.size()) {
        bytes_.insert(bytes_.end(), bytes, bytes + count);
    } else {
        if (position_ + count > bytes_.size())
            bytes_.resize(position_ + count);
        std::memcpy(bytes_.data() + position_, bytes, count);
    }
    position_ += count;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDbMemoryFiler::readBytes(void* buffer, std::uint32_t count) {
    if (status_ != Vstl::eOk)
        return status_;
    // A read that does not fit copies nothing and leaves the position alone.
    if (position_ + count > contentSize()) {
        status_ = Vstl::eEndOfFile;
        return status_;
    }
    // An empty buffer's data may be null, which memcpy must not be given even for zero bytes.
    if (count == 0)
        return Vstl::eOk;
    std::memcpy(buffer, content() + position_, count);
    position_ += count;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDbMemoryFiler::readId(PxDbObjectId* id) {
    PxDbStub* stub = nullptr;
    if (Vstl::ErrorStatus es = get(&stub); es != Vstl::eOk)
        return es;
    *id = PxDbObjectId(stub);
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDbMemoryFiler::writeId(const PxDbObjectId& id) {
    return put(id.stub());
}

Vstl::ErrorStatus VstlDbMemoryFiler::writeString(const char* value) {
    // Null is stored like an empty string, so it reads back as empty. The terminator is not
    // stored.
    const std::uint32_t length = value ? static_cast<std::uint32_t>(std::strlen(value)) : 0;
    put(length);
    return writeBytes(value ? value : "", length);
}

Vstl::ErrorStatus VstlDbMemoryFiler::writeString(const CString& value) {
    return writeString(value.GetString());
}

Vstl::ErrorStatus VstlDbMemoryFiler::readString(CString& value) {
    std::uint32_t length = 0;
    if (Vstl::ErrorStatus es = get(&length); es != Vstl::eOk)
        return es;
    if (position_ + length > contentSize()) {
        status_ = Vstl::eEndOfFile;
        return status_;
    }
    value = CString(reinterpret_cast<const char*>(content() + position_), static_cast<int>(length));
    position_ += length;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDbMemoryFiler::readString(char** value) {
    CString text;
    if (Vstl::ErrorStatus es = readString(text); es != Vstl::eOk)
        return es;
    return pxutNewString(text.GetString(), *value);
}

Vstl::ErrorStatus VstlDbMemoryFiler::writeBChunk(const PxBinaryChunk& chunk) {
    const std::int16_t length = chunk.length > 0 ? chunk.length : 0;
    put(length);
    return writeBytes(chunk.bytes, static_cast<std::uint32_t>(length));
}

Vstl::ErrorStatus VstlDbMemoryFiler::readBChunk(PxBinaryChunk* chunk) {
    std::int16_t length = 0;
    if (Vstl::ErrorStatus es = get(&length); es != Vstl::eOk)
        return es;
    // The sign is tested first, since a negative length would become a huge size_t in the sum.
    if (length < 0 || position_ + static_cast<std::size_t>(length) > contentSize()) {
        status_ = Vstl::eEndOfFile;
        return status_;
    }
    // malloc(0) may return null, which would look like running out of memory, so an empty chunk
    // still gets one byte.
    char* bytes = static_cast<char*>(std::malloc(length > 0 ? length : 1));
    if (bytes == nullptr)
        return status_ = Vstl::eOutOfMemory;
    if (length > 0)
        std::memcpy(bytes, content() + position_, static_cast<std::size_t>(length));
    position_ += static_cast<std::size_t>(length);
    chunk->length = length;
    // The caller now owns this malloc block.
    chunk->bytes = bytes;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDbMemoryFiler::writePxDbHandle(const PxDbHandle& handle) {
    return put(handle.value());
}

Vstl::ErrorStatus VstlDbMemoryFiler::readPxDbHandle(PxDbHandle* handle) {
    std::uint64_t value = 0;
    if (Vstl::ErrorStatus es = get(&value); es != Vstl::eOk)
        return es;
    *handle = PxDbHandle(value);
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDbMemoryFiler::seek(std::int64_t offset, int method) {
    std::int64_t base = 0;
    if (method == PxDb::kSeekFromCurrent)
        base = static_cast<std::int64_t>(position_);
    else if (method == PxDb::kSeekFromEnd)
        base = static_cast<std::int64_t>(contentSize());
    const std::int64_t target = base + offset;
    // The end itself is a valid target. With 10 bytes, -4 from the end gives 6, while +1 gives 11
    // and is refused, leaving position and filer status unchanged.
    if (target < 0 || target > static_cast<std::int64_t>(contentSize()))
        return Vstl::eInvalidInput;
    position_ = static_cast<std::size_t>(target);
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDbMemoryFiler::readBool(bool* value) {
    std::uint8_t byte = 0;
    if (Vstl::ErrorStatus es = get(&byte); es != Vstl::eOk)
        return es;
    // The byte is tested as a number because a bool may hold only 0 or 1.
    if (byte > 1) {
        // Repaired, a damaged flag reads as set.
        if (!vstlFieldOutOfDomain("a true/false value", vstlFieldValueText(byte))) {
            setFilerStatus(Vstl::eDwgNeedsRecovery);
            return filerStatus();
        }
    }
    *value = byte != 0;
    return Vstl::eOk;
}
