// Asks for one of the keywords of its list.
#pragma once

#include "util/KedvoUiPrBase.h"

class KedvoUiPrKeyWord : public KedvoUiPrBase {
public:
    KedvoUiPrKeyWord(const char* message, const char* keyWordList);

    PromptResult execute() override;

    void setAllowNone(bool allowNone) { m_allowNone = allowNone; }

protected:
    virtual int initGetBits() const;
    virtual CString promptText() const { return plainPrompt(); }
    // What RETURN gives.
    virtual PromptResult emptyReply() { return kNone; }

    bool m_allowNone = false;
};

// A keyword prompt whose RETURN picks the keyword that the default abbreviates.
class KedvoUiPrKeyWordDef : public KedvoUiPrKeyWord {
public:
    KedvoUiPrKeyWordDef(const char* message, const char* keyWordList, const char* defaultKeyWord);

protected:
    int initGetBits() const override { return 0; }
    CString promptText() const override { return defaultPrompt(m_defaultKeyWord); }
    PromptResult emptyReply() override;

    CString m_defaultKeyWord;
};
