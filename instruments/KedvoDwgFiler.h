// A filer that prints every value an object files through it: one command-line line per
// call, the operation's label padded to 15 characters and the value written.
#pragma once

#include "CString.h"
#include "PxDbDwgFiler.h"

// Takes the place of a filer that stores data: an object calls the typed read and write overrides
// in its own filing order, and each call returns an error status. The private helpers take a label
// plus, for ids and planar values, the value itself, while printValue gets only the label and
// depends on m_valueText for the rest. The state is small: a filer type fixed at construction, a
// status and that text. Because the text is a member shared between calls, one filer must not be
// used from two threads at once.
class KedvoDwgFiler : public PxDbDwgFiler {
    PXRX_DECLARE_MEMBERS(KedvoDwgFiler)

    explicit KedvoDwgFiler(PxDb::FilerType type = PxDb::kCopyFiler) : m_filerType(type) {}
    ~KedvoDwgFiler() override;

    // The status is a plain stored value that starts at eOk. setFilerStatus replaces whatever is
    // there, so a later eOk hides an earlier error.
    Vstl::ErrorStatus filerStatus() const override { return m_status; }
    // Answers the type given to the constructor, kCopyFiler by default; there is no setter, so
    // choose the type when the filer is made.
    PxDb::FilerType filerType() const override { return m_filerType; }
    void setFilerStatus(Vstl::ErrorStatus status) override { m_status = status; }
    void resetFilerStatus() override { m_status = Vstl::eOk; }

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
    // Kept beside the CString overload so that a literal or a char pointer binds here directly,
    // without first being converted to a CString.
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
    // BOOL is an integer type, not bool, so a BOOL pointer cannot be passed as a bool pointer;
    // that is why each has its own pair.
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
    // The untyped buffer carries no length of its own, so count is the only statement of its size.
    Vstl::ErrorStatus readBytes(void* buffer, std::uint32_t count) override;
    Vstl::ErrorStatus writeBytes(const void* buffer, std::uint32_t count) override;
    Vstl::ErrorStatus readAddress(void** value) override;
    Vstl::ErrorStatus writeAddress(const void* value) override;

    Vstl::ErrorStatus seek(std::int64_t offset, int method) override;
    // Being const, this cannot call the print helpers below or change m_valueText, since they are
    // not const and the text is not mutable.
    std::int64_t tell() const override;

private:
    // Prints the label and the value text; a read passes no value.
    Vstl::ErrorStatus printValue(const char* label);
    Vstl::ErrorStatus printRead(const char* label);
    Vstl::ErrorStatus printId(const char* label, const PxDbObjectId& id);
    // Takes bare coordinates, so one helper can serve both 2D points and 2D vectors, which are
    // separate types.
    Vstl::ErrorStatus printPlanar(const char* label, double x, double y);

    Vstl::ErrorStatus m_status = Vstl::eOk;
    // The text half of a printed line; it has to be filled before printValue is called, as that
    // helper receives only the label.
    CString m_valueText;
    PxDb::FilerType m_filerType;
};
