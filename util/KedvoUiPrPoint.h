// Asks for a point, optionally with a rubber band from a base point.
#pragma once

#include "util/KedvoUiPrBase.h"

// The options must be set before execute(), which reads them once at its start; value() then holds
// the last accepted point.
class KedvoUiPrPoint : public KedvoUiPrBase {
public:
    explicit KedvoUiPrPoint(const char* message);
    // Also switches the base point on, which the other constructor leaves off.
    KedvoUiPrPoint(const char* message, const PxGePoint3d& basePoint);

    PromptResult execute() override;

    const PxGePoint3d& value() const { return m_value; }
    // Does not switch the base point on; that takes setUseBasePoint(true).
    void setBasePoint(const PxGePoint3d& basePoint) { m_basePoint = basePoint; }
    void setUseBasePoint(bool useBasePoint) { m_useBasePoint = useBasePoint; }
    void setUseDashedLine(bool useDashedLine) { m_useDashedLine = useDashedLine; }
    void setNoLimitsCheck(bool noLimitsCheck) { m_noLimitsCheck = noLimitsCheck; }
    void setAllowNone(bool allowNone) { m_allowNone = allowNone; }

private:
    PxGePoint3d m_value;
    PxGePoint3d m_basePoint;
    bool m_useBasePoint = false;
    bool m_useDashedLine = false;
    bool m_noLimitsCheck = false;
    // While false, the prompt is started with the bit that refuses an empty reply.
    bool m_allowNone = false;
};
