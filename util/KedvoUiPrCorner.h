// Asks for the opposite corner of a rectangle from a base point.
#pragma once

#include "util/KedvoUiPrBase.h"

// The base point is required at construction and is passed to the input function each time. The
// two flags only add control bits to the next execute, and value() is replaced only when execute
// returns kOk.
class KedvoUiPrCorner : public KedvoUiPrBase {
public:
    KedvoUiPrCorner(const char* message, const PxGePoint3d& basePoint);

    PromptResult execute() override;

    const PxGePoint3d& value() const { return m_value; }
    void setBasePoint(const PxGePoint3d& basePoint) { m_basePoint = basePoint; }
    void setUseDashedLine(bool useDashedLine) { m_useDashedLine = useDashedLine; }
    void setNoLimitsCheck(bool noLimitsCheck) { m_noLimitsCheck = noLimitsCheck; }

private:
    PxGePoint3d m_value;
    PxGePoint3d m_basePoint;
    bool m_useDashedLine = false;
    bool m_noLimitsCheck = false;
};
