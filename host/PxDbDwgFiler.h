// The DWG filing protocol: an object files its persistent fields through one typed read and
// write pair per value kind. Host filers (file, copy, undo, clone, id, ...) and a module's
// own filers implement it.
#pragma once

#include "CString.h"
#include "PxDb.h"
#include "PxDbHandle.h"
#include "PxDbObjectId.h"
#include "PxGePoint2d.h"
#include "PxGePoint3d.h"
#include "PxGeScale3d.h"
#include "PxGeVector2d.h"
#include "PxGeVector3d.h"
#include "PxRxObject.h"
#include "PxTypes.h"

#include <cstdint>

// Carries an object's fields in both directions: a write call takes a value, the matching read
// call fills a variable of the caller, and both report a status. No call takes a field name or
// group code, so a value is known only by its place in the sequence. The reading side must
// therefore repeat the writing side's typed calls in the same order. Besides the result of each
// call, a filer has a status of its own that can be queried, set and reset.
class PxDbAuditInfo;
class PxDbUndoController;

// A binary chunk: a 16-bit length and the bytes. Bytes a filer reads are allocated with
// malloc and released by the caller with pxutDelBuffer.
struct PxBinaryChunk {
    // Being signed and 16 bits wide, this limits a chunk to 32767 bytes. Longer data has to be
    // split, for example 40000 bytes as 32767 + 7233, or filed with writeBytes, whose count has 32
    // bits.
    std::int16_t length = 0;
    // Copying the struct copies only this pointer, so two copies share one buffer and only one of
    // them may release it.
    char* bytes = nullptr;
};

class PxDbDwgFiler : public PxRxObject {
    // Class members are private by default and no access label follows, so the macro has to leave
    // access public for the interface below.
    PXRX_DECLARE_MEMBERS(PxDbDwgFiler)

    ~PxDbDwgFiler() override;

    virtual Vstl::ErrorStatus filerStatus() const = 0;
    virtual PxDb::FilerType filerType() const = 0;
    virtual void setFilerStatus(Vstl::ErrorStatus status) = 0;
    virtual void resetFilerStatus() = 0;

    virtual Vstl::ErrorStatus dwgVersion(PxDb::DwgVersion& version,
                                         PxDb::MaintenanceReleaseVersion& maintenance) const;
    virtual int extendedDwgMaintenanceReleaseVersion() const;

    // All four kinds of reference use the same id type, so the compiler can't catch an id written
    // as one kind and read back as another. Ownership ids express that one object owns another,
    // pointer ids merely refer to it; the hard kinds protect the target from purging and the soft
    // kinds don't.
    virtual Vstl::ErrorStatus readHardOwnershipId(PxDbObjectId* id) = 0;
    virtual Vstl::ErrorStatus writeHardOwnershipId(const PxDbObjectId& id) = 0;
    virtual Vstl::ErrorStatus readSoftOwnershipId(PxDbObjectId* id) = 0;
    virtual Vstl::ErrorStatus writeSoftOwnershipId(const PxDbObjectId& id) = 0;
    virtual Vstl::ErrorStatus readHardPointerId(PxDbObjectId* id) = 0;
    virtual Vstl::ErrorStatus writeHardPointerId(const PxDbObjectId& id) = 0;
    virtual Vstl::ErrorStatus readSoftPointerId(PxDbObjectId* id) = 0;
    virtual Vstl::ErrorStatus writeSoftPointerId(const PxDbObjectId& id) = 0;

    virtual Vstl::ErrorStatus readInt8(std::int8_t* value) = 0;
    virtual Vstl::ErrorStatus writeInt8(std::int8_t value) = 0;
    virtual Vstl::ErrorStatus readString(CString& value) = 0;
    // The text is allocated with malloc; the caller releases it with pxutDelBuffer.
    virtual Vstl::ErrorStatus readString(char** value) = 0;
    // A string literal picks the const char* overload, since that needs no conversion to CString.
    virtual Vstl::ErrorStatus writeString(const CString& value) = 0;
    virtual Vstl::ErrorStatus writeString(const char* value) = 0;
    virtual Vstl::ErrorStatus readBChunk(PxBinaryChunk* chunk) = 0;
    virtual Vstl::ErrorStatus writeBChunk(const PxBinaryChunk& chunk) = 0;
    virtual Vstl::ErrorStatus readPxDbHandle(PxDbHandle* handle) = 0;
    virtual Vstl::ErrorStatus writePxDbHandle(const PxDbHandle& handle) = 0;
    virtual Vstl::ErrorStatus readInt64(std::int64_t* value) = 0;
    virtual Vstl::ErrorStatus writeInt64(std::int64_t value) = 0;
    virtual Vstl::ErrorStatus readInt32(std::int32_t* value) = 0;
    virtual Vstl::ErrorStatus writeInt32(std::int32_t value) = 0;
    virtual Vstl::ErrorStatus readInt16(std::int16_t* value) = 0;
    virtual Vstl::ErrorStatus writeInt16(std::int16_t value) = 0;
    virtual Vstl::ErrorStatus readUInt64(std::uint64_t* value) = 0;
    virtual Vstl::ErrorStatus writeUInt64(std::uint64_t value) = 0;
    virtual Vstl::ErrorStatus readUInt32(std::uint32_t* value) = 0;
    virtual Vstl::ErrorStatus writeUInt32(std::uint32_t value) = 0;
    virtual Vstl::ErrorStatus readUInt16(std::uint16_t* value) = 0;
    virtual Vstl::ErrorStatus writeUInt16(std::uint16_t value) = 0;
    virtual Vstl::ErrorStatus readUInt8(std::uint8_t* value) = 0;
    virtual Vstl::ErrorStatus writeUInt8(std::uint8_t value) = 0;
    virtual Vstl::ErrorStatus readBoolean(BOOL* value) = 0;
    virtual Vstl::ErrorStatus writeBoolean(BOOL value) = 0;
    virtual Vstl::ErrorStatus readBool(bool* value) = 0;
    virtual Vstl::ErrorStatus writeBool(bool value) = 0;
    virtual Vstl::ErrorStatus readDouble(double* value) = 0;
    virtual Vstl::ErrorStatus writeDouble(double value) = 0;
    virtual Vstl::ErrorStatus readPoint2d(PxGePoint2d* value) = 0;
    virtual Vstl::ErrorStatus writePoint2d(const PxGePoint2d& value) = 0;
    virtual Vstl::ErrorStatus readPoint3d(PxGePoint3d* value) = 0;
    virtual Vstl::ErrorStatus writePoint3d(const PxGePoint3d& value) = 0;
    virtual Vstl::ErrorStatus readVector2d(PxGeVector2d* value) = 0;
    virtual Vstl::ErrorStatus writeVector2d(const PxGeVector2d& value) = 0;
    virtual Vstl::ErrorStatus readVector3d(PxGeVector3d* value) = 0;
    virtual Vstl::ErrorStatus writeVector3d(const PxGeVector3d& value) = 0;
    virtual Vstl::ErrorStatus readScale3d(PxGeScale3d* value) = 0;
    virtual Vstl::ErrorStatus writeScale3d(const PxGeScale3d& value) = 0;
    // The count comes from the caller on both sides, and the buffer must hold at least that many
    // bytes. For data of varying size, file the count first, for example with writeUInt32, so that
    // the reader can allocate before it calls this.
    virtual Vstl::ErrorStatus readBytes(void* buffer, std::uint32_t count) = 0;
    virtual Vstl::ErrorStatus writeBytes(const void* buffer, std::uint32_t count) = 0;
    // A raw address means something only inside the process that wrote it, so this pair suits
    // filing that stays in memory, not data loaded in a later session.
    virtual Vstl::ErrorStatus readAddress(void** value) = 0;
    virtual Vstl::ErrorStatus writeAddress(const void* value) = 0;

    virtual Vstl::ErrorStatus seek(std::int64_t offset, int method) = 0;
    virtual std::int64_t tell() const = 0;

    // Reference collection, audit and undo: a filer that serves none of them keeps these.
    virtual bool usesReferences() const;
    virtual PxDbAuditInfo* getAuditInfo() const;
    virtual PxDbUndoController* undoController() const;
    virtual Vstl::ErrorStatus addReferences(const PxDbObjectIdArray& ids);
};
