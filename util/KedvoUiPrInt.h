// Asks for an integer, optionally restricted in sign or to a range.
#pragma once

#include "util/KedvoUiPrBase.h"

class KedvoUiPrInt : public KedvoUiPrBase {
public:
    enum IntType { kAny = 0, kNoNeg = 1, kNoZero = 2, kNoNegNoZero = 3, kRange = 4 };

    KedvoUiPrInt(const char* message, int intType);

    PromptResult execute() override;
    virtual void setRange(int minimum, int maximum);
    virtual void setIntType(int intType);

    int value() const { return m_value; }

protected:
    virtual int initGetBits() const;
    virtual CString promptText() const { return plainPrompt(); }
    virtual bool takeDefault() { return false; }

    int m_intType;
    int m_value = 0;
    int m_min = 0;
    int m_max = 0;
};

// An integer with a default that RETURN takes, without the range check.
class KedvoUiPrIntDef : public KedvoUiPrInt {
public:
    KedvoUiPrIntDef(const char* message, int intType, int defaultValue);

protected:
    int initGetBits() const override { return signBits(m_intType); }
    CString promptText() const override;
    bool takeDefault() override;

    int m_defaultValue;
};
