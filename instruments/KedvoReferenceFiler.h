// A filer that keeps only the ids an object writes, by kind of reference: hard and soft
// pointers, hard and soft ownership. Every other value is ignored.
#pragma once

#include "PxDbDwgFiler.h"

// Given to an object as the filer to write to, it turns the stream of filed values into four id
// lists for the caller to read. Only the four id writers do any work; the other writers accept
// their value and drop it, and the readers report success without producing anything. The arrays
// are not cleared between objects: ids from a second object land behind those of the first, so a
// caller that wants them apart uses a new filer or empties the arrays.
class KedvoReferenceFiler : public PxDbDwgFiler {
    PXRX_DECLARE_MEMBERS(KedvoReferenceFiler)

    KedvoReferenceFiler() = default;
    ~KedvoReferenceFiler() override;

    // Constant success: an object that checks the status between writes goes on to the end, so ids
    // written late are collected too.
    Vstl::ErrorStatus filerStatus() const override { return Vstl::eOk; }
    // An object can ask for this type and file differently because of it, so another value here
    // may change which ids arrive.
    PxDb::FilerType filerType() const override { return PxDb::kIdFiler; }
    // An error set here is dropped and filerStatus goes on answering eOk, which leaves
    // resetFilerStatus nothing to undo.
    void setFilerStatus(Vstl::ErrorStatus) override {}
    void resetFilerStatus() override {}

    // eOk does not mean that a value was read: the argument is not touched, so the caller's
    // variable keeps what it held before. The same goes for the other readers, so this filer
    // serves writing only.
    Vstl::ErrorStatus readHardOwnershipId(PxDbObjectId*) override { return Vstl::eOk; }
    // The four id writers differ only in the array they fill; the kind of reference is kept by
    // that choice alone and not stored with the id.
    Vstl::ErrorStatus writeHardOwnershipId(const PxDbObjectId& id) override;
    Vstl::ErrorStatus readSoftOwnershipId(PxDbObjectId*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeSoftOwnershipId(const PxDbObjectId& id) override;
    Vstl::ErrorStatus readHardPointerId(PxDbObjectId*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeHardPointerId(const PxDbObjectId& id) override;
    Vstl::ErrorStatus readSoftPointerId(PxDbObjectId*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeSoftPointerId(const PxDbObjectId& id) override;

    Vstl::ErrorStatus readInt8(std::int8_t*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeInt8(std::int8_t) override { return Vstl::eOk; }
    Vstl::ErrorStatus readString(CString&) override { return Vstl::eOk; }
    Vstl::ErrorStatus readString(char**) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeString(const CString&) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeString(const char*) override { return Vstl::eOk; }
    Vstl::ErrorStatus readBChunk(PxBinaryChunk*) override { return Vstl::eOk; }
    // Ids packed inside a chunk are not seen, nor are those passed as raw bytes to writeBytes; an
    // id counts only when it comes through an id writer.
    Vstl::ErrorStatus writeBChunk(const PxBinaryChunk&) override { return Vstl::eOk; }
    Vstl::ErrorStatus readPxDbHandle(PxDbHandle*) override { return Vstl::eOk; }
    // A handle is not an id, so an object referred to by its handle alone shows up in none of the
    // arrays.
    Vstl::ErrorStatus writePxDbHandle(const PxDbHandle&) override { return Vstl::eOk; }
    Vstl::ErrorStatus readInt64(std::int64_t*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeInt64(std::int64_t) override { return Vstl::eOk; }
    Vstl::ErrorStatus readInt32(std::int32_t*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeInt32(std::int32_t) override { return Vstl::eOk; }
    Vstl::ErrorStatus readInt16(std::int16_t*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeInt16(std::int16_t) override { return Vstl::eOk; }
    Vstl::ErrorStatus readUInt64(std::uint64_t*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeUInt64(std::uint64_t) override { return Vstl::eOk; }
    Vstl::ErrorStatus readUInt32(std::uint32_t*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeUInt32(std::uint32_t) override { return Vstl::eOk; }
    Vstl::ErrorStatus readUInt16(std::uint16_t*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeUInt16(std::uint16_t) override { return Vstl::eOk; }
    Vstl::ErrorStatus readUInt8(std::uint8_t*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeUInt8(std::uint8_t) override { return Vstl::eOk; }
    Vstl::ErrorStatus readBoolean(BOOL*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeBoolean(BOOL) override { return Vstl::eOk; }
    Vstl::ErrorStatus readBool(bool*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeBool(bool) override { return Vstl::eOk; }
    Vstl::ErrorStatus readDouble(double*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeDouble(double) override { return Vstl::eOk; }
    Vstl::ErrorStatus readPoint2d(PxGePoint2d*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writePoint2d(const PxGePoint2d&) override { return Vstl::eOk; }
    Vstl::ErrorStatus readPoint3d(PxGePoint3d*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writePoint3d(const PxGePoint3d&) override { return Vstl::eOk; }
    Vstl::ErrorStatus readVector2d(PxGeVector2d*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeVector2d(const PxGeVector2d&) override { return Vstl::eOk; }
    Vstl::ErrorStatus readVector3d(PxGeVector3d*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeVector3d(const PxGeVector3d&) override { return Vstl::eOk; }
    Vstl::ErrorStatus readScale3d(PxGeScale3d*) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeScale3d(const PxGeScale3d&) override { return Vstl::eOk; }
    Vstl::ErrorStatus readBytes(void*, std::uint32_t) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeBytes(const void*, std::uint32_t) override { return Vstl::eOk; }
    Vstl::ErrorStatus readAddress(void**) override { return Vstl::eOk; }
    Vstl::ErrorStatus writeAddress(const void*) override { return Vstl::eOk; }

    Vstl::ErrorStatus seek(std::int64_t, int) override { return Vstl::eOk; }
    // The position stays 0 whatever was written, as no bytes are stored; seek likewise succeeds
    // without moving.
    std::int64_t tell() const override { return 0; }

    // In the order the object wrote them; duplicates stay, null ids are left out.
    PxDbObjectIdArray hardPointerIds;
    // The arrays are independent: an id written both as a hard and as a soft pointer is in both
    // lists.
    PxDbObjectIdArray softPointerIds;
    PxDbObjectIdArray hardOwnershipIds;
    PxDbObjectIdArray softOwnershipIds;
};
