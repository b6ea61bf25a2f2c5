// The definitions of the accessors both attribute classes share (tag, flags, field length).
#pragma once

#include "PxResBuf.h"

namespace VstlAttributeFlags {
// The four constants are separate bits of attributeFlags_, so they combine freely: an invisible,
// verifiable attribute holds 1 + 4 = 5. A new flag needs a bit of its own, the next free one being
// 16.
constexpr std::int16_t kInvisible = 1;
constexpr std::int16_t kConstant = 2;
constexpr std::int16_t kVerifiable = 4;
constexpr std::int16_t kPreset = 8;
} // namespace VstlAttributeFlags

// Defines one getter and setter pair for a single bit. The setter changes only its own bit: with
// flags at 5, clearing kInvisible computes 5 & ~1 = 4 and keeps kVerifiable. The bit operators
// work in int, hence the cast back to 16 bits. FLAG is given without its namespace, which the
// macro adds. A setter reports a graphics change even when the bit already had the wanted value.
#define VSTL_ATTRIBUTE_FLAG(CLASS, GET, SET, FLAG)                                                 \
    bool CLASS::GET() const {                                                                      \
        assertReadEnabled();                                                                       \
        return (attributeFlags_ & VstlAttributeFlags::FLAG) != 0;                                  \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::SET(bool on) {                                                        \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        attributeFlags_ =                                                                          \
            static_cast<std::int16_t>(on ? attributeFlags_ | VstlAttributeFlags::FLAG              \
                                         : attributeFlags_ & ~VstlAttributeFlags::FLAG);           \
        recordGraphicsModified();                                                                  \
        return Vstl::eOk;                                                                          \
    }

// Expands to the shared member definitions for CLASS, which must declare them and have tag_,
// fieldLength_ and attributeFlags_. The including source also has to provide std::strchr and
// pxutNewString. tag() hands out a separate copy that the caller must release, while tagConst()
// points into tag_ and is good only until the tag changes. setTag refuses a null, empty or
// space-containing tag before asking for write access; the null test must stay first because the
// others read the string. Tags are stored in upper case, so "door" is kept as "DOOR".
#define VSTL_DEFINE_ATTRIBUTE_ACCESSORS(CLASS)                                                     \
    char* CLASS::tag() const {                                                                     \
        char* copy = nullptr;                                                                      \
        pxutNewString(tagConst(), copy);                                                           \
        return copy;                                                                               \
    }                                                                                              \
    const char* CLASS::tagConst() const {                                                          \
        assertReadEnabled();                                                                       \
        return tag_.GetString();                                                                   \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::setTag(const char* tag) {                                             \
        if (tag == nullptr || *tag == '\0' || std::strchr(tag, ' ') != nullptr)                    \
            return Vstl::eInvalidInput;                                                            \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        tag_ = tag;                                                                                \
        tag_.MakeUpper();                                                                          \
        return Vstl::eOk;                                                                          \
    }                                                                                              \
    std::uint16_t CLASS::fieldLength() const {                                                     \
        assertReadEnabled();                                                                       \
        return fieldLength_;                                                                       \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::setFieldLength(std::uint16_t length) {                                \
        if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)                          \
            return es;                                                                             \
        fieldLength_ = length;                                                                     \
        return Vstl::eOk;                                                                          \
    }                                                                                              \
    VSTL_ATTRIBUTE_FLAG(CLASS, isInvisible, setInvisible, kInvisible)                              \
    VSTL_ATTRIBUTE_FLAG(CLASS, isConstant, setConstant, kConstant)                                 \
    VSTL_ATTRIBUTE_FLAG(CLASS, isVerifiable, setVerifiable, kVerifiable)                           \
    VSTL_ATTRIBUTE_FLAG(CLASS, isPreset, setPreset, kPreset)
