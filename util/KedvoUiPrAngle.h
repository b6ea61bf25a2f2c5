// Asks for an angle (measured from the zero direction), optionally in a range.
#pragma once

#include "util/KedvoUiPrBase.h"

// Set the options first, then call execute, and read value() when it returns kOk. The protected
// virtual methods are the points where a derived prompt changes the bits, the text or the empty
// reply.
class KedvoUiPrAngle : public KedvoUiPrBase {
public:
    enum AngleType { kAny = 0, kNoZero = 1, kRange = 2 };

    explicit KedvoUiPrAngle(const char* message);
    KedvoUiPrAngle(const char* message, const PxGePoint3d& basePoint);

    PromptResult execute() override;

    // execute changes this only when it returns kOk; after a cancel it is still the earlier value
    // or the one given to setValue.
    double value() const { return m_value; }
    void setValue(double value) { m_value = value; }
    void setAllowNone(bool allowNone) { m_allowNone = allowNone; }
    // kRange needs setRange as well: with the initial bounds of 0 and 0, only an answer of 0 is
    // accepted.
    void setAngleType(int angleType) { m_angleType = angleType; }
    void setRange(double minimum, double maximum);
    void setBasePoint(const PxGePoint3d& basePoint);
    void setUseBasePoint(bool useBasePoint) { m_useBasePoint = useBasePoint; }
    void setUnit(int unit) { m_unit = unit; }
    void setPrecision(int precision) { m_precision = precision; }

protected:
    virtual int initGetBits() const;
    virtual CString promptText() const { return plainPrompt(); }
    // False means there is no default, and execute then turns an empty reply into kCancel.
    virtual bool takeDefault() { return false; }
    CString angleText(double angle) const;

    bool m_allowNone = false;
    double m_value = 0;
    double m_min = 0;
    double m_max = 0;
    int m_angleType = kAny;
    PxGePoint3d m_basePoint;
    bool m_useBasePoint = false;
    int m_unit = -1;
    int m_precision = -1;
};

// An angle with a default that RETURN takes.
class KedvoUiPrAngleDef : public KedvoUiPrAngle {
public:
    KedvoUiPrAngleDef(const char* message, double defaultValue);
    KedvoUiPrAngleDef(const char* message, const PxGePoint3d& basePoint, double defaultValue);

protected:
    int initGetBits() const override;
    // The text is built when the question is asked, so a unit or precision set after construction
    // still shows in it.
    CString promptText() const override { return defaultPrompt(angleText(m_defaultValue)); }
    bool takeDefault() override;

    double m_defaultValue;
};
