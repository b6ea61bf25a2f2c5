// Asks for a distance, optionally restricted in sign or to a range.
#pragma once

#include "util/KedvoUiPrBase.h"

// Set the options before execute and read value() after kOk. The constructors take the type
// because it decides which check applies: the sign types through control bits, kRange through the
// bounds.
class KedvoUiPrDist : public KedvoUiPrBase {
public:
    // The values 1 to 3 must stay in step with the cases of signBits, which receives this number
    // directly.
    enum DistType { kAny = 0, kNoNeg = 1, kNoZero = 2, kNoNegNoZero = 3, kRange = 4 };

    KedvoUiPrDist(const char* message, int distType);
    KedvoUiPrDist(const char* message, int distType, const PxGePoint3d& basePoint);

    PromptResult execute() override;

    // Left unchanged when execute returns kCancel.
    double value() const { return m_value; }
    void setValue(double value) { m_value = value; }
    void setAllowNone(bool allowNone) { m_allowNone = allowNone; }
    void setDistType(int distType) { m_distType = distType; }
    void setRange(double minimum, double maximum);
    // Does not switch the base point on; only the constructor that takes a point or
    // setUseBasePoint does that.
    void setBasePoint(const PxGePoint3d& basePoint) { m_basePoint = basePoint; }
    void setUseBasePoint(bool useBasePoint) { m_useBasePoint = useBasePoint; }
    void setUnit(int unit) { m_unit = unit; }
    void setPrecision(int precision) { m_precision = precision; }

protected:
    virtual int initGetBits() const;
    virtual CString promptText() const { return plainPrompt(); }
    virtual bool takeDefault() { return false; }
    CString distanceText(double distance) const;

    bool m_allowNone = false;
    double m_value = 0;
    // Read only for kRange. Until setRange is called both bounds are 0, so that type would accept
    // nothing but 0.
    double m_min = 0;
    double m_max = 0;
    int m_distType;
    PxGePoint3d m_basePoint;
    bool m_useBasePoint = false;
    int m_unit = -1;
    int m_precision = -1;
};

// A distance with a default that RETURN takes.
class KedvoUiPrDistDef : public KedvoUiPrDist {
public:
    KedvoUiPrDistDef(const char* message, int distType, double defaultValue);
    KedvoUiPrDistDef(const char* message, int distType, const PxGePoint3d& basePoint,
                     double defaultValue);

protected:
    // Without kInitNoNull an empty reply can reach takeDefault, so m_allowNone has no effect in
    // this class.
    int initGetBits() const override { return signBits(m_distType); }
    // Formatted at each question, with the unit and precision then in force.
    CString promptText() const override { return defaultPrompt(distanceText(m_defaultValue)); }
    bool takeDefault() override;

    double m_defaultValue;
};
