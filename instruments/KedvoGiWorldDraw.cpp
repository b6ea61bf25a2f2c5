/*
 * Answers an entity's drawing queries from stored settings and owned helper objects, announcing
 * each query before it returns. It also holds the two static printers through which the traits and
 * geometry recorders send their lines, so the line layout is decided here. The overridden queries
 * go through the private one-argument printCall, which tests this class's own flag; the static
 * printCall prints unconditionally and leaves that test to its callers.
 */
#include "instruments/KedvoGiWorldDraw.h"

#include "CString.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "instruments/KedvoGiContext.h"
#include "instruments/KedvoGiSubEntityTraits.h"
#include "instruments/KedvoGiWorldGeometry.h"
#include "util/KedvoText.h"

#include <iterator>

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoGiWorldDraw, PxGiWorldDraw)

namespace {

constexpr const char* kGroup = "WorldDraw";

// By deviation type value.
constexpr const char* kDeviationTypeTexts[] = {
    "kPxGiMaxDevForCircle",  "kPxGiMaxDevForCurve", "kPxGiMaxDevForBoundary",
    "kPxGiMaxDevForIsoline", "kPxGiMaxDevForFacet",
};

const char* deviationTypeText(int type) {
    // Five texts give valid indexes 0 to 4, so -1 and 5 both yield UNKNOWN. The size is cast to
    // int to keep the comparison signed.
    if (type < 0 || type >= static_cast<int>(std::size(kDeviationTypeTexts)))
        return "UNKNOWN";
    return kDeviationTypeTexts[type];
}

} // namespace

KedvoGiWorldDraw::KedvoGiWorldDraw()
    : m_geometry(std::make_unique<KedvoGiWorldGeometry>()),
      m_traits(std::make_unique<KedvoGiSubEntityTraits>()),
      m_context(std::make_unique<KedvoGiContext>()) {}

KedvoGiWorldDraw::~KedvoGiWorldDraw() = default;

void KedvoGiWorldDraw::printCall(const char* group, const char* text) {
    // The newline comes first, so each call starts a fresh line and leaves it open. WorldDraw, 9
    // characters, gets 6 spaces; a group longer than 15 is not cut.
    pxutPrintf("\n%-15s : %s ", group, text);
}

void KedvoGiWorldDraw::printParameter(const char* label, const char* value) {
    if (showParameterValues)
        pxutPrintf("\n  %-13s : %s ", label, value);
}

void KedvoGiWorldDraw::printCall(const char* text) const {
    // Two arguments select the static overload, so this is not recursion.
    if (showWorldDrawCalls)
        printCall(kGroup, text);
}

PxGiRegenType KedvoGiWorldDraw::regenType() const {
    printCall("--> regenType()");
    return m_regenType;
}

bool KedvoGiWorldDraw::regenAbort() const {
    printCall("--> regenAbort()");
    return false;
}

PxGiSubEntityTraits& KedvoGiWorldDraw::subEntityTraits() const {
    printCall("--> subEntityTraits()");
    // The reference is modifiable even from this const method, because constness of a unique_ptr
    // does not reach the object it owns.
    return *m_traits;
}

PxGiGeometry* KedvoGiWorldDraw::rawGeometry() const {
    printCall("--> rawGeometry()");
    // Ownership stays here: the pointer is valid only as long as this world draw exists, and the
    // caller must not delete it.
    return m_geometry.get();
}

bool KedvoGiWorldDraw::isDragging() const {
    printCall("--> isDragging()");
    return m_isDragging;
}

double KedvoGiWorldDraw::deviation(PxGiDeviationType deviationType,
                                   const PxGePoint3d& samplePoint) const {
    printCall("--> deviation(devType, samplePt)");
    // Tested here as well as in printParameter, so that the point is not formatted when nothing
    // would be printed.
    if (showParameterValues) {
        CString text;
        printParameter("DEV TYPE", deviationTypeText(deviationType));
        printParameter("SAMPLE PT", KedvoText::point3dText(samplePoint, text));
    }
    return m_deviation;
}

std::uint32_t KedvoGiWorldDraw::numberOfIsolines() const {
    printCall("--> numberOfIsolines()");
    return static_cast<std::uint32_t>(m_numIsolines);
}

PxGiContext* KedvoGiWorldDraw::context() {
    printCall("--> context()");
    return m_context.get();
}

PxGiWorldGeometry& KedvoGiWorldDraw::geometry() const {
    printCall("--> geometry()");
    return *m_geometry;
}
