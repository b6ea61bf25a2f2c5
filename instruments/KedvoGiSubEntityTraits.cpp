/*
 * Turns each trait an entity sets into a stored value and a line of text. A setter first updates
 * its field, then formats a message, then passes it to the private printCall, which alone decides
 * whether it is shown. Hiding the lines therefore does not change what the getters answer later.
 */
#include "instruments/KedvoGiSubEntityTraits.h"

#include "PxRxClass.h"
#include "instruments/KedvoGiWorldDraw.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

#include <cinttypes>

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoGiSubEntityTraits, PxGiSubEntityTraits)

namespace {

const char* fillTypeText(int fillType) {
    switch (fillType) {
    case kPxGiFillAlways:
        return "kPxGiFillAlways";
    case kPxGiFillNever:
        return "kPxGiFillNever";
    // Covers a value outside the two known ones, so the result is a printable string for any
    // input.
    default:
        return "UNKNOWN";
    }
}

// The record's name; empty when the lookup fails (the lookup reports why).
CString recordName(const PxDbObjectId& id) {
    CString name;
    KedvoTools::symbolName(id, name);
    return name;
}

} // namespace

KedvoGiSubEntityTraits::~KedvoGiSubEntityTraits() = default;

void KedvoGiSubEntityTraits::printCall(const CString& message) {
    // The flag is static and public on the world draw, so switching it affects every traits object
    // at once.
    if (KedvoGiWorldDraw::showSubEntityTraitsCalls)
        KedvoGiWorldDraw::printCall("SubEntTraits", message);
}

void KedvoGiSubEntityTraits::setColor(std::uint16_t colorIndex) {
    m_colorIndex = colorIndex;
    CString message;
    message.Format("--> setColor() = %d", static_cast<int>(colorIndex));
    printCall(message);
}

void KedvoGiSubEntityTraits::setTrueColor(const PxCmEntityColor& color) {
    m_trueColor = color;
    printCall("--> setTrueColor");
}

void KedvoGiSubEntityTraits::setLayer(const PxDbObjectId& layerId) {
    m_layerId = layerId;
    CString message;
    // The cast is needed because a CString object must not go through a variadic argument list.
    // The temporary from recordName lives until the end of this statement, so the pointer stays
    // valid while Format reads it. The lookup runs even while trait lines are hidden.
    message.Format("--> setLayer() = %s", static_cast<const char*>(recordName(layerId)));
    printCall(message);
}

void KedvoGiSubEntityTraits::setLineType(const PxDbObjectId& linetypeId) {
    m_linetypeId = linetypeId;
    CString message;
    message.Format("--> setLineType() = %s", static_cast<const char*>(recordName(linetypeId)));
    printCall(message);
}

// The marker is printed but not kept; there is no field or getter for it.
void KedvoGiSubEntityTraits::setSelectionMarker(std::intptr_t marker) {
    CString message;
    // PRIdPTR expands to the right conversion for a pointer-sized integer on both 32-bit and
    // 64-bit builds.
    message.Format("--> setSelectionMarker() = %" PRIdPTR, marker);
    printCall(message);
}

void KedvoGiSubEntityTraits::setFillType(PxGiFillType fillType) {
    m_fillType = fillType;
    CString message;
    message.Format("--> setFillType() = %s", fillTypeText(fillType));
    printCall(message);
}

void KedvoGiSubEntityTraits::setLineWeight(PxDb::LineWeight lineWeight) {
    m_lineWeight = lineWeight;
    CString text;
    CString message;
    // The helper receives text as its buffer, so text is a local that outlives the Format call.
    message.Format("--> setLineWeight() = %s", KedvoText::lineWeightText(lineWeight, text));
    printCall(message);
}

void KedvoGiSubEntityTraits::setLineTypeScale(double linetypeScale) {
    m_linetypeScale = linetypeScale;
    CString text;
    CString message;
    message.Format("--> setLineTypeScale() = %s", KedvoText::distanceText(linetypeScale, text));
    printCall(message);
}

void KedvoGiSubEntityTraits::setThickness(double thickness) {
    m_thickness = thickness;
    CString text;
    CString message;
    message.Format("--> setThickness() = %s", KedvoText::distanceText(thickness, text));
    printCall(message);
}
