// The definition of an attribute in a block: its tag, prompt and default text, and the flags
// the attributes made from it inherit.
#pragma once

#include "PxDbText.h"

// The tag and the flags an attribute shares with its definition (flags: 1 invisible,
// 2 constant, 4 verifiable, 8 preset).
#define PXDB_ATTRIBUTE_FIELDS(X)                                                                   \
    X(CString, tag, setTag, "", 2, (true))                                                         \
    X(std::int16_t, attributeFlags, setAttributeFlags, 0, 70, (true))                              \
    X(std::uint16_t, fieldLength, setFieldLength, 0, 73, (true))

// The accessors of the shared part, declared in both attribute classes.
#define PXDB_ATTRIBUTE_ACCESSORS                                                                   \
    char* tag() const;                                                                             \
    const char* tagConst() const;                                                                  \
    Vstl::ErrorStatus setTag(const char* tag);                                                     \
    bool isInvisible() const;                                                                      \
    Vstl::ErrorStatus setInvisible(bool invisible);                                                \
    bool isConstant() const;                                                                       \
    Vstl::ErrorStatus setConstant(bool constant);                                                  \
    bool isVerifiable() const;                                                                     \
    Vstl::ErrorStatus setVerifiable(bool verifiable);                                              \
    bool isPreset() const;                                                                         \
    Vstl::ErrorStatus setPreset(bool preset);                                                      \
    std::uint16_t fieldLength() const;                                                             \
    Vstl::ErrorStatus setFieldLength(std::uint16_t length);

class PxDbAttributeDefinition : public PxDbText {
    PXRX_DECLARE_MEMBERS(PxDbAttributeDefinition)

    PxDbAttributeDefinition() = default;
    PxDbAttributeDefinition(const PxGePoint3d& position, const char* text, const char* tag,
                            const char* prompt, PxDbObjectId style = PxDbObjectId::kNull);

    PXDB_ATTRIBUTE_ACCESSORS
    // The caller releases prompt's copy with pxutDelBuffer.
    char* prompt() const;
    const char* promptConst() const;
    Vstl::ErrorStatus setPrompt(const char* prompt);

    // In a block definition it shows its tag; drawn as part of a block reference only a
    // constant one shows, with its text.
    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PXDB_ATTRIBUTE_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
    CString prompt_;
};
