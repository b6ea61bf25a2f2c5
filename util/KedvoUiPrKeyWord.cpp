/*
 * Asks once for a keyword and stores it in m_keyWordPicked. An empty reply goes to the virtual
 * emptyReply(), which gives kNone or, in the derived class, looks up the default in the list;
 * other replies count as a cancel.
 */
#include "util/KedvoUiPrKeyWord.h"

#include "PxEdInput.h"

#include <cstring>
#include <sstream>
#include <string>

KedvoUiPrKeyWord::KedvoUiPrKeyWord(const char* message, const char* keyWordList)
    : KedvoUiPrBase(message, keyWordList) {}

int KedvoUiPrKeyWord::initGetBits() const {
    return m_allowNone ? 0 : PxEd::kInitNoNull;
}

KedvoUiPrBase::PromptResult KedvoUiPrKeyWord::execute() {
    pxedInitGet(initGetBits(), keyWords());
    char keyWord[512];
    int reply = pxedGetKword(promptText(), keyWord, sizeof keyWord);
    if (reply == PxEd::kNormal) {
        m_keyWordPicked = keyWord;
        return kOk;
    }
    if (reply == PxEd::kNone)
        return emptyReply();
    return kCancel;
}

KedvoUiPrKeyWordDef::KedvoUiPrKeyWordDef(const char* message, const char* keyWordList,
                                         const char* defaultKeyWord)
    : KedvoUiPrKeyWord(message, keyWordList), m_defaultKeyWord(defaultKeyWord) {}

// The words of the list are tried in order (local names, "_", global names): the first that
// starts with the whole default is picked.
KedvoUiPrBase::PromptResult KedvoUiPrKeyWordDef::emptyReply() {
    std::istringstream words{std::string(m_keyWords.GetString())};
    size_t length = std::strlen(m_defaultKeyWord);
    for (std::string word; words >> word;) {
        // Case matters here: for the list "Yes No" the default "Y" picks "Yes", but "y" matches
        // nothing and ends in kCancel. If two words share the start, the earlier one wins.
        if (word.compare(0, length, m_defaultKeyWord.GetString()) == 0 && word.size() >= length) {
            m_keyWordPicked = word.c_str();
            return kOk;
        }
    }
    return kCancel;
}
