/*
 * Asks for a point, optionally from a base point, by handing runRequest the input bits and
 * callbacks that ask for the answer and store it.
 */
#include "util/KedvoUiPrPoint.h"

#include "PxEdInput.h"

KedvoUiPrPoint::KedvoUiPrPoint(const char* message) : KedvoUiPrBase(message, nullptr) {}

KedvoUiPrPoint::KedvoUiPrPoint(const char* message, const PxGePoint3d& basePoint)
    : KedvoUiPrBase(message, nullptr), m_basePoint(basePoint), m_useBasePoint(true) {}

KedvoUiPrBase::PromptResult KedvoUiPrPoint::execute() {
    int bits = (m_allowNone ? 0 : PxEd::kInitNoNull) | (m_noLimitsCheck ? PxEd::kInitNoLimits : 0) |
               (m_useDashedLine ? PxEd::kInitDashed : 0);
    PxPoint basePoint;
    PxPoint answer = {0, 0, 0};
    kedvoToInputPoint(m_basePoint, basePoint);
    auto ask = [&] {
        // The base point is converted either way, but the call gets null unless m_useBasePoint is
        // set. The answer lands in the captured local, which accept then converts into m_value.
        return pxedGetPoint(m_useBasePoint ? basePoint : nullptr, plainPrompt(), answer);
    };
    auto accept = [&] {
        m_value = kedvoFromInputPoint(answer);
        return true;
    };
    return runRequest(
        bits, ask, accept, [] { return false; }, true);
}
