// The DXF filing protocol: an object files its fields as group-code items, each class after
// its own subclass marker (group code 100 with the class name), the xdata after all of them.
// Reading walks the items in order; readItem answers eEndOfFile (41) after the object's last
// field, and a class answers an item it does not expect with eBadDxfSequence (51).
#pragma once

#include "PxDb.h"
#include "PxDbObjectId.h"
#include "PxGePoint2d.h"
#include "PxGePoint3d.h"
#include "PxGeScale3d.h"
#include "PxGeVector2d.h"
#include "PxGeVector3d.h"
#include "PxRxObject.h"

#include <cstdint>

class PxDbDatabase;
struct PxBinaryChunk;
struct PxResBuf;

class PxDbDxfFiler : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxDbDxfFiler)

    // The number of decimals written when a real is written without its own precision.
    enum { kDfltPrec = -1 };

    virtual Vstl::ErrorStatus filerStatus() const = 0;
    virtual PxDb::FilerType filerType() const = 0;
    virtual void setFilerStatus(Vstl::ErrorStatus status) = 0;
    virtual void resetFilerStatus() = 0;
    virtual PxDbDatabase* database() const = 0;

    // Reading. readItem fills the node's type code and value (texts and chunks stay owned by
    // the filer); pushBackItem makes the last item the next one again.
    virtual Vstl::ErrorStatus readItem(PxResBuf* item) = 0;
    virtual Vstl::ErrorStatus pushBackItem() = 0;
    // True (and the marker taken) when the next item is the subclass marker of the class.
    virtual bool atSubclassData(const char* subClassName) = 0;
    virtual bool atEOF() = 0;
    virtual bool atEndOfObject() = 0;
    virtual bool atExtendedData() = 0;

    // Writing.
    virtual Vstl::ErrorStatus writeItem(const PxResBuf& item) = 0;
    virtual Vstl::ErrorStatus writeObjectId(int groupCode, const PxDbObjectId& id) = 0;
    virtual Vstl::ErrorStatus writeInt8(int groupCode, std::int8_t value) = 0;
    virtual Vstl::ErrorStatus writeInt16(int groupCode, std::int16_t value) = 0;
    virtual Vstl::ErrorStatus writeInt32(int groupCode, std::int32_t value) = 0;
    virtual Vstl::ErrorStatus writeUInt16(int groupCode, std::uint16_t value) = 0;
    virtual Vstl::ErrorStatus writeUInt32(int groupCode, std::uint32_t value) = 0;
    virtual Vstl::ErrorStatus writeBool(int groupCode, bool value) = 0;
    virtual Vstl::ErrorStatus writeString(int groupCode, const char* value) = 0;
    virtual Vstl::ErrorStatus writeDouble(int groupCode, double value,
                                          int precision = kDfltPrec) = 0;
    virtual Vstl::ErrorStatus writeAngle(int groupCode, double value,
                                         int precision = kDfltPrec) = 0;
    virtual Vstl::ErrorStatus writePoint2d(int groupCode, const PxGePoint2d& value,
                                           int precision = kDfltPrec) = 0;
    virtual Vstl::ErrorStatus writePoint3d(int groupCode, const PxGePoint3d& value,
                                           int precision = kDfltPrec) = 0;
    virtual Vstl::ErrorStatus writeVector2d(int groupCode, const PxGeVector2d& value,
                                            int precision = kDfltPrec) = 0;
    virtual Vstl::ErrorStatus writeVector3d(int groupCode, const PxGeVector3d& value,
                                            int precision = kDfltPrec) = 0;
    virtual Vstl::ErrorStatus writeScale3d(int groupCode, const PxGeScale3d& value,
                                           int precision = kDfltPrec) = 0;
    virtual Vstl::ErrorStatus writeBinaryChunk(int groupCode, const PxBinaryChunk& value) = 0;
    // Writes the subclass marker (group code 100).
    virtual Vstl::ErrorStatus writeSubclassMarker(const char* subClassName) = 0;
};
