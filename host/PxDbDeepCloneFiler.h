// The filer a clone copies an object's state through: the source files out into it, the
// clone files in from it. On the way it collects the references the object filed, so that
// the clone procedure can make the owned objects (and, in a wblock, the objects pointed at)
// follow. Ids are kept as they are: the clone names the source's objects until the
// translation phase rewrites its ids through the id mapping.
#pragma once

#include "PxDbDwgFiler.h"

#include <cstddef>
#include <memory>
#include <vector>

class PxDbDeepCloneFiler : public PxDbDwgFiler {
    PXRX_DECLARE_MEMBERS(PxDbDeepCloneFiler)

    // type is PxDb::kDeepCloneFiler or PxDb::kWblockCloneFiler.
    explicit PxDbDeepCloneFiler(PxDb::FilerType type = PxDb::kDeepCloneFiler);
    ~PxDbDeepCloneFiler() override;

    // A reference filed out (reading back does not collect).
    struct Reference {
        PxDbObjectId id;
        PxDb::ObjectIdKind kind;
    };
    const std::vector<Reference>& references() const { return references_; }
    // The owned objects (hard and soft ownership) in the order they were filed; each is
    // handed out once.
    bool moreOwnedObjects() const;
    bool getNextOwnedObject(PxDbObjectId& id);
    // The hard pointers, each handed out once.
    bool getNextHardObject(PxDbObjectId& id);
    // Back to the start for reading what was written (the same as seek(0, kSeekFromStart)).
    void rewind();

    Vstl::ErrorStatus filerStatus() const override;
    PxDb::FilerType filerType() const override;
    void setFilerStatus(Vstl::ErrorStatus status) override;
    void resetFilerStatus() override;

    Vstl::ErrorStatus readHardOwnershipId(PxDbObjectId* id) override;
    Vstl::ErrorStatus writeHardOwnershipId(const PxDbObjectId& id) override;
    Vstl::ErrorStatus readSoftOwnershipId(PxDbObjectId* id) override;
    Vstl::ErrorStatus writeSoftOwnershipId(const PxDbObjectId& id) override;
    Vstl::ErrorStatus readHardPointerId(PxDbObjectId* id) override;
    Vstl::ErrorStatus writeHardPointerId(const PxDbObjectId& id) override;
    Vstl::ErrorStatus readSoftPointerId(PxDbObjectId* id) override;
    Vstl::ErrorStatus writeSoftPointerId(const PxDbObjectId& id) override;

    Vstl::ErrorStatus readInt8(std::int8_t* value) override;
    Vstl::ErrorStatus writeInt8(std::int8_t value) override;
    Vstl::ErrorStatus readString(CString& value) override;
    Vstl::ErrorStatus readString(char** value) override;
    Vstl::ErrorStatus writeString(const CString& value) override;
    Vstl::ErrorStatus writeString(const char* value) override;
    Vstl::ErrorStatus readBChunk(PxBinaryChunk* chunk) override;
    Vstl::ErrorStatus writeBChunk(const PxBinaryChunk& chunk) override;
    Vstl::ErrorStatus readPxDbHandle(PxDbHandle* handle) override;
    Vstl::ErrorStatus writePxDbHandle(const PxDbHandle& handle) override;
    Vstl::ErrorStatus readInt64(std::int64_t* value) override;
    Vstl::ErrorStatus writeInt64(std::int64_t value) override;
    Vstl::ErrorStatus readInt32(std::int32_t* value) override;
    Vstl::ErrorStatus writeInt32(std::int32_t value) override;
    Vstl::ErrorStatus readInt16(std::int16_t* value) override;
    Vstl::ErrorStatus writeInt16(std::int16_t value) override;
    Vstl::ErrorStatus readUInt64(std::uint64_t* value) override;
    Vstl::ErrorStatus writeUInt64(std::uint64_t value) override;
    Vstl::ErrorStatus readUInt32(std::uint32_t* value) override;
    Vstl::ErrorStatus writeUInt32(std::uint32_t value) override;
    Vstl::ErrorStatus readUInt16(std::uint16_t* value) override;
    Vstl::ErrorStatus writeUInt16(std::uint16_t value) override;
    Vstl::ErrorStatus readUInt8(std::uint8_t* value) override;
    Vstl::ErrorStatus writeUInt8(std::uint8_t value) override;
    Vstl::ErrorStatus readBoolean(BOOL* value) override;
    Vstl::ErrorStatus writeBoolean(BOOL value) override;
    Vstl::ErrorStatus readBool(bool* value) override;
    Vstl::ErrorStatus writeBool(bool value) override;
    Vstl::ErrorStatus readDouble(double* value) override;
    Vstl::ErrorStatus writeDouble(double value) override;
    Vstl::ErrorStatus readPoint2d(PxGePoint2d* value) override;
    Vstl::ErrorStatus writePoint2d(const PxGePoint2d& value) override;
    Vstl::ErrorStatus readPoint3d(PxGePoint3d* value) override;
    Vstl::ErrorStatus writePoint3d(const PxGePoint3d& value) override;
    Vstl::ErrorStatus readVector2d(PxGeVector2d* value) override;
    Vstl::ErrorStatus writeVector2d(const PxGeVector2d& value) override;
    Vstl::ErrorStatus readVector3d(PxGeVector3d* value) override;
    Vstl::ErrorStatus writeVector3d(const PxGeVector3d& value) override;
    Vstl::ErrorStatus readScale3d(PxGeScale3d* value) override;
    Vstl::ErrorStatus writeScale3d(const PxGeScale3d& value) override;
    Vstl::ErrorStatus readBytes(void* buffer, std::uint32_t count) override;
    Vstl::ErrorStatus writeBytes(const void* buffer, std::uint32_t count) override;
    Vstl::ErrorStatus readAddress(void** value) override;
    Vstl::ErrorStatus writeAddress(const void* value) override;

    Vstl::ErrorStatus seek(std::int64_t offset, int method) override;
    std::int64_t tell() const override;

private:
    // The bytes filed so far; defined with the members.
    class Buffer;
    void collect(const PxDbObjectId& id, PxDb::ObjectIdKind kind);

    std::unique_ptr<Buffer> buffer_;
    std::vector<Reference> references_;
    std::size_t nextOwned_ = 0;
    std::size_t nextHard_ = 0;
};
