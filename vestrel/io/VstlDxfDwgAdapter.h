// Files an object's DWG fields as DXF items: each value kind has its group code, so a class
// that files its fields once for DWG files them for DXF as well. Reading may begin with a
// prefix (values of the base classes, already read from their own DXF items).
#pragma once

#include "db/VstlDbMemoryFiler.h"
#include "io/VstlDxfItemFiler.h"

class VstlDxfDwgAdapter : public PxDbDwgFiler {
public:
    // Writes through dxf after skipping the first skip values; a null dxf only counts.
    VstlDxfDwgAdapter(PxDbDxfFiler* dxf, std::size_t skip) : dxf_(dxf), skip_(skip) {}
    // Reads the prefix first, then dxf's items.
    VstlDxfDwgAdapter(PxDbDxfFiler* dxf, std::vector<std::uint8_t> prefix);

    PxRxClass* isA() const override;
    std::size_t count() const { return count_; }
    // The prefix's buffer, for another use.
    std::vector<std::uint8_t> takePrefix() { return prefix_.takeBytes(); }

    Vstl::ErrorStatus filerStatus() const override { return status_; }
    PxDb::FilerType filerType() const override { return PxDb::kFileFiler; }
    void setFilerStatus(Vstl::ErrorStatus status) override { status_ = status; }
    void resetFilerStatus() override { status_ = Vstl::eOk; }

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

    // Positions are those of the prefix; DXF items have none.
    Vstl::ErrorStatus seek(std::int64_t, int) override { return Vstl::eNotApplicable; }
    std::int64_t tell() const override { return 0; }

private:
    bool inPrefix() const;
    // The next item, which must have the group code; else the status becomes 51.
    bool next(int code, PxResBuf& item);
    // The same as an item (not for binary chunks): the item filer's own, or one made from the
    // result buffer another filer gives; null where next answers false.
    const VstlDxfItem* nextItem(int code);
    // nextItem from another filer, kept out of the way of the item filer's path.
    [[gnu::noinline]] const VstlDxfItem* madeItem(int code);
    // True when the value goes to the DXF filer (not skipped, not only counted).
    bool emit();
    Vstl::ErrorStatus writeText(int code, const std::string& text);
    Vstl::ErrorStatus readText(int code, std::string& text);
    Vstl::ErrorStatus readNumber(int code, std::int32_t& value);
    Vstl::ErrorStatus readTriple(int code, double (&values)[3]);
    Vstl::ErrorStatus readId(int code, PxDbObjectId* id);
    Vstl::ErrorStatus writeId(int code, const PxDbObjectId& id);

    PxDbDxfFiler* dxf_;
    // dxf_ when it is the host's item filer, whose items are read as they are kept.
    VstlDxfItemFiler* items_ = nullptr;
    VstlDxfItem scratch_;
    std::size_t skip_ = 0;
    std::size_t count_ = 0;
    VstlDbMemoryFiler prefix_{PxDb::kCopyFiler};
    Vstl::ErrorStatus status_ = Vstl::eOk;
};
