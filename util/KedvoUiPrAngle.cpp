#include "util/KedvoUiPrAngle.h"

#include "PxEdInput.h"
#include "PxUnits.h"
#include "PxUtPrintf.h"

KedvoUiPrAngle::KedvoUiPrAngle(const char* message) : KedvoUiPrBase(message, nullptr) {}

KedvoUiPrAngle::KedvoUiPrAngle(const char* message, const PxGePoint3d& basePoint)
    : KedvoUiPrBase(message, nullptr), m_basePoint(basePoint), m_useBasePoint(true) {}

void KedvoUiPrAngle::setRange(double minimum, double maximum) {
    m_min = minimum;
    m_max = maximum;
}

// Stores the point only. A prompt built without a base point uses it after setUseBasePoint(true).
void KedvoUiPrAngle::setBasePoint(const PxGePoint3d& basePoint) {
    m_basePoint = basePoint;
}

// kRange adds no bit here; the range is tested in execute once an answer is in.
int KedvoUiPrAngle::initGetBits() const {
    return (m_allowNone ? 0 : PxEd::kInitNoNull) | (m_angleType == kNoZero ? PxEd::kInitNoZero : 0);
}

CString KedvoUiPrAngle::angleText(double angle) const {
    char text[512];
    pxdbAngToS(angle, m_unit, m_precision, text, sizeof text);
    return text;
}

KedvoUiPrBase::PromptResult KedvoUiPrAngle::execute() {
    double answer = 0;
    PxPoint basePoint;
    kedvoToInputPoint(m_basePoint, basePoint);
    auto ask = [&] {
        return pxedGetOrient(m_useBasePoint ? basePoint : nullptr, promptText(), &answer);
    };
    auto accept = [&] {
        if (m_angleType == kRange && (answer < m_min || answer > m_max)) {
            pxutPrintf("\nValue must be in range %s to %s.", angleText(m_min).GetString(),
                       angleText(m_max).GetString());
            return false;
        }
        m_value = answer;
        return true;
    };
    return runRequest(
        initGetBits(), ask, accept, [this] { return takeDefault(); }, false);
}

KedvoUiPrAngleDef::KedvoUiPrAngleDef(const char* message, double defaultValue)
    : KedvoUiPrAngle(message), m_defaultValue(defaultValue) {}

KedvoUiPrAngleDef::KedvoUiPrAngleDef(const char* message, const PxGePoint3d& basePoint,
                                     double defaultValue)
    : KedvoUiPrAngle(message, basePoint), m_defaultValue(defaultValue) {}

// Leaves out kInitNoNull whatever m_allowNone says, since an empty reply must come through to
// select the default.
int KedvoUiPrAngleDef::initGetBits() const {
    return m_angleType == kNoZero ? PxEd::kInitNoZero : 0;
}

// The default does not pass through accept, so it is not checked against the range.
bool KedvoUiPrAngleDef::takeDefault() {
    m_value = m_defaultValue;
    return true;
}
