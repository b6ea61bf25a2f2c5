// Result-buffer chains: the host's linked lists of typed values for DXF data, xdata,
// selection filters and point lists.
#pragma once

#include "PxDbDwgFiler.h"
#include "PxTypes.h"

#include <cstdint>

// Result types (codes 5000 and above); DXF group codes stand for themselves.
namespace PxRb {
enum Type : std::int16_t {
    kNone = 5000,
    kReal = 5001,
    kPoint2d = 5002,
    kInt16 = 5003,
    kAngle = 5004,
    kString = 5005,
    kEntityName = 5006,
    kSelectionSet = 5007,
    kOrientation = 5008,
    kPoint3d = 5009,
    kInt32 = 5010,
    kVoid = 5014,
    kListBegin = 5016,
    kListEnd = 5017,
    kDotted = 5018,
    kNil = 5019,
    kDxf0 = 5020,
    kTrue = 5021,
    kBinaryChunk = 1004,
};
// Which member of the value union a type code uses.
enum class ValueKind { kNone, kReal, kPoint, kInt16, kInt32, kString, kName, kBinary };
} // namespace PxRb

union PxResVal {
    double real;
    double point[3];
    std::int16_t int16;
    std::int32_t int32;
    char* string;
    long name[2];
    PxBinaryChunk binary;
};

struct PxResBuf {
    PxResBuf* next;
    std::int16_t restype;
    PxResVal resval;
};

// The value kind of a type code: result types, DXF group codes and xdata codes.
PxRb::ValueKind pxutRbValueKind(int typeCode);

// A new node of the type with a zero value (strings null); null when out of memory.
PxResBuf* pxutNewRb(int typeCode);
// Releases a whole chain with its strings and binary chunks; returns eOk (null is allowed).
Vstl::ErrorStatus pxutRelRb(PxResBuf* chain);
// Builds a chain from pairs of type code and value, ended by a type code 0 (RTNONE-like
// codes are not pairs): reals as double, points as const double*, 16-bit as int, 32-bit as
// int, strings as const char*, entity names as const long*, binary chunks as
// (int length, const char* bytes). Null when a code is unknown or memory runs out.
PxResBuf* pxutBuildList(int typeCode, ...);
// Puts a malloc'd copy of text into *destination (null text gives null); eOk or
// eOutOfMemory.
Vstl::ErrorStatus pxutNewString(const char* text, char*& destination);
// Releases a buffer the host allocated for the caller (strings, names, chunks).
void pxutDelBuffer(void* buffer);
// A deep copy of a chain; null for null or when memory runs out.
PxResBuf* pxutDuplicateRbChain(const PxResBuf* chain);
// The last node of a chain; null for null.
PxResBuf* pxutRbLast(PxResBuf* chain);
