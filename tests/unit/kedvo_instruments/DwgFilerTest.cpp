/*
 * Checks a filer that prints each read and write call as a line of text. The fixture captures the
 * print and passes each call to one shared filer; the tests compare the whole line, starting with
 * its newline. Writes print a label and the value, reads print the label and leave the caller's
 * variable alone, and the status changes only through the caller. RecordingFilerIds adds a
 * database, because printing an object id needs a real object with a class and a handle.
 */
#include "PxDbAttribute.h"
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbMain.h"
#include "PxDbXrecord.h"
#include "PxRxClass.h"
#include "PxStatus.h"
#include "PxUnits.h"
#include "ScriptedInput.h"
#include "instruments/KedvoDwgFiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

class RecordingFiler : public ::testing::Test {
protected:
    // Points and vectors are printed in the current units, so the defaults are set for the length
    // of each test.
    void SetUp() override {
        saved = pxdbCurrentUnits();
        pxdbSetCurrentUnits(PxUnitSettings{});
    }
    void TearDown() override { pxdbSetCurrentUnits(saved); }

    // What one call prints.
    std::string printed(const std::function<Vstl::ErrorStatus(KedvoDwgFiler&)>& call) {
        // Drops what earlier calls printed, so the result is the text of this one call. The filer
        // itself is shared, so a status set before remains in force.
        output.output.clear();
        EXPECT_EQ(call(filer), Vstl::eOk);
        return output.output;
    }

    ScriptedInput output{{}};
    PxUnitSettings saved;
    KedvoDwgFiler filer;
};

// One row of the table: a name that is reported when the check fails, the call to make and the
// complete text it must print.
struct WriteCase {
    const char* name;
    std::function<Vstl::ErrorStatus(KedvoDwgFiler&)> call;
    const char* line;
};

// A label fills 15 columns and a blank follows: "writeInt8" gets seven blanks, while
// "writePxDbHandle" with its 15 characters gets one.
TEST_F(RecordingFiler, WritesPrintThePaddedLabelAndTheValue) {
    // The middle byte has its high bit set and must still print as two digits, "AB". The last one
    // is zero and must print as "00" instead of ending the text.
    static const char chunkBytes[] = {'\x01', '\xAB', '\x00'};
    // For raw bytes the line shows the count, 7, and not the contents.
    static const char rawBytes[7] = {};
    const WriteCase cases[] = {
        {"int8", [](KedvoDwgFiler& f) { return f.writeInt8(-5); }, "\nwriteInt8       -5"},
        {"int16", [](KedvoDwgFiler& f) { return f.writeInt16(-300); }, "\nwriteInt16      -300"},
        {"int32", [](KedvoDwgFiler& f) { return f.writeInt32(-70000); },
         "\nwriteInt32      -70000"},
        // 2^40 + 1 and 2^63 + 1 need all 64 bits.
        {"int64", [](KedvoDwgFiler& f) { return f.writeInt64((std::int64_t{1} << 40) + 1); },
         "\nwriteInt64      1099511627777"},
        {"uint64", [](KedvoDwgFiler& f) { return f.writeUInt64((std::uint64_t{1} << 63) + 1); },
         "\nwriteUInt64     9223372036854775809"},
        {"uint32", [](KedvoDwgFiler& f) { return f.writeUInt32(4000000000u); },
         "\nwriteUInt32     4000000000"},
        {"uint16", [](KedvoDwgFiler& f) { return f.writeUInt16(65535); },
         "\nwriteUInt16     65535"},
        {"uint8", [](KedvoDwgFiler& f) { return f.writeUInt8(200); }, "\nwriteUInt8      200"},
        // Only the low byte of the host boolean counts.
        {"boolean high byte", [](KedvoDwgFiler& f) { return f.writeBoolean(0x100); },
         "\nwriteBoolean    False"},
        {"boolean", [](KedvoDwgFiler& f) { return f.writeBoolean(0x101); },
         "\nwriteBoolean    True"},
        {"bool", [](KedvoDwgFiler& f) { return f.writeBool(false); }, "\nwriteBool       False"},
        {"double", [](KedvoDwgFiler& f) { return f.writeDouble(1.5); },
         "\nwriteDouble     1.500000"},
        {"string", [](KedvoDwgFiler& f) { return f.writeString("abc"); },
         "\nwriteString     \"abc\""},
        {"CString", [](KedvoDwgFiler& f) { return f.writeString(CString("x y")); },
         "\nwriteString     \"x y\""},
        {"chunk",
         [](KedvoDwgFiler& f) {
             PxBinaryChunk chunk;
             // The length is stated explicitly, because the zero byte in the data can't serve as
             // an end mark.
             chunk.length = 3;
             chunk.bytes = const_cast<char*>(chunkBytes);
             return f.writeBChunk(chunk);
         },
         "\nwriteBChunk     01AB00"},
        {"empty chunk", [](KedvoDwgFiler& f) { return f.writeBChunk(PxBinaryChunk{}); },
         "\nwriteBChunk     "},
        {"handle", [](KedvoDwgFiler& f) { return f.writePxDbHandle(PxDbHandle(0x2A)); },
         "\nwritePxDbHandle 2A"},
        {"point2d", [](KedvoDwgFiler& f) { return f.writePoint2d(PxGePoint2d(1.5, -2.0)); },
         "\nwritePoint2d    (1.5000, -2.0000)"},
        {"vector2d", [](KedvoDwgFiler& f) { return f.writeVector2d(PxGeVector2d(0.0, 1.0)); },
         "\nwriteVector2d   (0.0000, 1.0000)"},
        {"point3d", [](KedvoDwgFiler& f) { return f.writePoint3d(PxGePoint3d(1.0, 2.0, 3.25)); },
         "\nwritePoint3d    (1.0000, 2.0000, 3.2500)"},
        {"vector3d", [](KedvoDwgFiler& f) { return f.writeVector3d(PxGeVector3d::kZAxis); },
         "\nwriteVector3d   (0.0000, 0.0000, 1.0000)"},
        {"scale3d", [](KedvoDwgFiler& f) { return f.writeScale3d(PxGeScale3d(1.0, 2.0, 3.5)); },
         "\nwriteScale3d    1.000000, 2.000000, 3.500000"},
        {"bytes", [](KedvoDwgFiler& f) { return f.writeBytes(rawBytes, 7); },
         "\nwriteBytes      cnt = 7"},
        {"address", [](KedvoDwgFiler& f) { return f.writeAddress(nullptr); },
         "\nwriteAddress    (nil)"},
    };
    // The lines share one check, so the name tells which row of the table failed.
    for (const WriteCase& c : cases)
        EXPECT_EQ(printed(c.call), c.line) << c.name;
    // None of the calls above changed the status of the shared filer.
    EXPECT_EQ(filer.filerStatus(), Vstl::eOk);
}

TEST_F(RecordingFiler, ReadsPrintTheLabelAloneAndLeaveTheValue) {
    // The starting value serves as a marker: if the read stored anything else, the check after the
    // call would notice.
    std::int8_t small = 7;
    EXPECT_EQ(printed([&](KedvoDwgFiler& f) { return f.readInt8(&small); }), "\nreadInt8        ");
    EXPECT_EQ(small, 7);
    double real = 2.5;
    EXPECT_EQ(printed([&](KedvoDwgFiler& f) { return f.readDouble(&real); }), "\nreadDouble      ");
    EXPECT_EQ(real, 2.5);
    // Labels of 15 characters and more are printed whole.
    PxDbObjectId id;
    EXPECT_EQ(printed([&](KedvoDwgFiler& f) { return f.readHardOwnershipId(&id); }),
              "\nreadHardOwnershipId ");
    // The id was null before the read and is still null after it.
    EXPECT_TRUE(id.isNull());
    CString text("kept");
    EXPECT_EQ(printed([&](KedvoDwgFiler& f) { return f.readString(text); }),
              "\nreadString(PxString &) ");
    EXPECT_EQ(text, "kept");
    // A read after a write shows no trace of the written value.
    printed([](KedvoDwgFiler& f) { return f.writeInt16(12); });
    std::int16_t value = 3;
    EXPECT_EQ(printed([&](KedvoDwgFiler& f) { return f.readInt16(&value); }), "\nreadInt16       ");
}

TEST_F(RecordingFiler, StatusIsTheCallersAndSeekAndTellOnlyReport) {
    filer.setFilerStatus(Vstl::eInvalidInput);
    // The write still returns eOk, as printed checks, although the filer holds an error status;
    // the next check shows that the write didn't reset it either.
    printed([](KedvoDwgFiler& f) { return f.writeInt32(1); });
    EXPECT_EQ(filer.filerStatus(), Vstl::eInvalidInput);
    filer.resetFilerStatus();
    EXPECT_EQ(filer.filerStatus(), Vstl::eOk);
    EXPECT_EQ(printed([](KedvoDwgFiler& f) { return f.seek(100, PxDb::kSeekFromEnd); }),
              "\nKedvoDwgFiler::seek()");
    // tell returns a position and not a status, so it can't go through printed and the text is
    // cleared by hand.
    output.output.clear();
    // The seek above asked for another position, yet 0 is reported: seeking prints its line and
    // moves nothing.
    EXPECT_EQ(filer.tell(), 0);
    EXPECT_EQ(output.output, "\nKedvoDwgFiler::tell()");
    EXPECT_EQ(KedvoDwgFiler(PxDb::kUndoFiler).filerType(), PxDb::kUndoFiler);
}

TEST_F(RecordingFiler, TheRegisteredFactoryMakesACopyFiler) {
    // Registers the class with its factory; desc and create below depend on it.
    KedvoDwgFiler::rxInit();
    ASSERT_NE(KedvoDwgFiler::desc(), nullptr);
    EXPECT_EQ(KedvoDwgFiler::desc()->myParent(), PxDbDwgFiler::desc());
    // create returns a new object that the caller owns, hence the smart pointer. The cast below
    // only views the same object as a filer and takes no ownership.
    std::unique_ptr<PxRxObject> made(KedvoDwgFiler::desc()->create());
    auto* created = KedvoDwgFiler::cast(made.get());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->filerType(), PxDb::kCopyFiler);
    EXPECT_EQ(created->filerStatus(), Vstl::eOk);
    KedvoDwgFiler::rxUninit();
}

// The database is built after the base members and destroyed before them, so the captured output
// and the filer are there for its whole life.
class RecordingFilerIds : public RecordingFiler {
protected:
    // An xrecord in the named object dictionary.
    PxDbObjectId addXrecord(const char* key) {
        PxDbDictionary* named = nullptr;
        EXPECT_EQ(pxdbOpenObject(named, database->namedObjectsDictionaryId(), PxDb::kForWrite),
                  Vstl::eOk);
        auto* xrecord = new PxDbXrecord;
        PxDbObjectId id;
        EXPECT_EQ(named->setAt(key, xrecord, id), Vstl::eOk);
        // The record and then the dictionary are closed here, so a test can open the record again
        // with the id alone.
        xrecord->close();
        named->close();
        return id;
    }
    static std::string handleOf(PxDbObjectId id) {
        char text[256] = "";
        id.handle().getIntoAsciiBuffer(text, sizeof text);
        return text;
    }

    std::unique_ptr<PxDbDatabase> database = std::make_unique<PxDbDatabase>(true, true);
};

TEST_F(RecordingFilerIds, IdsShowClassAndHandleInWideColumns) {
    const PxDbObjectId layer = database->layerZero();
    // "PxDbLayerTableRecord" is 20 characters: five blanks fill the class column.
    std::string handle = handleOf(layer);
    // The handle is padded to at least four columns: "2A" becomes "2A" and two blanks, while a
    // handle of four or more digits stays as it is.
    handle.resize(std::max<std::size_t>(handle.size(), 4), ' ');
    EXPECT_EQ(printed([&](KedvoDwgFiler& f) { return f.writeHardPointerId(layer); }),
              "\nwriteHardPtrId  <PxDbLayerTableRecord      " + handle + ">");

    const PxDbObjectId xrecord = addXrecord("KEDVO_GONE");
    PxDbObject* object = nullptr;
    ASSERT_EQ(pxdbOpenObject(object, xrecord, PxDb::kForWrite), Vstl::eOk);
    // Erasing leaves the id usable: the line below still shows the class and handle, with a mark
    // at the end.
    ASSERT_EQ(object->erase(), Vstl::eOk);
    object->close();
    const std::string line =
        printed([&](KedvoDwgFiler& f) { return f.writeSoftOwnershipId(xrecord); });
    // The 17 characters are the newline, the label of 14 and two blanks.
    EXPECT_EQ(line.substr(0, 17), "\nwriteSoftOwnId  ");
    EXPECT_EQ(line.substr(17, 13), "<PxDbXrecord ");
    // The last nine characters are the closing bracket, two blanks and the word. The padding and
    // handle in between aren't compared.
    EXPECT_EQ(line.substr(line.size() - 9), ">  ERASED");

    // A null id has no class or handle to show, so the error text takes the place of the whole
    // bracketed part.
    EXPECT_EQ(printed([](KedvoDwgFiler& f) { return f.writeSoftPointerId(PxDbObjectId::kNull); }),
              std::string("\nwriteSoftPtrId  ") + vstlErrorStatusText(Vstl::eNullObjectId));
}

} // namespace
