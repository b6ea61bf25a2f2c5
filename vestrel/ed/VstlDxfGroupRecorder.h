// A DXF filer that only writes: it keeps the group codes and values an object files, so a
// selection filter can test any group of any entity.
#pragma once

#include "PxDbDxfFiler.h"

#include <string>
#include <vector>

// One filed group. Check kind before reading a value: the members it does not name keep their
// defaults, so number is 0.0 in a text group too.
struct VstlDxfGroup {
    enum class Kind { kNumber, kText, kPoint };
    int code = 0;
    Kind kind = Kind::kNumber;
    double number = 0.0;
    std::string text;
    PxGePoint3d point;
};

// The writing half sends integers, booleans, reals and angles to number() and points, vectors and
// scales to point(), so a filter has three kinds of value to handle instead of one for each write
// call. The reading half refuses. The database pointer is only held, not deleted.
class VstlDxfGroupRecorder : public PxDbDxfFiler {
public:
    explicit VstlDxfGroupRecorder(PxDbDatabase* database) : database_(database) {}

    // Grows with each kept write and is not emptied here, so a recorder used for a second object
    // would hold the groups of both.
    std::vector<VstlDxfGroup> groups;

    // The status is constant; the two setters below store nothing.
    Vstl::ErrorStatus filerStatus() const override { return Vstl::eOk; }
    PxDb::FilerType filerType() const override { return PxDb::kBagFiler; }
    void setFilerStatus(Vstl::ErrorStatus) override {}
    void resetFilerStatus() override {}
    PxDbDatabase* database() const override { return database_; }

    Vstl::ErrorStatus readItem(PxResBuf*) override { return Vstl::eNotApplicable; }
    Vstl::ErrorStatus pushBackItem() override { return Vstl::eNotApplicable; }
    bool atSubclassData(const char*) override { return false; }
    // Answering true at both ends stops a reading loop that tests them at once.
    bool atEOF() override { return true; }
    bool atEndOfObject() override { return true; }
    bool atExtendedData() override { return false; }

    Vstl::ErrorStatus writeItem(const PxResBuf& item) override;
    Vstl::ErrorStatus writeObjectId(int groupCode, const PxDbObjectId& id) override;
    Vstl::ErrorStatus writeInt8(int code, std::int8_t value) override {
        return number(code, value);
    }
    Vstl::ErrorStatus writeInt16(int code, std::int16_t value) override {
        return number(code, value);
    }
    Vstl::ErrorStatus writeInt32(int code, std::int32_t value) override {
        return number(code, value);
    }
    Vstl::ErrorStatus writeUInt16(int code, std::uint16_t value) override {
        return number(code, value);
    }
    // The largest value, 4294967295, still fits a double exactly, so no integer loses digits in
    // number().
    Vstl::ErrorStatus writeUInt32(int code, std::uint32_t value) override {
        return number(code, value);
    }
    // Recorded as 1.0 or 0.0.
    Vstl::ErrorStatus writeBool(int code, bool value) override { return number(code, value); }
    Vstl::ErrorStatus writeString(int code, const char* value) override;
    Vstl::ErrorStatus writeDouble(int code, double value, int = kDfltPrec) override {
        return number(code, value);
    }
    // The angle is stored as it was passed, without a change of unit.
    Vstl::ErrorStatus writeAngle(int code, double value, int = kDfltPrec) override {
        return number(code, value);
    }
    // The missing z becomes 0, so (3, 4) is recorded as (3, 4, 0).
    Vstl::ErrorStatus writePoint2d(int code, const PxGePoint2d& value, int = kDfltPrec) override {
        return point(code, PxGePoint3d(value.x, value.y, 0.0));
    }
    Vstl::ErrorStatus writePoint3d(int code, const PxGePoint3d& value, int = kDfltPrec) override {
        return point(code, value);
    }
    Vstl::ErrorStatus writeVector2d(int code, const PxGeVector2d& value, int = kDfltPrec) override {
        return point(code, PxGePoint3d(value.x, value.y, 0.0));
    }
    Vstl::ErrorStatus writeVector3d(int code, const PxGeVector3d& value, int = kDfltPrec) override {
        return point(code, PxGePoint3d(value.x, value.y, value.z));
    }
    Vstl::ErrorStatus writeScale3d(int code, const PxGeScale3d& value, int = kDfltPrec) override {
        return point(code, PxGePoint3d(value.sx, value.sy, value.sz));
    }
    // Dropped with eOk, as writeItem does with binary values.
    Vstl::ErrorStatus writeBinaryChunk(int, const PxBinaryChunk&) override { return Vstl::eOk; }
    // 100 is the DXF group code of subclass markers; the marker is kept as an ordinary text group.
    Vstl::ErrorStatus writeSubclassMarker(const char* name) override {
        return writeString(100, name);
    }

private:
    Vstl::ErrorStatus number(int code, double value);
    Vstl::ErrorStatus point(int code, const PxGePoint3d& value);

    PxDbDatabase* database_;
};
