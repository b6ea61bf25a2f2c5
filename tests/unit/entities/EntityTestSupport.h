// Shared fixtures of the entity tests: a default drawing, filing round trips through the
// memory filer and through an item-list DXF filer, and drawing into a display list.
#pragma once

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDxfFiler.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "gi/VstlDisplayList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A DXF filer over a list of items in memory.
class ItemListDxfFiler : public PxDbDxfFiler {
public:
    struct Item {
        int code = 0;
        double values[3] = {0.0, 0.0, 0.0};
        std::int32_t number = 0;
        std::string text;
        long name[2] = {0, 0};
    };

    PxRxClass* isA() const override { return PxDbDxfFiler::desc(); }
    Vstl::ErrorStatus filerStatus() const override { return status_; }
    PxDb::FilerType filerType() const override { return PxDb::kFileFiler; }
    void setFilerStatus(Vstl::ErrorStatus status) override { status_ = status; }
    void resetFilerStatus() override { status_ = Vstl::eOk; }
    PxDbDatabase* database() const override { return nullptr; }

    Vstl::ErrorStatus readItem(PxResBuf* item) override;
    Vstl::ErrorStatus pushBackItem() override;
    bool atSubclassData(const char* subClassName) override;
    bool atEOF() override { return next_ >= items.size(); }
    bool atEndOfObject() override { return atEOF(); }
    bool atExtendedData() override { return false; }

    Vstl::ErrorStatus writeItem(const PxResBuf& item) override;
    Vstl::ErrorStatus writeObjectId(int code, const PxDbObjectId& id) override;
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
    Vstl::ErrorStatus writeUInt32(int code, std::uint32_t value) override {
        return number(code, static_cast<std::int32_t>(value));
    }
    Vstl::ErrorStatus writeBool(int code, bool value) override { return number(code, value); }
    Vstl::ErrorStatus writeString(int code, const char* value) override;
    Vstl::ErrorStatus writeDouble(int code, double value, int = kDfltPrec) override {
        return triple(code, value, 0.0, 0.0);
    }
    Vstl::ErrorStatus writeAngle(int code, double value, int = kDfltPrec) override {
        return triple(code, value, 0.0, 0.0);
    }
    Vstl::ErrorStatus writePoint2d(int code, const PxGePoint2d& v, int = kDfltPrec) override {
        return triple(code, v.x, v.y, 0.0);
    }
    Vstl::ErrorStatus writePoint3d(int code, const PxGePoint3d& v, int = kDfltPrec) override {
        return triple(code, v.x, v.y, v.z);
    }
    Vstl::ErrorStatus writeVector2d(int code, const PxGeVector2d& v, int = kDfltPrec) override {
        return triple(code, v.x, v.y, 0.0);
    }
    Vstl::ErrorStatus writeVector3d(int code, const PxGeVector3d& v, int = kDfltPrec) override {
        return triple(code, v.x, v.y, v.z);
    }
    Vstl::ErrorStatus writeScale3d(int code, const PxGeScale3d& v, int = kDfltPrec) override {
        return triple(code, v.sx, v.sy, v.sz);
    }
    Vstl::ErrorStatus writeBinaryChunk(int, const PxBinaryChunk&) override {
        return Vstl::eNotApplicable;
    }
    Vstl::ErrorStatus writeSubclassMarker(const char* name) override {
        return writeString(100, name);
    }

    // Drops what the object's common part wrote (handle and owner), which the reader of a
    // drawing takes before it hands the object its items.
    void startAtFirstSubclass();

    std::vector<Item> items;

private:
    Vstl::ErrorStatus number(int code, std::int32_t value);
    Vstl::ErrorStatus triple(int code, double x, double y, double z);

    Vstl::ErrorStatus status_ = Vstl::eOk;
    std::size_t next_ = 0;
};

class EntityTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends the entity to model space (closed afterwards); its id.
    PxDbObjectId addToModelSpace(PxDbEntity* entity);
    // A new block of that name with the entities (all closed); its id.
    PxDbObjectId addBlock(const char* name, std::vector<PxDbEntity*> entities,
                          const PxGePoint3d& origin = PxGePoint3d::kOrigin);

    std::unique_ptr<PxDbDatabase> db;
};

// The entity's DWG fields, read into a new object of its class; the copy's fields are
// expected to file exactly as the original's.
std::unique_ptr<PxDbEntity> dwgRoundTrip(const PxDbEntity& entity);
// The same through DXF items.
std::unique_ptr<PxDbEntity> dxfRoundTrip(const PxDbEntity& entity);
// The same through the host's own DXF item filer, as a DXF file files it.
std::unique_ptr<PxDbEntity> hostDxfRoundTrip(const PxDbEntity& entity, PxDbDatabase* database);
// The display list of the entity's drawing.
VstlDisplayList drawnList(PxDbEntity& entity);

// Compares points and vectors within 1e-9.
void expectNear(const PxGePoint3d& actual, const PxGePoint3d& expected);
void expectNear(const PxGeVector3d& actual, const PxGeVector3d& expected);
