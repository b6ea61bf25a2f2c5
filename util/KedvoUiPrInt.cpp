/*
 * Integer prompts built on runRequest, which gets the input bits and three steps: read a number,
 * check and store it, or take a default. The derived class leaves that flow alone and changes only
 * its virtual parts, so that RETURN is let through and m_value is filled from the default.
 */
#include "util/KedvoUiPrInt.h"

#include "PxEdInput.h"
#include "PxUtPrintf.h"

KedvoUiPrInt::KedvoUiPrInt(const char* message, int intType)
    : KedvoUiPrBase(message, nullptr), m_intType(intType) {}

void KedvoUiPrInt::setRange(int minimum, int maximum) {
    m_min = minimum;
    m_max = maximum;
}

void KedvoUiPrInt::setIntType(int intType) {
    m_intType = intType;
}

// An integer prompt never takes RETURN for an answer unless it has a default.
int KedvoUiPrInt::initGetBits() const {
    return PxEd::kInitNoNull | signBits(m_intType);
}

KedvoUiPrBase::PromptResult KedvoUiPrInt::execute() {
    int answer = 0;
    auto ask = [&] { return pxedGetInt(promptText(), &answer); };
    auto accept = [&] {
        // Both ends belong to the range: with 1 to 10, 10 is stored, while 11 prints the message
        // and leaves m_value as it was.
        if (m_intType == kRange && (answer < m_min || answer > m_max)) {
            pxutPrintf("\nValue must be in range %d to %d.", m_min, m_max);
            return false;
        }
        m_value = answer;
        return true;
    };
    return runRequest(
        initGetBits(), ask, accept, [this] { return takeDefault(); }, false);
}

KedvoUiPrIntDef::KedvoUiPrIntDef(const char* message, int intType, int defaultValue)
    : KedvoUiPrInt(message, intType), m_defaultValue(defaultValue) {}

CString KedvoUiPrIntDef::promptText() const {
    CString prompt;
    prompt.Format("\n%s<%d>: ", m_message.GetString(), m_defaultValue);
    return prompt;
}

bool KedvoUiPrIntDef::takeDefault() {
    m_value = m_defaultValue;
    return true;
}
