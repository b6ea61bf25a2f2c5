/*
 * Asks for curves, parameters, points and distances, prints results in aligned columns, and adds
 * the resulting geometry to the current space. The ask functions return false on a cancel and hand
 * their values back through reference arguments. Parameters can be entered and are printed as
 * plain numbers or as angles. Pointer arrays of new curves end in one of two ways: added to the
 * drawing by appendNewCurves or appendSegments, or deleted by deleteCurves; each leaves the array
 * empty.
 */
#include "testcommands/KedvoCurveTestTools.h"

#include "CString.h"
#include "PxDbMain.h"
#include "PxDbRay.h"
#include "PxUtPrintf.h"
#include "util/KedvoPromptTools.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrAngle.h"
#include "util/KedvoUiPrDist.h"
#include "util/KedvoUiPrEntity.h"
#include "util/KedvoUiPrPoint.h"

namespace KedvoCurveTest {

namespace {

// The only promptYesNo result that counts as an answer; askParam and askParams give up on any
// other.
constexpr int kAnswered = 3;
constexpr int kStartColor = 1;
constexpr int kEndColor = 2;
constexpr int kClosedColor = 3;
constexpr int kNewCurveColor = 1;

// A prompt of the class that tells an empty reply (allowed with allowNone) from a cancel; the
// prompt classes report both as a cancel.
template <typename Prompt> class ListPrompt : public Prompt {
public:
    using Prompt::Prompt;
    bool emptyReply() const { return m_emptyReply; }

protected:
    // Notes the empty reply and still returns false, so the prompt goes on to report a cancel,
    // which runNumberPrompt then tells apart by the flag.
    bool takeDefault() override {
        m_emptyReply = true;
        return false;
    }

private:
    bool m_emptyReply = false;
};

template <typename Prompt>
KedvoUiPrBase::PromptResult runNumberPrompt(Prompt& prompt, bool allowNone, double& value) {
    prompt.setAllowNone(allowNone);
    KedvoUiPrBase::PromptResult result = prompt.execute();
    // The value is written whatever the result, so callers may rely on it only after kOk.
    value = prompt.value();
    if (result == KedvoUiPrBase::kCancel && allowNone && prompt.emptyReply())
        return KedvoUiPrBase::kNone;
    return result;
}

// One number, as an angle or as a distance; kOk, kNone (only with allowNone) or kCancel.
KedvoUiPrBase::PromptResult askNumber(const char* message, bool asAngle, bool allowNone,
                                      double& value) {
    // A new prompt is built for each question, so an empty reply noted earlier cannot affect this
    // one.
    if (asAngle) {
        ListPrompt<KedvoUiPrAngle> prompt(message);
        return runNumberPrompt(prompt, allowNone, value);
    }
    ListPrompt<KedvoUiPrDist> prompt(message, KedvoUiPrDist::kAny);
    return runNumberPrompt(prompt, allowNone, value);
}

} // namespace

// Returns the curve open for read, and the caller has to close it. Null stands for an empty reply,
// a cancel or a curve that could not be opened.
PxDbCurve* pickCurve() {
    KedvoUiPrEntity prompt("Select PxDbCurve", nullptr);
    prompt.addAllowedClass(PxDbCurve::desc());
    prompt.setAllowNone(true);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return nullptr;
    PxDbCurve* curve = nullptr;
    if (pxdbOpenObject(curve, prompt.objectId(), PxDb::kForRead) != Vstl::eOk)
        return nullptr;
    return curve;
}

void printParamInterval(const PxDbCurve* curve) {
    double start = 0;
    double end = 0;
    if (curve->getStartParam(start) != Vstl::eOk || curve->getEndParam(end) != Vstl::eOk) {
        pxutPrintf("\nParam Interval: UNSPECIFIED");
        return;
    }
    // Two buffers are needed because both texts are read by the same print call.
    CString from;
    CString to;
    pxutPrintf("\nParam Interval: (%s --> %s) (DOUBLE)", KedvoText::distanceText(start, from),
               KedvoText::distanceText(end, to));
    pxutPrintf("\nParam Interval: (%s --> %s) (ANGLE)", KedvoText::angleText(start, from),
               KedvoText::angleText(end, to));
}

bool askParam(double& param) {
    bool asAngle = true;
    if (KedvoTools::promptYesNo("Input param as angle ", true, asAngle) != kAnswered)
        return false;
    return askNumber("Param of curve", asAngle, false, param) == KedvoUiPrBase::kOk;
}

// An empty reply ends the list with true, even when nothing was entered. A cancel returns false
// but leaves the parameters added so far in the array, which is not cleared at the start either.
bool askParams(PxGeDoubleArray& params) {
    bool asAngle = true;
    if (KedvoTools::promptYesNo("Input params as angles ", true, asAngle) != kAnswered)
        return false;
    for (;;) {
        double param = 0;
        KedvoUiPrBase::PromptResult result = askNumber("Params of curve", asAngle, true, param);
        if (result == KedvoUiPrBase::kNone)
            return true;
        if (result != KedvoUiPrBase::kOk)
            return false;
        params.append(param);
    }
}

bool askPoint(KedvoUiPrPoint& prompt, PxGePoint3d& point) {
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    // The prompt works in user coordinates while curves are stored in world coordinates. On a
    // cancel the point is left untouched.
    KedvoTools::ucsToWcsPoint(point, prompt.value());
    return true;
}

// One prompt serves all points, each converted to world coordinates before it is added. As in
// askParams, a cancel leaves the earlier points in the array.
bool askPoints(PxGePoint3dArray& points) {
    KedvoUiPrPoint prompt("Point on curve");
    prompt.setAllowNone(true);
    for (;;) {
        KedvoUiPrBase::PromptResult result = prompt.execute();
        if (result == KedvoUiPrBase::kNone)
            return true;
        if (result != KedvoUiPrBase::kOk)
            return false;
        PxGePoint3d point;
        KedvoTools::ucsToWcsPoint(point, prompt.value());
        points.append(point);
    }
}

bool askDist(const char* message, double& dist) {
    KedvoUiPrDist prompt(message, KedvoUiPrDist::kAny);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    dist = prompt.value();
    return true;
}

void printResult(const char* label, const char* value) {
    // Labels are padded to 20 characters so that the colons line up; a longer one is printed in
    // full and pushes its colon to the right.
    pxutPrintf("\n%-20s : %s", label, value);
}

void printPointResult(const char* label, const PxGePoint3d& point) {
    CString text;
    printResult(label, KedvoText::point3dText(point, text));
}

// Both buffers are used twice, which works because each line is printed before the next text is
// formed.
void printParamResults(const char* label, double param) {
    CString text;
    CString labelText;
    labelText.Format("%s (DOUBLE)", label);
    printResult(labelText, KedvoText::distanceText(param, text));
    labelText.Format("%s (ANGLE)", label);
    printResult(labelText, KedvoText::angleText(param, text));
}

void printVectorResult(const char* label, Vstl::ErrorStatus status, const PxGeVector3d& vector) {
    CString text;
    // The vector is used only when the status is eOk; otherwise the error text takes its place.
    printResult(label, status == Vstl::eOk ? KedvoText::point3dText(vector, text)
                                           : vstlErrorStatusText(status));
}

const char* planarityText(int planarity) {
    static const char* const kTexts[] = {"Non Planar", "Planar", "Linear"};
    // Only 0 to 2 are valid indexes into the table; -1 or 3, for instance, gives the unknown text.
    if (planarity < 0 || planarity > 2)
        return "*UNKNOWN*";
    return kTexts[planarity];
}

void markDirection(const PxGePoint3d& point, const PxGeVector3d& vector, int colorIndex) {
    // A vector without length has no direction to normalise, so it is reported with its colour and
    // no ray is drawn.
    if (vector.isZeroLength()) {
        pxutPrintf("\nSkipping zero length vector (color = %d)", colorIndex);
        return;
    }
    auto* ray = new PxDbRay();
    ray->setBasePoint(point);
    // The length is dropped: (3, 4, 0) becomes (0.6, 0.8, 0), so the ray shows direction only.
    ray->setUnitDir(vector.normal());
    ray->setColorIndex(static_cast<std::uint16_t>(colorIndex), true);
    KedvoTools::addToCurrentSpaceAndClose(ray);
}

PxArray<PointMarker> endPointMarkers(bool hasStart, const PxGePoint3d& start, bool hasEnd,
                                     const PxGePoint3d& end) {
    PxArray<PointMarker> markers;
    // A closed curve starts and ends at one point, so a single marker with its own colour replaces
    // two on top of each other. With only one point known, just that one is marked.
    if (hasStart && hasEnd && start.isEqualTo(end)) {
        markers.append({start, kClosedColor});
        return markers;
    }
    if (hasStart)
        markers.append({start, kStartColor});
    if (hasEnd)
        markers.append({end, kEndColor});
    return markers;
}

void appendNewCurve(PxDbEntity* curve) {
    curve->setColorIndex(kNewCurveColor, true);
    KedvoTools::addToCurrentSpaceAndClose(curve);
}

void appendNewCurves(PxDbVoidPtrArray& curves) {
    for (void* entry : curves) {
        if (entry != nullptr)
            appendNewCurve(static_cast<PxDbEntity*>(entry));
    }
    // The entities have been handed over, so the array drops its pointers. A later deleteCurves on
    // it then finds nothing to delete.
    curves.setLogicalLength(0);
}

void appendSegments(PxDbVoidPtrArray& segments) {
    int colorIndex = 1;
    for (void* entry : segments) {
        if (entry == nullptr)
            continue;
        auto* segment = static_cast<PxDbEntity*>(entry);
        // The colour advances only for real segments: an array of a segment, a null and another
        // segment gets colours 1 and 2.
        segment->setColorIndex(static_cast<std::uint16_t>(colorIndex++), true);
        KedvoTools::addToCurrentSpaceAndClose(segment);
    }
    segments.setLogicalLength(0);
}

// For curves that were not added to a drawing and still belong to the caller. Null entries do no
// harm to delete, and emptying the array prevents a second deletion.
void deleteCurves(PxDbVoidPtrArray& curves) {
    for (void* entry : curves)
        delete static_cast<PxDbEntity*>(entry);
    curves.setLogicalLength(0);
}

} // namespace KedvoCurveTest
