// Asks for a text; string prompts take no keywords.
#pragma once

#include "util/KedvoUiPrBase.h"

// The keyword functions of the base are overridden to report no keywords and no pick, so callers
// can treat this prompt like the others.
class KedvoUiPrString : public KedvoUiPrBase {
public:
    KedvoUiPrString(const char* message, bool allowSpaces);

    const char* keyWords() const override { return ""; }
    int setKeyWords(const char* keyWordList) override;
    bool isKeyWordPicked(const char*) const override { return false; }
    PromptResult execute() override;

    // Points into m_value, so it must not be kept past the next execute() or the life of the
    // prompt.
    const char* value() const { return m_value; }

protected:
    virtual CString promptText() const { return plainPrompt(); }
    // Called after the empty text is stored, so an override can overwrite m_value.
    virtual void emptyReply() {}

    CString m_value;
    bool m_allowSpaces;
};

// A text with a default that RETURN takes.
class KedvoUiPrStringDef : public KedvoUiPrString {
public:
    KedvoUiPrStringDef(const char* message, bool allowSpaces, const char* defaultValue);

protected:
    CString promptText() const override { return defaultPrompt(m_defaultValue); }
    void emptyReply() override { m_value = m_defaultValue; }

    CString m_defaultValue;
};
