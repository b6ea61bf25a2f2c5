#include "util/KedvoUiPrDist.h"

#include "PxEdInput.h"
#include "PxUnits.h"
#include "PxUtPrintf.h"

KedvoUiPrDist::KedvoUiPrDist(const char* message, int distType)
    : KedvoUiPrBase(message, nullptr), m_distType(distType) {}

KedvoUiPrDist::KedvoUiPrDist(const char* message, int distType, const PxGePoint3d& basePoint)
    : KedvoUiPrBase(message, nullptr), m_distType(distType), m_basePoint(basePoint),
      m_useBasePoint(true) {}

void KedvoUiPrDist::setRange(double minimum, double maximum) {
    m_min = minimum;
    m_max = maximum;
}

int KedvoUiPrDist::initGetBits() const {
    return (m_allowNone ? 0 : PxEd::kInitNoNull) | signBits(m_distType);
}

// Used for the range message and the default shown in the prompt, so both follow the same unit and
// precision.
CString KedvoUiPrDist::distanceText(double distance) const {
    char text[512];
    pxdbRToS(distance, m_unit, m_precision, text, sizeof text);
    return text;
}

KedvoUiPrBase::PromptResult KedvoUiPrDist::execute() {
    double answer = 0;
    PxPoint basePoint;
    kedvoToInputPoint(m_basePoint, basePoint);
    auto ask = [&] {
        return pxedGetDist(m_useBasePoint ? basePoint : nullptr, promptText(), &answer);
    };
    auto accept = [&] {
        if (m_distType == kRange && (answer < m_min || answer > m_max)) {
            pxutPrintf("\nValue must be in range %s to %s.", distanceText(m_min).GetString(),
                       distanceText(m_max).GetString());
            return false;
        }
        m_value = answer;
        return true;
    };
    return runRequest(
        initGetBits(), ask, accept, [this] { return takeDefault(); }, false);
}

KedvoUiPrDistDef::KedvoUiPrDistDef(const char* message, int distType, double defaultValue)
    : KedvoUiPrDist(message, distType), m_defaultValue(defaultValue) {}

KedvoUiPrDistDef::KedvoUiPrDistDef(const char* message, int distType, const PxGePoint3d& basePoint,
                                   double defaultValue)
    : KedvoUiPrDist(message, distType, basePoint), m_defaultValue(defaultValue) {}

// Stores the default without the range or sign checks that a typed distance goes through, so the
// caller must supply a fitting one.
bool KedvoUiPrDistDef::takeDefault() {
    m_value = m_defaultValue;
    return true;
}
