// Keyword entries, from which the keyword list of a prompt and its bracketed options display
// are built.
#pragma once

#include "CPtrArray.h"
#include "CString.h"
#include "PxTypes.h"

struct KedvoKeywordInfo {
    CString localName;
    CString globalName;
    CString optionText;
    bool isVisible = true;
    bool isEnabled = true;
    bool isHidden = false;
};

class KedvoKeywordArray {
public:
    explicit KedvoKeywordArray(HINSTANCE resourceHandle);
    ~KedvoKeywordArray();
    KedvoKeywordArray(const KedvoKeywordArray&) = delete;
    KedvoKeywordArray& operator=(const KedvoKeywordArray&) = delete;

    // The option text is the local name.
    void addKeyword(const char* localName, const char* globalName);
    void addKeyword(const char* localName, const char* globalName, const char* optionText);

    // "Local1 Local2 _ Global1 Global2" of the enabled entries.
    const char* keywordList(CString& list) const;
    // "[Option1/Option2]" of the visible, enabled, not hidden entries; empty when none.
    const char* optionsDisplay(CString& display) const;
    // The first entry whose global name is globalName exactly.
    bool findKeyword(const char* globalName, int& index) const;
    void deleteAll();

    int count() const { return static_cast<int>(m_keywords.GetSize()); }
    HINSTANCE resourceHandle() const { return m_resourceHandle; }
    KedvoKeywordInfo* at(int index) const;

private:
    HINSTANCE m_resourceHandle;
    CPtrArray m_keywords;
};
