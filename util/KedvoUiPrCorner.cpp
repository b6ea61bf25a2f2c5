#include "util/KedvoUiPrCorner.h"

#include "PxEdInput.h"

KedvoUiPrCorner::KedvoUiPrCorner(const char* message, const PxGePoint3d& basePoint)
    : KedvoUiPrBase(message, nullptr), m_basePoint(basePoint) {}

KedvoUiPrBase::PromptResult KedvoUiPrCorner::execute() {
    int bits = PxEd::kInitNoNull | (m_noLimitsCheck ? PxEd::kInitNoLimits : 0) |
               (m_useDashedLine ? PxEd::kInitDashed : 0);
    PxPoint basePoint;
    PxPoint answer = {0, 0, 0};
    kedvoToInputPoint(m_basePoint, basePoint);
    auto ask = [&] { return pxedGetCorner(basePoint, plainPrompt(), answer); };
    auto accept = [&] {
        m_value = kedvoFromInputPoint(answer);
        return true;
    };
    return runRequest(
        bits, ask, accept, [] { return false; }, false);
}
