// Field tables of the host classes.
#pragma once

#include "PxStatus.h"

// Declares a persistent field of a host class with its accessor pair: the getter checks read
// access, the setter write access. The field table of each class lists these, and the
// class's filing walks the same table.
#define PXDB_FIELD_MEMBER(TYPE, GET, SET, DEFAULT) TYPE GET##_ = DEFAULT;
#define PXDB_FIELD_ACCESSORS(TYPE, GET, SET, DEFAULT)                                              \
    TYPE GET() const {                                                                             \
        assertReadEnabled();                                                                       \
        return GET##_;                                                                             \
    }                                                                                              \
    Vstl::ErrorStatus SET(const TYPE& value) {                                                     \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        GET##_ = value;                                                                            \
        return Vstl::eOk;                                                                          \
    }
