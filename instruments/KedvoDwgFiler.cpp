/*
 * Prints each filing call as a line of text instead of storing any data. An object that files
 * itself out through it thus lists its fields in the order it writes them. The write methods
 * format their value into m_valueText and pass a label to printValue; the read methods go through
 * printRead, which prints the label alone. Reads leave the caller's variable untouched, yet they
 * report eOk like the writes, so a caller must not use what it seems to have read.
 */
#include "instruments/KedvoDwgFiler.h"

#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxRxClass.h"
#include "PxStatus.h"
#include "PxUnits.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "util/KedvoRbTools.h"
#include "util/KedvoText.h"

#include <cinttypes>

PXRX_CONS_DEFINE_MEMBERS(KedvoDwgFiler, PxDbDwgFiler, 0)

namespace {

// "<class handle>" of the object an id names, in a class column wider than the module's
// usual one; the status text when it cannot be opened.
void idText(const PxDbObjectId& id, CString& text) {
    PxDbObject* object = nullptr;
    // The last argument lets erased objects be opened as well, which is why the text can be marked
    // ERASED further down.
    Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForRead, true);
    if (es != Vstl::eOk) {
        text = vstlErrorStatusText(es);
        return;
    }
    PxDbHandle handle;
    object->getPxDbHandle(handle);
    char handleText[256] = "";
    handle.getIntoAsciiBuffer(handleText, sizeof handleText);
    const PxRxClass* objectClass = object->isA();
    if (objectClass == nullptr)
        AfxMessageBox("PxRxObject class has not called rxInit()!", MB_ICONSTOP);
    // Short names are padded and long ones are not cut: a class name of 20 letters with handle 10
    // gets six spaces between them and two after the handle. A missing class object is reported
    // and shown as *Unknown*.
    text.Format("<%-25s %-4s>", objectClass != nullptr ? objectClass->name() : "*Unknown*",
                handleText);
    if (object->isErased())
        text += "  ERASED";
    object->close();
}

} // namespace

KedvoDwgFiler::~KedvoDwgFiler() = default;

// Each line starts with its own line break, and the label is padded to 15 columns. "writeInt8" has
// 9 letters, so its value follows after seven spaces; a longer label pushes its value to the
// right.
Vstl::ErrorStatus KedvoDwgFiler::printValue(const char* label) {
    pxutPrintf("\n%-15s %s", label, static_cast<const char*>(m_valueText));
    return Vstl::eOk;
}

Vstl::ErrorStatus KedvoDwgFiler::printRead(const char* label) {
    // The text is shared by all calls, so without this a read would show the value of the write
    // before it.
    m_valueText.Empty();
    return printValue(label);
}

// An id that cannot be opened prints the status text as its value, and the call still returns eOk,
// so filing goes on.
Vstl::ErrorStatus KedvoDwgFiler::printId(const char* label, const PxDbObjectId& id) {
    idText(id, m_valueText);
    return printValue(label);
}

// Shared by 2D points and vectors. The coordinates go through pxdbRToS rather than %lf, so they
// can look different from the same number in writeDouble.
Vstl::ErrorStatus KedvoDwgFiler::printPlanar(const char* label, double x, double y) {
    char xText[100] = "";
    char yText[100] = "";
    pxdbRToS(x, -1, -1, xText, sizeof xText);
    pxdbRToS(y, -1, -1, yText, sizeof yText);
    m_valueText.Format("(%s, %s)", xText, yText);
    return printValue(label);
}

Vstl::ErrorStatus KedvoDwgFiler::readHardOwnershipId(PxDbObjectId*) {
    return printRead("readHardOwnershipId");
}

Vstl::ErrorStatus KedvoDwgFiler::writeHardOwnershipId(const PxDbObjectId& id) {
    // The shortened label has 14 letters and fits the 15 columns of printValue; the full method
    // name has 20 and would not.
    return printId("writeHardOwnId", id);
}

Vstl::ErrorStatus KedvoDwgFiler::readSoftOwnershipId(PxDbObjectId*) {
    return printRead("readSoftOwnershipId");
}

Vstl::ErrorStatus KedvoDwgFiler::writeSoftOwnershipId(const PxDbObjectId& id) {
    return printId("writeSoftOwnId", id);
}

Vstl::ErrorStatus KedvoDwgFiler::readHardPointerId(PxDbObjectId*) {
    return printRead("readHardPointerId");
}

Vstl::ErrorStatus KedvoDwgFiler::writeHardPointerId(const PxDbObjectId& id) {
    return printId("writeHardPtrId", id);
}

Vstl::ErrorStatus KedvoDwgFiler::readSoftPointerId(PxDbObjectId*) {
    return printRead("readSoftPointerId");
}

Vstl::ErrorStatus KedvoDwgFiler::writeSoftPointerId(const PxDbObjectId& id) {
    return printId("writeSoftPtrId", id);
}

Vstl::ErrorStatus KedvoDwgFiler::readInt8(std::int8_t*) {
    return printRead("readInt8");
}

Vstl::ErrorStatus KedvoDwgFiler::writeInt8(std::int8_t value) {
    // Prints the number, not the character: 65 appears as 65 and the byte 0xC8 as -56.
    m_valueText.Format("%d", static_cast<int>(value));
    return printValue("writeInt8");
}

Vstl::ErrorStatus KedvoDwgFiler::readString(CString&) {
    return printRead("readString(PxString &)");
}

Vstl::ErrorStatus KedvoDwgFiler::readString(char**) {
    return printRead("readString");
}

Vstl::ErrorStatus KedvoDwgFiler::writeString(const CString& value) {
    m_valueText.Format("\"%s\"", static_cast<const char*>(value));
    return printValue("writeString");
}

Vstl::ErrorStatus KedvoDwgFiler::writeString(const char* value) {
    // A null pointer prints as an empty pair of quotes, just like an empty string, and is never
    // passed to %s.
    m_valueText.Format("\"%s\"", value != nullptr ? value : "");
    return printValue("writeString");
}

Vstl::ErrorStatus KedvoDwgFiler::readBChunk(PxBinaryChunk*) {
    return printRead("readBChunk");
}

Vstl::ErrorStatus KedvoDwgFiler::writeBChunk(const PxBinaryChunk& chunk) {
    // A chunk without bytes counts as length 0, and a negative length is raised to 0 in the next
    // line, so bytesToHex gets neither a negative count nor a null pointer with a positive one.
    const int length = chunk.bytes != nullptr ? chunk.length : 0;
    KedvoTools::bytesToHex(chunk.bytes, length < 0 ? 0 : length, m_valueText);
    return printValue("writeBChunk");
}

Vstl::ErrorStatus KedvoDwgFiler::readPxDbHandle(PxDbHandle*) {
    return printRead("readPxDbHandle");
}

Vstl::ErrorStatus KedvoDwgFiler::writePxDbHandle(const PxDbHandle& handle) {
    char text[256] = "";
    handle.getIntoAsciiBuffer(text, sizeof text);
    m_valueText = text;
    return printValue("writePxDbHandle");
}

Vstl::ErrorStatus KedvoDwgFiler::readInt64(std::int64_t*) {
    return printRead("readInt64");
}

Vstl::ErrorStatus KedvoDwgFiler::writeInt64(std::int64_t value) {
    // PRId64 supplies the length modifier that fits a 64-bit value; %ld would not do on Windows,
    // where long has 32 bits.
    m_valueText.Format("%" PRId64, value);
    return printValue("writeInt64");
}

Vstl::ErrorStatus KedvoDwgFiler::readInt32(std::int32_t*) {
    return printRead("readInt32");
}

Vstl::ErrorStatus KedvoDwgFiler::writeInt32(std::int32_t value) {
    m_valueText.Format("%ld", static_cast<long>(value));
    return printValue("writeInt32");
}

Vstl::ErrorStatus KedvoDwgFiler::readInt16(std::int16_t*) {
    return printRead("readInt16");
}

Vstl::ErrorStatus KedvoDwgFiler::writeInt16(std::int16_t value) {
    m_valueText.Format("%d", static_cast<int>(value));
    return printValue("writeInt16");
}

Vstl::ErrorStatus KedvoDwgFiler::readUInt64(std::uint64_t*) {
    return printRead("readUInt64");
}

Vstl::ErrorStatus KedvoDwgFiler::writeUInt64(std::uint64_t value) {
    // Unsigned format, so a value with all bits set prints as 18446744073709551615 and not as -1.
    m_valueText.Format("%" PRIu64, value);
    return printValue("writeUInt64");
}

Vstl::ErrorStatus KedvoDwgFiler::readUInt32(std::uint32_t*) {
    return printRead("readUInt32");
}

Vstl::ErrorStatus KedvoDwgFiler::writeUInt32(std::uint32_t value) {
    m_valueText.Format("%lu", static_cast<unsigned long>(value));
    return printValue("writeUInt32");
}

Vstl::ErrorStatus KedvoDwgFiler::readUInt16(std::uint16_t*) {
    return printRead("readUInt16");
}

Vstl::ErrorStatus KedvoDwgFiler::writeUInt16(std::uint16_t value) {
    m_valueText.Format("%hu", value);
    return printValue("writeUInt16");
}

Vstl::ErrorStatus KedvoDwgFiler::readUInt8(std::uint8_t*) {
    return printRead("readUInt8");
}

Vstl::ErrorStatus KedvoDwgFiler::writeUInt8(std::uint8_t value) {
    // Prints the range 0 to 255: the byte 0xC8 appears as 200 here, where writeInt8 shows -56.
    m_valueText.Format("%u", static_cast<unsigned int>(value & 0xFFu));
    return printValue("writeUInt8");
}

Vstl::ErrorStatus KedvoDwgFiler::readBoolean(BOOL*) {
    return printRead("readBoolean");
}

Vstl::ErrorStatus KedvoDwgFiler::writeBoolean(BOOL value) {
    // Only the low byte decides: 1 prints True, 0 prints False.
    m_valueText = (value & 0xFF) != 0 ? "True" : "False";
    return printValue("writeBoolean");
}

Vstl::ErrorStatus KedvoDwgFiler::readBool(bool*) {
    return printRead("readBool");
}

Vstl::ErrorStatus KedvoDwgFiler::writeBool(bool value) {
    m_valueText = value ? "True" : "False";
    return printValue("writeBool");
}

Vstl::ErrorStatus KedvoDwgFiler::readDouble(double*) {
    return printRead("readDouble");
}

Vstl::ErrorStatus KedvoDwgFiler::writeDouble(double value) {
    // Fixed notation with six decimals: 2.5 prints as 2.500000, and 0.0000001 as 0.000000.
    m_valueText.Format("%lf", value);
    return printValue("writeDouble");
}

Vstl::ErrorStatus KedvoDwgFiler::readPoint2d(PxGePoint2d*) {
    return printRead("readPoint2d");
}

Vstl::ErrorStatus KedvoDwgFiler::writePoint2d(const PxGePoint2d& value) {
    return printPlanar("writePoint2d", value.x, value.y);
}

Vstl::ErrorStatus KedvoDwgFiler::readPoint3d(PxGePoint3d*) {
    return printRead("readPoint3d");
}

Vstl::ErrorStatus KedvoDwgFiler::writePoint3d(const PxGePoint3d& value) {
    KedvoText::point3dText(value, m_valueText);
    return printValue("writePoint3d");
}

Vstl::ErrorStatus KedvoDwgFiler::readVector2d(PxGeVector2d*) {
    return printRead("readVector2d");
}

Vstl::ErrorStatus KedvoDwgFiler::writeVector2d(const PxGeVector2d& value) {
    return printPlanar("writeVector2d", value.x, value.y);
}

Vstl::ErrorStatus KedvoDwgFiler::readVector3d(PxGeVector3d*) {
    return printRead("readVector3d");
}

Vstl::ErrorStatus KedvoDwgFiler::writeVector3d(const PxGeVector3d& value) {
    // Uses the same formatting call as writePoint3d, so only the label tells a vector from a
    // point.
    KedvoText::point3dText(value, m_valueText);
    return printValue("writeVector3d");
}

Vstl::ErrorStatus KedvoDwgFiler::readScale3d(PxGeScale3d*) {
    return printRead("readScale3d");
}

Vstl::ErrorStatus KedvoDwgFiler::writeScale3d(const PxGeScale3d& value) {
    // The factors stand without brackets: 1, 1 and 2 print as "1.000000, 1.000000, 2.000000".
    m_valueText.Format("%lf, %lf, %lf", value.sx, value.sy, value.sz);
    return printValue("writeScale3d");
}

Vstl::ErrorStatus KedvoDwgFiler::readBytes(void*, std::uint32_t) {
    return printRead("readBytes");
}

// The data itself is ignored and only its size is shown: 16 bytes print as "cnt = 16".
Vstl::ErrorStatus KedvoDwgFiler::writeBytes(const void*, std::uint32_t count) {
    m_valueText.Format("cnt = %ld", static_cast<long>(count));
    return printValue("writeBytes");
}

Vstl::ErrorStatus KedvoDwgFiler::readAddress(void**) {
    return printRead("readAddress");
}

Vstl::ErrorStatus KedvoDwgFiler::writeAddress(const void* value) {
    // Prints the pointer's own value; what it points to is not read.
    m_valueText.Format("%p", value);
    return printValue("writeAddress");
}

// Both arguments are ignored and no position changes, though the call reports success.
Vstl::ErrorStatus KedvoDwgFiler::seek(std::int64_t, int) {
    pxutPrintf("\nKedvoDwgFiler::seek()");
    return Vstl::eOk;
}

// The result is 0 however much was written, so a size worked out from two calls is 0 as well.
std::int64_t KedvoDwgFiler::tell() const {
    pxutPrintf("\nKedvoDwgFiler::tell()");
    return 0;
}
