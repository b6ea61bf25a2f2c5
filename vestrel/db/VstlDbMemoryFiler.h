// The host's in-memory filer: objects file into a byte buffer and read back from it. Used as
// copy filer (copying an object's state) and undo filer (the states undo restores). Ids are
// kept as their stubs, so the buffer is valid only while the databases live.
#pragma once

#include "PxDbDwgFiler.h"

#include <cstdint>
#include <cstring>
#include <vector>

class VstlDbMemoryFiler : public PxDbDwgFiler {
public:
    explicit VstlDbMemoryFiler(PxDb::FilerType type = PxDb::kCopyFiler) : type_(type) {}
    // A filer that reads the given bytes.
    VstlDbMemoryFiler(PxDb::FilerType type, std::vector<std::uint8_t> bytes)
        : type_(type), bytes_(std::move(bytes)) {}
    // A filer that reads count bytes at data without copying them; they must outlive it.
    VstlDbMemoryFiler(PxDb::FilerType type, const std::uint8_t* data, std::size_t count)
        : type_(type), view_(data), viewSize_(count) {}

    // Returns the base filer's class, not one of its own.
    PxRxClass* isA() const override;

    Vstl::ErrorStatus filerStatus() const override { return status_; }
    PxDb::FilerType filerType() const override { return type_; }
    // An error set from outside makes the following reads return it without touching the buffer;
    // writes go on regardless.
    void setFilerStatus(Vstl::ErrorStatus status) override { status_ = status; }
    // Clears the status but not the position, so after an end-of-file error the same read fails
    // again unless the position is moved. In turn, rewind and seek leave the status alone.
    void resetFilerStatus() override { status_ = Vstl::eOk; }

    // All four reference kinds share one stored form, a stub pointer. The kind itself is not
    // recorded, so reading an id as another kind than it was written goes unnoticed.
    Vstl::ErrorStatus readHardOwnershipId(PxDbObjectId* id) override { return readId(id); }
    Vstl::ErrorStatus writeHardOwnershipId(const PxDbObjectId& id) override { return writeId(id); }
    Vstl::ErrorStatus readSoftOwnershipId(PxDbObjectId* id) override { return readId(id); }
    Vstl::ErrorStatus writeSoftOwnershipId(const PxDbObjectId& id) override { return writeId(id); }
    Vstl::ErrorStatus readHardPointerId(PxDbObjectId* id) override { return readId(id); }
    Vstl::ErrorStatus writeHardPointerId(const PxDbObjectId& id) override { return writeId(id); }
    Vstl::ErrorStatus readSoftPointerId(PxDbObjectId* id) override { return readId(id); }
    Vstl::ErrorStatus writeSoftPointerId(const PxDbObjectId& id) override { return writeId(id); }

    Vstl::ErrorStatus readInt8(std::int8_t* value) override { return get(value); }
    Vstl::ErrorStatus writeInt8(std::int8_t value) override { return put(value); }
    Vstl::ErrorStatus readString(CString& value) override;
    Vstl::ErrorStatus readString(char** value) override;
    Vstl::ErrorStatus writeString(const CString& value) override;
    Vstl::ErrorStatus writeString(const char* value) override;
    Vstl::ErrorStatus readBChunk(PxBinaryChunk* chunk) override;
    Vstl::ErrorStatus writeBChunk(const PxBinaryChunk& chunk) override;
    Vstl::ErrorStatus readPxDbHandle(PxDbHandle* handle) override;
    Vstl::ErrorStatus writePxDbHandle(const PxDbHandle& handle) override;
    Vstl::ErrorStatus readInt64(std::int64_t* value) override { return get(value); }
    Vstl::ErrorStatus writeInt64(std::int64_t value) override { return put(value); }
    Vstl::ErrorStatus readInt32(std::int32_t* value) override { return get(value); }
    Vstl::ErrorStatus writeInt32(std::int32_t value) override { return put(value); }
    Vstl::ErrorStatus readInt16(std::int16_t* value) override { return get(value); }
    Vstl::ErrorStatus writeInt16(std::int16_t value) override { return put(value); }
    Vstl::ErrorStatus readUInt64(std::uint64_t* value) override { return get(value); }
    Vstl::ErrorStatus writeUInt64(std::uint64_t value) override { return put(value); }
    Vstl::ErrorStatus readUInt32(std::uint32_t* value) override { return get(value); }
    Vstl::ErrorStatus writeUInt32(std::uint32_t value) override { return put(value); }
    Vstl::ErrorStatus readUInt16(std::uint16_t* value) override { return get(value); }
    Vstl::ErrorStatus writeUInt16(std::uint16_t value) override { return put(value); }
    Vstl::ErrorStatus readUInt8(std::uint8_t* value) override { return get(value); }
    Vstl::ErrorStatus writeUInt8(std::uint8_t value) override { return put(value); }
    Vstl::ErrorStatus readBoolean(BOOL* value) override { return get(value); }
    Vstl::ErrorStatus writeBoolean(BOOL value) override { return put(value); }
    // A byte other than 0 and 1 holds no bool.
    Vstl::ErrorStatus readBool(bool* value) override;
    Vstl::ErrorStatus writeBool(bool value) override { return put(value); }
    Vstl::ErrorStatus readDouble(double* value) override { return get(value); }
    Vstl::ErrorStatus writeDouble(double value) override { return put(value); }
    Vstl::ErrorStatus readPoint2d(PxGePoint2d* value) override { return get(value); }
    Vstl::ErrorStatus writePoint2d(const PxGePoint2d& value) override { return put(value); }
    Vstl::ErrorStatus readPoint3d(PxGePoint3d* value) override { return get(value); }
    Vstl::ErrorStatus writePoint3d(const PxGePoint3d& value) override { return put(value); }
    Vstl::ErrorStatus readVector2d(PxGeVector2d* value) override { return get(value); }
    Vstl::ErrorStatus writeVector2d(const PxGeVector2d& value) override { return put(value); }
    Vstl::ErrorStatus readVector3d(PxGeVector3d* value) override { return get(value); }
    Vstl::ErrorStatus writeVector3d(const PxGeVector3d& value) override { return put(value); }
    Vstl::ErrorStatus readScale3d(PxGeScale3d* value) override { return get(value); }
    Vstl::ErrorStatus writeScale3d(const PxGeScale3d& value) override { return put(value); }
    Vstl::ErrorStatus readBytes(void* buffer, std::uint32_t count) final;
    Vstl::ErrorStatus writeBytes(const void* buffer, std::uint32_t count) override;
    Vstl::ErrorStatus readAddress(void** value) override { return get(value); }
    Vstl::ErrorStatus writeAddress(const void* value) override { return put(value); }

    Vstl::ErrorStatus seek(std::int64_t offset, int method) override;
    // The current offset from the start; passing it to seek with a start-based method returns to
    // the same place.
    std::int64_t tell() const override { return static_cast<std::int64_t>(position_); }

    // The bytes of a filer that owns them (one that writes, or reads bytes it was given).
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // The bytes read or written, owned or not.
    const std::uint8_t* content() const { return view_ != nullptr ? view_ : bytes_.data(); }
    std::size_t contentSize() const { return view_ != nullptr ? viewSize_ : bytes_.size(); }
    std::vector<std::uint8_t> takeBytes() { return std::move(bytes_); }
    // From now on what is written is not kept (a filer that only looks at the values).
    void discardWrites() { keepsBytes_ = false; }
    // Back to the start for reading what was written.
    void rewind() { position_ = 0; }
    // Empty again for writing anew, keeping the buffer's room.
    void clearForWriting() {
        bytes_.clear();
        position_ = 0;
        status_ = Vstl::eOk;
    }

private:
    Vstl::ErrorStatus readId(PxDbObjectId* id);
    Vstl::ErrorStatus writeId(const PxDbObjectId& id);
    // As writeBytes does, in line when the value goes at the end of the filer's own bytes.
    template <typename T> Vstl::ErrorStatus put(const T& value) {
        if (!keepsBytes_)
            return Vstl::eOk;
        if (view_ != nullptr || position_ != bytes_.size() || bytes_.capacity() == 0)
            return writeBytes(&value, sizeof(T));
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        bytes_.insert(bytes_.end(), bytes, bytes + sizeof(T));
        position_ += sizeof(T);
        return Vstl::eOk;
    }
    // As readBytes does, in line for the fixed-size values that make most of an object's fields.
    template <typename T> Vstl::ErrorStatus get(T* value) {
        if (status_ != Vstl::eOk || position_ + sizeof(T) > contentSize())
            return readBytes(value, sizeof(T));
        std::memcpy(value, content() + position_, sizeof(T));
        position_ += sizeof(T);
        return Vstl::eOk;
    }

    PxDb::FilerType type_;
    Vstl::ErrorStatus status_ = Vstl::eOk;
    bool keepsBytes_ = true;
    std::vector<std::uint8_t> bytes_;
    const std::uint8_t* view_ = nullptr;
    std::size_t viewSize_ = 0;
    // Offset of the next byte to read or write. Equal to the buffer's size it means append for a
    // write and end of file for a read.
    std::size_t position_ = 0;
};
