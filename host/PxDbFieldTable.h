// Field tables of the host classes.
#pragma once

#include "PxGePoint2d.h"
#include "PxGePoint3d.h"
#include "PxGeVector2d.h"
#include "PxGeVector3d.h"
#include "PxStatus.h"

#include <cmath>

// Every number a field holds is finite; the fields that hold no numbers pass.
template <typename T> bool pxdbIsFinite(const T&) {
    return true;
}
inline bool pxdbIsFinite(double v) {
    return std::isfinite(v);
}
inline bool pxdbIsFinite(const PxGePoint2d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool pxdbIsFinite(const PxGeVector2d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool pxdbIsFinite(const PxGePoint3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool pxdbIsFinite(const PxGeVector3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool pxdbIsUnitVector(const PxGeVector3d& v) {
    return pxdbIsFinite(v) && v.isUnitLength();
}

// Whether a value lies in a field's domain: finite, and what the field's CHECK expression
// (in terms of v) asks of it.
#define PXDB_FIELD_IN_DOMAIN(VALUE, TYPE, CHECK)                                                   \
    [](const TYPE& v) { return pxdbIsFinite(v) && (CHECK); }(VALUE)

// Declares a persistent field of a host class with its accessor pair: the getter checks read
// access, the setter write access and the field's domain (eInvalidInput outside it). The
// field table of each class lists these, and the class's filing walks the same table.
// X(TYPE, GET, SET, DEFAULT, CHECK)
#define PXDB_FIELD_MEMBER(TYPE, GET, SET, DEFAULT, CHECK) TYPE GET##_ = DEFAULT;
#define PXDB_FIELD_ACCESSORS(TYPE, GET, SET, DEFAULT, CHECK)                                       \
    TYPE GET() const {                                                                             \
        assertReadEnabled();                                                                       \
        return GET##_;                                                                             \
    }                                                                                              \
    Vstl::ErrorStatus SET(const TYPE& value) {                                                     \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        if (!PXDB_FIELD_IN_DOMAIN(value, TYPE, CHECK))                                             \
            return Vstl::eInvalidInput;                                                            \
        GET##_ = value;                                                                            \
        return Vstl::eOk;                                                                          \
    }
