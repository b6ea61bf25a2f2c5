/*
 * Checks the in-memory filer and the classes that file themselves through it. Values go into a
 * VstlDbMemoryFiler and come back either after a rewind of the same filer or through a second
 * filer built on its bytes(); reads have to follow the order of the writes. Objects are filed out,
 * read into a fresh object and filed again, and the two byte images must be equal. Input that ends
 * early or carries an impossible count must give an error status. One test instead covers
 * dimension style values that are derived from other settings.
 */
#include "DbTestSupport.h"

#include "PxDbDimStyleTableRecord.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbViewportTableRecord.h"
#include "db/VstlDbMemoryFiler.h"
#include "db/VstlIdKindFiling.h"

#include <cstring>

namespace {

TEST(MemoryFiler, EveryValueKindReadsBackAsWritten) {
    VstlDbMemoryFiler filer(PxDb::kCopyFiler);
    // The address is made up and there is no object behind it. The id may be written, read and
    // compared, but never opened.
    const PxDbObjectId id(reinterpret_cast<PxDbStub*>(0x1000));
    const char bytes[] = {1, 2, 3};
    filer.writeHardOwnershipId(id);
    filer.writeSoftPointerId(PxDbObjectId::kNull);
    filer.writeInt8(-5);
    filer.writeString(CString("text"));
    // A null string is allowed and comes back as an empty one, not as null.
    filer.writeString(static_cast<const char*>(nullptr));
    filer.writeBChunk(PxBinaryChunk{3, const_cast<char*>(bytes)});
    filer.writePxDbHandle(PxDbHandle(0xABC));
    filer.writeInt64(-1234567890123LL);
    filer.writeUInt16(65535);
    filer.writeBoolean(TRUE);
    filer.writeBool(true);
    filer.writeDouble(2.75);
    filer.writePoint2d(PxGePoint2d(1, 2));
    filer.writePoint3d(PxGePoint3d(1, 2, 3));
    filer.writeVector3d(PxGeVector3d(0, 0, 1));
    filer.writeScale3d(PxGeScale3d(2, 3, 4));
    filer.writeBytes(bytes, 3);
    filer.writeAddress(&filer);
    // While writing, the position is at the end of the image, so it equals the number of bytes.
    EXPECT_EQ(filer.tell(), static_cast<std::int64_t>(filer.bytes().size()));

    // The same filer is now read, and without the rewind the first read would start behind the
    // last value.
    filer.rewind();
    PxDbObjectId readId, nullId;
    std::int8_t int8 = 0;
    CString text;
    char* empty = nullptr;
    PxBinaryChunk chunk;
    PxDbHandle handle;
    std::int64_t int64 = 0;
    std::uint16_t uint16 = 0;
    BOOL boolean = FALSE;
    bool flag = false;
    double real = 0;
    PxGePoint2d point2d;
    PxGePoint3d point3d;
    PxGeVector3d vector;
    PxGeScale3d scale;
    char raw[3] = {};
    void* address = nullptr;
    // The reads repeat the writes one for one in kind and order. A read out of step would take
    // bytes that belong to another value, so a new kind must be added at the same place in both
    // lists.
    filer.readHardOwnershipId(&readId);
    filer.readSoftPointerId(&nullId);
    filer.readInt8(&int8);
    filer.readString(text);
    filer.readString(&empty);
    filer.readBChunk(&chunk);
    filer.readPxDbHandle(&handle);
    filer.readInt64(&int64);
    filer.readUInt16(&uint16);
    filer.readBoolean(&boolean);
    filer.readBool(&flag);
    filer.readDouble(&real);
    filer.readPoint2d(&point2d);
    filer.readPoint3d(&point3d);
    filer.readVector3d(&vector);
    filer.readScale3d(&scale);
    filer.readBytes(raw, 3);
    filer.readAddress(&address);
    // Checked once for the whole run of reads and before the pointers they filled in are used.
    ASSERT_EQ(filer.filerStatus(), Vstl::eOk);
    EXPECT_EQ(readId, id);
    EXPECT_TRUE(nullId.isNull());
    EXPECT_EQ(int8, -5);
    EXPECT_EQ(text, "text");
    EXPECT_STREQ(empty, "");
    // The length has to be right before three bytes are compared.
    ASSERT_EQ(chunk.length, 3);
    EXPECT_EQ(std::memcmp(chunk.bytes, bytes, 3), 0);
    EXPECT_EQ(handle, PxDbHandle(0xABC));
    EXPECT_EQ(int64, -1234567890123LL);
    EXPECT_EQ(uint16, 65535);
    EXPECT_EQ(boolean, TRUE);
    EXPECT_TRUE(flag);
    EXPECT_EQ(real, 2.75);
    EXPECT_EQ(point2d, PxGePoint2d(1, 2));
    EXPECT_EQ(point3d, PxGePoint3d(1, 2, 3));
    EXPECT_EQ(vector, PxGeVector3d(0, 0, 1));
    EXPECT_EQ(scale, PxGeScale3d(2, 3, 4));
    EXPECT_EQ(std::memcmp(raw, bytes, 3), 0);
    EXPECT_EQ(address, &filer);
    // The filer allocated this string and the chunk's bytes for the caller, who must release them
    // with pxutDelBuffer.
    pxutDelBuffer(empty);
    pxutDelBuffer(chunk.bytes);

    // Every byte has been read by now, so one more read must fail, and the filer must keep that
    // status afterwards.
    double beyond = 0;
    EXPECT_EQ(filer.readDouble(&beyond), Vstl::eEndOfFile);
    EXPECT_EQ(filer.filerStatus(), Vstl::eEndOfFile);
    EXPECT_EQ(filer.seek(-1, PxDb::kSeekFromStart), Vstl::eInvalidInput);
}

using RecordFiling = DbTest;

// Copies every field of one record into a fresh record of its class through the filer and
// files the copy again: the two byte images must be the same.
void expectSameFiledImage(const PxDbObject& original, PxDbObject& copy) {
    VstlDbMemoryFiler out(PxDb::kCopyFiler);
    original.dwgOutFields(&out);
    VstlDbMemoryFiler in(PxDb::kCopyFiler, out.bytes());
    // A failed ASSERT returns from this helper only; the calling test carries on with its own
    // checks.
    ASSERT_EQ(copy.dwgIn(&in), Vstl::eOk);
    // Equal images alone would not show a field that is written but skipped on reading while it
    // has its default value. Bytes left over do show it.
    EXPECT_EQ(in.tell(), static_cast<std::int64_t>(out.bytes().size())) << "all of it was read";
    VstlDbMemoryFiler again(PxDb::kCopyFiler);
    copy.dwgOutFields(&again);
    EXPECT_EQ(again.bytes(), out.bytes());
}

// The getters are checked besides the images, because a field missing from both writing and
// reading would still give two equal images.
TEST_F(RecordFiling, RecordsWithChangedFieldsCopyWhole) {
    PxDbLayerTableRecord layer;
    layer.setName("Walls");
    layer.setIsFrozen(true);
    layer.setColor(PxCmColor(3));
    layer.setLineWeight(PxDb::kLnWt050);
    layer.setPlotStyleName("Thick");
    PxDbLayerTableRecord layerCopy;
    expectSameFiledImage(layer, layerCopy);
    EXPECT_TRUE(layerCopy.isFrozen());
    EXPECT_STREQ(layerCopy.name(), "Walls");

    PxDbDimStyleTableRecord dimStyle;
    dimStyle.setDimasz(0.25);
    dimStyle.setDimpost("<> mm");
    dimStyle.setDimdsep(',');
    dimStyle.setDimclrt(PxCmColor(1));
    PxDbDimStyleTableRecord dimCopy;
    expectSameFiledImage(dimStyle, dimCopy);
    EXPECT_EQ(dimCopy.dimasz(), 0.25);
    EXPECT_EQ(dimCopy.dimpost(), "<> mm");
    EXPECT_EQ(dimCopy.dimdsep(), ',');

    PxDbLinetypeTableRecord linetype;
    linetype.setNumDashes(2);
    linetype.setDashLengthAt(0, 0.5);
    // The style is an object id, so this also takes an id through the record's filing, next to
    // numbers and text.
    linetype.setShapeStyleAt(1, db->textstyle());
    linetype.setTextAt(1, "GAS");
    PxDbLinetypeTableRecord linetypeCopy;
    expectSameFiledImage(linetype, linetypeCopy);
    const char* text = nullptr;
    EXPECT_EQ(linetypeCopy.textAt(1, text), Vstl::eOk);
    EXPECT_STREQ(text, "GAS");
    // Two dashes have the indices 0 and 1, so 2 is the first one out of range.
    EXPECT_EQ(linetypeCopy.textAt(2, text), Vstl::eInvalidIndex);

    PxDbViewportTableRecord viewport;
    viewport.setUcs(PxDb::kFrontView);
    viewport.setSnapPair(1);
    PxDbViewportTableRecord viewportCopy;
    expectSameFiledImage(viewport, viewportCopy);
    PxDb::OrthographicView view;
    EXPECT_TRUE(viewportCopy.isUcsOrthographic(view));
    EXPECT_EQ(view, PxDb::kFrontView);
}

TEST_F(RecordFiling, DimensionStyleArrowsAndOlderSettings) {
    PxDbDimStyleTableRecord style;
    // Any two different ids will do as arrows here; the model and paper space records are simply
    // at hand.
    const PxDbObjectId a = db->modelSpaceId();
    const PxDbObjectId b = db->paperSpaceId();
    style.setDimblk(a);
    style.setDimblk1(b);
    EXPECT_EQ(style.arrowId(1), a) << "one arrow for both ends without DIMSAH";
    style.setDimsah(true);
    EXPECT_EQ(style.arrowId(0), b);
    struct Case {
        int atfit, tmove, fit;
    };
    // The older single setting is worked out from two newer ones. In these cases a dimtmove of 0
    // passes dimatfit on, so 3 stays 3, while 1 and 2 give 4 and 5.
    for (const Case c : {Case{3, 0, 3}, Case{0, 1, 4}, Case{2, 2, 5}}) {
        style.setDimatfit(static_cast<std::int16_t>(c.atfit));
        style.setDimtmove(static_cast<std::int16_t>(c.tmove));
        EXPECT_EQ(style.dimfit(), c.fit);
    }
    // Here too one older value stands for a pair: dimlunit 4 together with dimfrac 2 reads as 6.
    style.setDimlunit(4);
    style.setDimfrac(2);
    EXPECT_EQ(style.dimunit(), 6);
}

} // namespace

namespace {

// Every object class the host constructs by name reads back exactly what it wrote: a fresh
// object filed out, read into another fresh object and filed again gives the same bytes.
TEST(ClassFiling, EveryConstructibleClassReadsWhatItWrites) {
    const char* const classes[] = {
        "PxDbBlockTable",
        "PxDbLayerTable",
        "PxDbTextStyleTable",
        "PxDbLinetypeTable",
        "PxDbViewTable",
        "PxDbUCSTable",
        "PxDbViewportTable",
        "PxDbRegAppTable",
        "PxDbDimStyleTable",
        "PxDbBlockTableRecord",
        "PxDbLayerTableRecord",
        "PxDbTextStyleTableRecord",
        "PxDbLinetypeTableRecord",
        "PxDbViewTableRecord",
        "PxDbViewportTableRecord",
        "PxDbUCSTableRecord",
        "PxDbRegAppTableRecord",
        "PxDbDimStyleTableRecord",
        "PxDbDictionary",
        "PxDbDictionaryWithDefault",
        "PxDbXrecord",
        "PxDbGroup",
        "PxDbMlineStyle",
        "PxDbPlaceHolder",
        "PxDbPlotSettings",
        "PxDbLayout",
        "PxDbLayerFilter",
        "PxDbSpatialFilter",
        "PxDbLongTransaction",
        "PxDbProxyObject",
        "PxDbProxyEntity",
    };
    for (const char* name : classes) {
        // The lookup is by name at run time, so a misspelt or unregistered class stops the test
        // here with its name.
        const PxRxClass* objectClass = pxrxClassNamed(name);
        ASSERT_NE(objectClass, nullptr) << name;
        std::unique_ptr<PxDbObject> original(PxDbObject::cast(objectClass->create()));
        std::unique_ptr<PxDbObject> copy(PxDbObject::cast(objectClass->create()));
        // Either pointer is null if the class creates nothing or something that is not a
        // PxDbObject. Both objects are owned by the test and belong to no database.
        ASSERT_TRUE(original && copy) << name;
        VstlDbMemoryFiler out(PxDb::kCopyFiler);
        original->dwgOutFields(&out);
        VstlDbMemoryFiler in(PxDb::kCopyFiler, out.bytes());
        EXPECT_EQ(copy->dwgIn(&in), Vstl::eOk) << name;
        EXPECT_EQ(in.tell(), static_cast<std::int64_t>(out.bytes().size())) << name;
        VstlDbMemoryFiler again(PxDb::kCopyFiler);
        copy->dwgOutFields(&again);
        EXPECT_EQ(again.bytes(), out.bytes()) << name;
    }
}

TEST(ClassFiling, ATruncatedImageEndsWithAFilerStatusNotACrash) {
    PxDbLinetypeTableRecord linetype;
    linetype.setNumDashes(3);
    VstlDbMemoryFiler out(PxDb::kCopyFiler);
    linetype.dwgOutFields(&out);
    std::vector<std::uint8_t> bytes = out.bytes();
    // Half an image breaks off inside the record, so reading must run out of bytes and report it.
    bytes.resize(bytes.size() / 2);
    VstlDbMemoryFiler in(PxDb::kCopyFiler, bytes);
    PxDbLinetypeTableRecord copy;
    EXPECT_EQ(copy.dwgIn(&in), Vstl::eEndOfFile);
}

} // namespace

TEST(IdListFiling, IdsReadBackInOrderAndANegativeCountIsRefused) {
    PxDbObject::desc();
    PxDbDatabase database(true, true);
    const std::vector<PxDbObjectId> ids = {database.layerTableId(), database.blockTableId()};
    VstlDbMemoryFiler out;
    vstlWriteIdList(&out, ids, PxDb::ObjectIdKind::kSoftPointer);
    VstlDbMemoryFiler in(PxDb::kCopyFiler, out.bytes());
    // Starts with an id that is not in the written list, so appending to the old contents instead
    // of replacing them would be noticed.
    std::vector<PxDbObjectId> read = {database.modelSpaceId()};
    EXPECT_EQ(vstlReadIdList(&in, read, PxDb::ObjectIdKind::kSoftPointer), Vstl::eOk);
    EXPECT_EQ(read, ids) << "the list read replaces what was there";

    VstlDbMemoryFiler negative;
    // The list begins with its count as a 32-bit integer, so a lone -1 is a list with a negative
    // count.
    negative.writeInt32(-1);
    VstlDbMemoryFiler damaged(PxDb::kCopyFiler, negative.bytes());
    EXPECT_EQ(vstlReadIdList(&damaged, read, PxDb::ObjectIdKind::kSoftPointer),
              Vstl::eInvalidInput);
    // The two ids from the earlier read must be gone, so a caller that ignores the error does not
    // go on with old ones.
    EXPECT_TRUE(read.empty());
}
