// Setting a field of a field table away from its default, for the tests that let the tables
// drive both the setting and the comparison of an object's fields.
#pragma once

#include "PxDbCmColor.h"
#include "PxDbDatabase.h"
#include "PxGePoint2d.h"
#include "PxGePoint3d.h"
#include "PxGeVector2d.h"
#include "PxGeVector3d.h"

#include <type_traits>
#include <vector>

// Values unlike every table default, tried in turn until the field's setter takes one.
template <typename T> std::vector<T> fieldCandidates(const T& byDefault, PxDbDatabase* db) {
    if constexpr (std::is_enum_v<T>)
        return {static_cast<T>(static_cast<int>(byDefault) + 1),
                static_cast<T>(static_cast<int>(byDefault) + 2)};
    else if constexpr (std::is_same_v<T, bool>)
        return {!byDefault};
    else if constexpr (std::is_same_v<T, char>)
        return {',', '.'};
    else if constexpr (std::is_same_v<T, double>)
        return {2.5, 0.75};
    else if constexpr (std::is_integral_v<T>)
        return {7, 1, 2};
    else if constexpr (std::is_same_v<T, CString>)
        return {CString("field text")};
    else if constexpr (std::is_same_v<T, PxCmColor>)
        return {PxCmColor(5)};
    else if constexpr (std::is_same_v<T, PxGePoint2d>)
        return {PxGePoint2d(1.25, -2.5)};
    else if constexpr (std::is_same_v<T, PxGePoint3d>)
        return {PxGePoint3d(1.25, -2.5, 3.75)};
    else if constexpr (std::is_same_v<T, PxGeVector2d>)
        return {PxGeVector2d(0.25, 0.75)};
    else if constexpr (std::is_same_v<T, PxGeVector3d>)
        return {PxGeVector3d(0.0, 0.6, 0.8)};
    else
        return {db->textstyle()};
}

// Sets the field to the first candidate its setter takes; false when none moved it.
template <typename T, typename Set, typename Get>
bool setAwayFromDefault(const T& byDefault, PxDbDatabase* db, Set set, Get get) {
    for (const T& value : fieldCandidates(byDefault, db)) {
        if (set(value) == Vstl::eOk && !(get() == byDefault))
            return true;
    }
    return false;
}
