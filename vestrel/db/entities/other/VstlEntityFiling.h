// DXF filing of the entity field tables: one write and one read per value type, the loop that
// reads one subclass's items, and the table expansions.
#pragma once

#include "CString.h"
#include "PxDbDxfFiler.h"
#include "PxDbObjectId.h"
#include "PxGePoint2d.h"
#include "PxGePoint3d.h"
#include "PxGeVector2d.h"
#include "PxGeVector3d.h"
#include "PxResBuf.h"
#include "db/VstlDbFields.h"

#include <functional>
#include <type_traits>

void vstlDxfOut(PxDbDxfFiler* filer, int code, bool value);
void vstlDxfOut(PxDbDxfFiler* filer, int code, std::int16_t value);
void vstlDxfOut(PxDbDxfFiler* filer, int code, std::int32_t value);
void vstlDxfOut(PxDbDxfFiler* filer, int code, std::uint16_t value);
void vstlDxfOut(PxDbDxfFiler* filer, int code, double value);
void vstlDxfOut(PxDbDxfFiler* filer, int code, const CString& value);
void vstlDxfOut(PxDbDxfFiler* filer, int code, const PxGePoint2d& value);
void vstlDxfOut(PxDbDxfFiler* filer, int code, const PxGePoint3d& value);
void vstlDxfOut(PxDbDxfFiler* filer, int code, const PxGeVector2d& value);
void vstlDxfOut(PxDbDxfFiler* filer, int code, const PxGeVector3d& value);
void vstlDxfOut(PxDbDxfFiler* filer, int code, const PxDbObjectId& value);
template <typename E>
requires std::is_enum_v<E>
void vstlDxfOut(PxDbDxfFiler* filer, int code, E value) {
    vstlDxfOut(filer, code, static_cast<std::int32_t>(value));
}

// Each answers false when the item's value is not of the field's kind.
bool vstlDxfIn(const PxResBuf& item, bool& value);
bool vstlDxfIn(const PxResBuf& item, std::int16_t& value);
bool vstlDxfIn(const PxResBuf& item, std::int32_t& value);
bool vstlDxfIn(const PxResBuf& item, std::uint16_t& value);
bool vstlDxfIn(const PxResBuf& item, double& value);
bool vstlDxfIn(const PxResBuf& item, CString& value);
bool vstlDxfIn(const PxResBuf& item, PxGePoint2d& value);
bool vstlDxfIn(const PxResBuf& item, PxGePoint3d& value);
bool vstlDxfIn(const PxResBuf& item, PxGeVector2d& value);
bool vstlDxfIn(const PxResBuf& item, PxGeVector3d& value);
bool vstlDxfIn(const PxResBuf& item, PxDbObjectId& value);

// Takes the subclass marker, then hands every item of the subclass to take until the next
// subclass marker (left for the derived class) or the end of the object. An item take does not
// know (answers false) ends the reading with eBadDxfSequence.
Vstl::ErrorStatus vstlDxfReadSubclass(PxDbDxfFiler* filer, const char* subclassName,
                                      const std::function<bool(const PxResBuf&)>& take);

// Reads one item into a field and takes the value when it lies in the field's domain (see
// vstlFileInField); false when the item is not of the field's kind or its value is refused.
template <typename T, typename Check>
bool vstlDxfInField(const PxResBuf& item, const char* name, T& field, Check check) {
    if constexpr (std::is_enum_v<T>) {
        std::int32_t number = 0;
        return vstlDxfIn(item, number) && vstlTakeEnumNumber(name, field, number, check);
    } else {
        T value = field;
        return vstlDxfIn(item, value) && vstlTakeFieldValue(name, field, value, check);
    }
}

// Expansions of an entity field table: X(TYPE, GET, SET, DEFAULT, CODE, CHECK).
#define VSTL_ENTITY_DWG_OUT(TYPE, GET, SET, DEFAULT, CODE, CHECK) vstlFileOut(filer, GET##_);
#define VSTL_ENTITY_DWG_IN(TYPE, GET, SET, DEFAULT, CODE, CHECK)                                   \
    vstlFileInField(filer, #GET, GET##_, VSTL_FIELD_CHECK(CHECK));
#define VSTL_ENTITY_DXF_OUT(TYPE, GET, SET, DEFAULT, CODE, CHECK) vstlDxfOut(filer, CODE, GET##_);
#define VSTL_ENTITY_DXF_IN(TYPE, GET, SET, DEFAULT, CODE, CHECK)                                   \
    if (item.restype == CODE)                                                                      \
        return vstlDxfInField(item, #GET, GET##_, VSTL_FIELD_CHECK(CHECK));
