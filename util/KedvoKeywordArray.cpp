/*
 * Builds a prompt's keyword list and its options display from one set of entries. Each entry is
 * allocated by addKeyword and owned by the array, which holds it as an untyped pointer until
 * deleteAll frees it, at the latest in the destructor. Entries stay in the order they were added,
 * which sets the order of both texts and the index that findKeyword reports.
 */
#include "util/KedvoKeywordArray.h"

#include <cstring>

KedvoKeywordArray::KedvoKeywordArray(HINSTANCE resourceHandle) : m_resourceHandle(resourceHandle) {
    m_keywords.SetSize(0, 8);
}

KedvoKeywordArray::~KedvoKeywordArray() {
    deleteAll();
}

void KedvoKeywordArray::addKeyword(const char* localName, const char* globalName) {
    addKeyword(localName, globalName, localName);
}

void KedvoKeywordArray::addKeyword(const char* localName, const char* globalName,
                                   const char* optionText) {
    auto* info = new KedvoKeywordInfo;
    info->localName = localName;
    info->globalName = globalName;
    info->optionText = optionText;
    m_keywords.Add(info);
}

KedvoKeywordInfo* KedvoKeywordArray::at(int index) const {
    return static_cast<KedvoKeywordInfo*>(m_keywords[index]);
}

const char* KedvoKeywordArray::keywordList(CString& list) const {
    CString localNames;
    CString globalNames;
    for (int i = 0; i < count(); ++i) {
        const KedvoKeywordInfo* info = at(i);
        if (!info->isEnabled)
            continue;
        if (!localNames.IsEmpty()) {
            localNames += " ";
            globalNames += " ";
        }
        localNames += info->localName;
        globalNames += info->globalName;
    }
    // With Yes and No both enabled this gives "Yes No _ Yes No".
    list.Format("%s _ %s", localNames.GetString(), globalNames.GetString());
    return list;
}

const char* KedvoKeywordArray::optionsDisplay(CString& display) const {
    CString options;
    for (int i = 0; i < count(); ++i) {
        const KedvoKeywordInfo* info = at(i);
        if (!info->isVisible || !info->isEnabled || info->isHidden)
            continue;
        if (!options.IsEmpty())
            options += "/";
        options += info->optionText;
    }
    if (options.IsEmpty())
        display.Empty();
    else
        display.Format("[%s]", options.GetString());
    return display;
}

// A null name matches nothing, case counts, and index keeps its old value when the result is
// false.
bool KedvoKeywordArray::findKeyword(const char* globalName, int& index) const {
    for (int i = 0; i < count(); ++i) {
        if (globalName != nullptr && std::strcmp(at(i)->globalName, globalName) == 0) {
            index = i;
            return true;
        }
    }
    return false;
}

void KedvoKeywordArray::deleteAll() {
    // RemoveAll drops only the stored pointers, so the entries must be deleted before it.
    for (int i = 0; i < count(); ++i)
        delete at(i);
    m_keywords.RemoveAll();
}
