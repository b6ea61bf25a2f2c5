// Field tables of the entity classes: each row also names the DXF group code the field is
// filed under, so one list drives the accessors, DWG filing and DXF filing.
#pragma once

#include "PxDbFieldTable.h"

// X(TYPE, GET, SET, DEFAULT, GROUP_CODE, CHECK)
#define PXDB_ENTITY_FIELD_MEMBER(TYPE, GET, SET, DEFAULT, CODE, CHECK)                             \
    PXDB_FIELD_MEMBER(TYPE, GET, SET, DEFAULT, CHECK)
#define PXDB_ENTITY_FIELD_ACCESSORS(TYPE, GET, SET, DEFAULT, CODE, CHECK)                          \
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
        recordGraphicsModified();                                                                  \
        return Vstl::eOk;                                                                          \
    }
// Fields that keep their own accessors (checked setters) and are only filed from the table.
#define PXDB_ENTITY_FIELD_NONE(TYPE, GET, SET, DEFAULT, CODE, CHECK)
