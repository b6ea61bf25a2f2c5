// The host's DXF filer: objects file into a list of group-code items and read back from it.
// The text of a DXF file and the result-buffer chains of entity data are two views of the
// same list (VstlDxfText, pxdbEntGetX). An object's items end at the next item of group
// code 0 or at the end of the list, and its fields where its xdata begins: reading there
// answers eEndOfFile (41).
#pragma once

#include "PxDbDxfFiler.h"
#include "PxResBuf.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PxDbStub;
class VstlDxfTextWriter;

struct VstlDxfItem {
    std::int16_t code = 0;
    double values[3] = {0, 0, 0};
    std::int32_t number = 0;
    std::string text;
    std::vector<char> binary;
    PxDbStub* stub = nullptr;
};

// Where a reading filer takes its items from when they do not all sit in memory.
class VstlDxfItemSource {
public:
    virtual ~VstlDxfItemSource() = default;
    // The next item, into an item as newly made; false at the end.
    virtual bool next(VstlDxfItem& item) = 0;
};

class VstlDxfItemFiler final : public PxDbDxfFiler {
public:
    explicit VstlDxfItemFiler(PxDbDatabase* database, std::vector<VstlDxfItem> items = {})
        : database_(database), items_(std::move(items)) {}
    // A filer that writes its items as text as they come, keeping none of them.
    VstlDxfItemFiler(PxDbDatabase* database, VstlDxfTextWriter& text)
        : database_(database), text_(&text) {}
    // A filer that reads the items of source as they are asked for, keeping only those of the
    // current object, and of an object of very many items (a block's list of its entities) only
    // a window around the one read. Texts read stay valid until the next object starts; in an
    // object of very many items, only until the next item is asked for.
    VstlDxfItemFiler(PxDbDatabase* database, VstlDxfItemSource& source)
        : database_(database), source_(&source) {}

    PxRxClass* isA() const override;

    Vstl::ErrorStatus filerStatus() const override { return status_; }
    PxDb::FilerType filerType() const override { return PxDb::kFileFiler; }
    void setFilerStatus(Vstl::ErrorStatus status) override { status_ = status; }
    void resetFilerStatus() override { status_ = Vstl::eOk; }
    PxDbDatabase* database() const override { return database_; }

    Vstl::ErrorStatus readItem(PxResBuf* item) override;
    // The item readItem reads, passed, as it is kept; null where readItem answers otherwise.
    const VstlDxfItem* readNext();
    Vstl::ErrorStatus pushBackItem() override;
    bool atSubclassData(const char* subClassName) override;
    bool atEOF() override { return !has(next_); }
    bool atEndOfObject() override { return atEOF() || items_[next_].code == 0; }
    // Xdata begins with its first application's name (1001); codes above 1000 before it, as
    // the binary chunks of a class's own data, are the object's.
    bool atExtendedData() override { return !atEOF() && items_[next_].code == 1001; }
    // The object's own items end where its xdata begins; PxDbObject reads the xdata with
    // this on.
    void setReadingExtendedData(bool reading) { readingXData_ = reading; }

    Vstl::ErrorStatus writeItem(const PxResBuf& item) override;
    Vstl::ErrorStatus writeObjectId(int groupCode, const PxDbObjectId& id) override;
    Vstl::ErrorStatus writeInt8(int groupCode, std::int8_t value) override;
    Vstl::ErrorStatus writeInt16(int groupCode, std::int16_t value) override;
    Vstl::ErrorStatus writeInt32(int groupCode, std::int32_t value) override;
    Vstl::ErrorStatus writeUInt16(int groupCode, std::uint16_t value) override;
    Vstl::ErrorStatus writeUInt32(int groupCode, std::uint32_t value) override;
    Vstl::ErrorStatus writeBool(int groupCode, bool value) override;
    Vstl::ErrorStatus writeString(int groupCode, const char* value) override;
    Vstl::ErrorStatus writeDouble(int groupCode, double value, int precision) override;
    Vstl::ErrorStatus writeAngle(int groupCode, double value, int precision) override;
    Vstl::ErrorStatus writePoint2d(int groupCode, const PxGePoint2d& value, int precision) override;
    Vstl::ErrorStatus writePoint3d(int groupCode, const PxGePoint3d& value, int precision) override;
    Vstl::ErrorStatus writeVector2d(int groupCode, const PxGeVector2d& value,
                                    int precision) override;
    Vstl::ErrorStatus writeVector3d(int groupCode, const PxGeVector3d& value,
                                    int precision) override;
    Vstl::ErrorStatus writeScale3d(int groupCode, const PxGeScale3d& value, int precision) override;
    Vstl::ErrorStatus writeBinaryChunk(int groupCode, const PxBinaryChunk& value) override;
    Vstl::ErrorStatus writeSubclassMarker(const char* subClassName) override;

    const std::vector<VstlDxfItem>& items() const { return items_; }
    // Adds an item as it is (an item read from elsewhere).
    Vstl::ErrorStatus appendItem(const VstlDxfItem& item);
    // The current object's remaining items, up to the next group code 0; they are passed.
    std::vector<VstlDxfItem> takeObjectItems();
    // The item readItem would give next; null at the end.
    const VstlDxfItem* peek() { return has(next_) ? &items_[next_] : nullptr; }
    // Moves past the current object's items to the next group code 0.
    void skipToNextObject();
    // At an item of group code 0: its text, and the items after it become the current ones.
    bool takeObjectStart(std::string& name);

private:
    // Whether there is an item at index, taking more from the source as needed.
    bool has(std::size_t index) {
        while (index >= items_.size() && source_ != nullptr)
            pullObject();
        return index < items_.size();
    }
    // Takes the source's items up to the next object's start, at most a batch of them, so that
    // the items (and texts) handed out for one object stay in place.
    void pullObject();
    // In an object of very many items, lets go of those read long ago.
    void dropItemsReadLongAgo();
    // Whether an item of the group code may be written with a value of the kind; if not, the
    // status says why.
    bool accepts(int groupCode, PxRb::ValueKind kind);
    Vstl::ErrorStatus add(int groupCode, PxRb::ValueKind kind, VstlDxfItem item);
    Vstl::ErrorStatus addNumber(int groupCode, std::int32_t value);
    Vstl::ErrorStatus addTriple(int groupCode, double x, double y, double z);
    Vstl::ErrorStatus addText(int groupCode, std::string_view text);

    PxDbDatabase* database_;
    VstlDxfItemSource* source_ = nullptr;
    VstlDxfTextWriter* text_ = nullptr;
    std::vector<VstlDxfItem> items_;
    std::size_t next_ = 0;
    Vstl::ErrorStatus status_ = Vstl::eOk;
    bool readingXData_ = false;
};
