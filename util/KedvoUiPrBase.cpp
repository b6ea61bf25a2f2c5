/*
 * Holds the request loop and the texts shared by the prompt classes. A derived execute passes its
 * question and its checks to runRequest as callbacks; the loop sorts each reply into accepted,
 * empty or other and turns it into a PromptResult. A picked keyword is kept in the object, where
 * the caller reads it after kKeyword.
 */
#include "util/KedvoUiPrBase.h"

#include "PxEdInput.h"

#include <cstring>

KedvoUiPrBase::KedvoUiPrBase(const char* message, const char* keyWords)
    : m_keyWords(keyWords), m_message(message) {}

const char* KedvoUiPrBase::keyWords() const {
    return m_keyWords;
}

int KedvoUiPrBase::setKeyWords(const char* keyWordList) {
    m_keyWords = keyWordList;
    return 0;
}

const char* KedvoUiPrBase::message() const {
    return m_message;
}

int KedvoUiPrBase::setMessage(const char* message) {
    m_message = message;
    return 0;
}

const char* KedvoUiPrBase::keyWordPicked() const {
    return m_keyWordPicked;
}

// The comparison is exact, including case, and a null keyword never matches. The stored keyword is
// not cleared by a later request, so test for kKeyword first.
bool KedvoUiPrBase::isKeyWordPicked(const char* keyWord) const {
    return keyWord != nullptr && std::strcmp(m_keyWordPicked, keyWord) == 0;
}

CString KedvoUiPrBase::plainPrompt() const {
    CString prompt;
    prompt.Format("\n%s: ", m_message.GetString());
    return prompt;
}

CString KedvoUiPrBase::defaultPrompt(const char* defaultText) const {
    CString prompt;
    prompt.Format("\n%s<%s>: ", m_message.GetString(), defaultText);
    return prompt;
}

KedvoUiPrBase::PromptResult KedvoUiPrBase::otherReply(int reply) {
    if (reply != PxEd::kKeyword)
        return kCancel;
    char keyWord[512];
    // The reply code only tells that a keyword was entered; its text has to be fetched separately.
    pxedGetInput(keyWord, sizeof keyWord);
    m_keyWordPicked = keyWord;
    return kKeyword;
}

// The callbacks run inside this call, so lambdas that capture the caller's locals by reference
// stay valid.
KedvoUiPrBase::PromptResult KedvoUiPrBase::runRequest(int initGetBits,
                                                      const std::function<int()>& ask,
                                                      const std::function<bool()>& accept,
                                                      const std::function<bool()>& takeDefault,
                                                      bool noneIsResult) {
    for (;;) {
        // Set again on each pass, so that a question repeated after a refused answer runs under
        // the same bits and keywords.
        pxedInitGet(initGetBits, keyWords());
        int reply = ask();
        if (reply == PxEd::kNormal) {
            if (accept())
                return kOk;
            continue;
        }
        if (reply == PxEd::kNone) {
            // Reached only when the empty reply is let through; with kInitNoNull set, the input
            // function is told to refuse it.
            if (takeDefault())
                return kOk;
            return noneIsResult ? kNone : kCancel;
        }
        return otherReply(reply);
    }
}

// For example, type 3 gives both bits, while type 4, the range type of the distance prompt, gives
// 0 and leaves the check to accept.
int KedvoUiPrBase::signBits(int valueType) {
    switch (valueType) {
    case 1:
        return PxEd::kInitNoNegative;
    case 2:
        return PxEd::kInitNoZero;
    case 3:
        return PxEd::kInitNoNegative | PxEd::kInitNoZero;
    default:
        return 0;
    }
}
