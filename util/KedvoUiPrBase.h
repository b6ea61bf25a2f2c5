// The base of the prompt classes: a message, a keyword list and the keyword of the last
// keyword reply. execute asks on the command line until the reply is acceptable.
#pragma once

#include "CString.h"
#include "PxGePoint3d.h"
#include "PxTypes.h"

#include <functional>

class KedvoUiPrBase {
public:
    enum PromptResult { kCancel = 0, kNone = 1, kKeyword = 2, kOk = 3 };

    KedvoUiPrBase(const char* message, const char* keyWords);
    KedvoUiPrBase(const KedvoUiPrBase&) = delete;
    KedvoUiPrBase& operator=(const KedvoUiPrBase&) = delete;

    virtual const char* keyWords() const;
    virtual int setKeyWords(const char* keyWordList);
    virtual const char* message() const;
    virtual int setMessage(const char* message);
    virtual const char* keyWordPicked() const;
    virtual bool isKeyWordPicked(const char* keyWord) const;
    virtual PromptResult execute() = 0;
    virtual ~KedvoUiPrBase() = default;

protected:
    // "\n%s: " with the message.
    CString plainPrompt() const;
    // "\n%s<%s>: " with the message and the default's text.
    CString defaultPrompt(const char* defaultText) const;
    // The common handling of a reply that is neither normal nor empty: a keyword reply reads
    // the keyword into keyWordPicked and gives kKeyword, anything else kCancel.
    PromptResult otherReply(int reply);
    // The control bits of the distance and integer types 1 (no negative), 2 (no zero) and
    // 3 (positive); 0 for the others.
    static int signBits(int valueType);
    // The loop of the numeric, point and corner prompts: sets the control bits and keywords,
    // asks, and on a normal reply returns kOk once accept agrees (accept prints why not and
    // the question repeats); an empty reply gives kOk when takeDefault does, else kNone when
    // noneIsResult, else kCancel; other replies as otherReply.
    PromptResult runRequest(int initGetBits, const std::function<int()>& ask,
                            const std::function<bool()>& accept,
                            const std::function<bool()>& takeDefault, bool noneIsResult);

    CString m_keyWords;
    CString m_message;
    CString m_keyWordPicked;
};

// Conversions between the module's points and the input functions' points.
inline void kedvoToInputPoint(const PxGePoint3d& point, PxPoint out) {
    out[0] = point.x;
    out[1] = point.y;
    out[2] = point.z;
}
inline PxGePoint3d kedvoFromInputPoint(const PxPoint point) {
    return PxGePoint3d(point[0], point[1], point[2]);
}
