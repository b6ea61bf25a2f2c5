/*
 * Reads one text into m_value and returns kOk even for an empty one, after giving emptyReply() the
 * chance to replace it, which is how the default gets in. A failed or cancelled read leaves
 * m_value as it was.
 */
#include "util/KedvoUiPrString.h"

#include "PxEdInput.h"

KedvoUiPrString::KedvoUiPrString(const char* message, bool allowSpaces)
    : KedvoUiPrBase(message, nullptr), m_allowSpaces(allowSpaces) {}

int KedvoUiPrString::setKeyWords(const char*) {
    return 2;
}

KedvoUiPrBase::PromptResult KedvoUiPrString::execute() {
    char text[512];
    if (pxedGetString(m_allowSpaces ? 1 : 0, promptText(), text, sizeof text) != PxEd::kNormal)
        return kCancel;
    m_value = text;
    if (m_value.IsEmpty())
        emptyReply();
    return kOk;
}

KedvoUiPrStringDef::KedvoUiPrStringDef(const char* message, bool allowSpaces,
                                       const char* defaultValue)
    : KedvoUiPrString(message, allowSpaces), m_defaultValue(defaultValue) {}
