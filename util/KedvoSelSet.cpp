#include "util/KedvoSelSet.h"

#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "util/KedvoRbTools.h"
#include "util/KedvoTools.h"

namespace {

bool hasSet(const PxName name) {
    return name[0] != 0 || name[1] != 0;
}

void toInputPoint(const PxGePoint3d& point, PxPoint out) {
    out[0] = point.x;
    out[1] = point.y;
    out[2] = point.z;
}

} // namespace

KedvoSelSet::~KedvoSelSet() {
    freeSet();
}

void KedvoSelSet::freeSet() {
    if (hasSet(m_ssName))
        pxedSSFree(m_ssName);
    // Zeroing the name makes a repeated call do nothing, so the set is not freed twice.
    m_ssName[0] = 0;
    m_ssName[1] = 0;
}

// singleModeL has an effect only together with singleOnly, because buildModeString tests it inside
// that branch.
void KedvoSelSet::setAllowSingleOnly(bool singleOnly, bool singleModeL) {
    m_allowSingleOnly = singleOnly;
    m_singleModeL = singleModeL;
}

// The string is rebuilt from scratch, so option changes take effect at the next selection. With no
// options it is "_"; single selection with singleModeL and prompts gives "_+L+.:S:$". Only
// userSelect and pointSelect use it; the other selections pass a fixed mode, and these options do
// not reach them.
void KedvoSelSet::buildModeString(bool withPrompts) {
    m_modeString = "_";
    if (m_allowSingleOnly) {
        if (m_singleModeL)
            m_modeString += "+L";
        m_modeString += "+.:S";
    }
    // withPrompts must match what is passed on: only the userSelect overload that supplies a
    // prompt array sets it.
    if (withPrompts)
        m_modeString += ":$";
    if (m_allowDuplicates)
        m_modeString += ":D";
    if (m_allowEverythingInAperture)
        m_modeString += ":E";
    if (m_filterLockedLayers)
        m_modeString += ":L";
    if (m_rejectNonCurrentSpace)
        m_modeString += ":C";
    if (m_rejectPaperSpaceViewport)
        m_modeString += ":P";
    if (m_keywordCallback != nullptr)
        m_modeString += ":K";
    if (m_otherCallback != nullptr)
        m_modeString += ":?";
}

KedvoSelSet::SelSetStatus KedvoSelSet::takeResult(int reply) {
    switch (reply) {
    case PxEd::kNormal:
        m_lastStatus = kSelected;
        break;
    case PxEd::kRejected:
        m_lastStatus = kRejected;
        break;
    case PxEd::kCancel:
        m_lastStatus = kCanceled;
        break;
    default:
        // clear leaves an empty set in place of none, but it also sets m_lastStatus, so kNone has
        // to be assigned after it.
        clear();
        m_lastStatus = kNone;
        break;
    }
    return m_lastStatus;
}

KedvoSelSet::SelSetStatus KedvoSelSet::select(const char* mode, const void* pt1, const void* pt2,
                                              const PxResBuf* filter) {
    // pxedSSGet writes the new name over m_ssName, so the old set must be freed first or its name
    // would be lost.
    freeSet();
    return takeResult(pxedSSGet(mode, pt1, pt2, filter, m_ssName));
}

KedvoSelSet::SelSetStatus KedvoSelSet::selectThrough(const char* mode,
                                                     const PxGePoint3dArray& points,
                                                     const PxResBuf* filter) {
    freeSet();
    PxResBuf* chain = KedvoTools::pointArrayToRbChain(points);
    // The chain is null for an empty point array or when memory runs out. No selection is
    // attempted then, and the former set is already gone.
    if (chain == nullptr)
        return m_lastStatus = kCanceled;
    int reply = pxedSSGet(mode, chain, nullptr, filter, m_ssName);
    // The chain is needed only during the call, so it is released before the reply is evaluated.
    pxutRelRb(chain);
    return takeResult(reply);
}

KedvoSelSet::SelSetStatus KedvoSelSet::selectBetween(const char* mode, const PxGePoint3d& pt1,
                                                     const PxGePoint3d& pt2,
                                                     const PxResBuf* filter) {
    PxPoint first;
    PxPoint second;
    toInputPoint(pt1, first);
    toInputPoint(pt2, second);
    return select(mode, first, second, filter);
}

KedvoSelSet::SelSetStatus KedvoSelSet::runUserSelect(const void* prompts, const PxResBuf* filter) {
    freeSet();
    // The callbacks are registered before pxedSSGet runs, because the mode string already
    // announces them with ":K" and ":?".
    if (m_keywordCallback != nullptr)
        pxedSSSetKwordCallbackPtr(m_keywordCallback);
    if (m_otherCallback != nullptr)
        pxedSSSetOtherCallbackPtr(m_otherCallback);
    // The keyword list is passed only along with its callback; without one it is ignored even if
    // it is filled.
    const char* keywords = m_keywordCallback != nullptr ? m_keywordList.GetString() : nullptr;
    return takeResult(pxedSSGet(m_modeString, prompts, keywords, filter, m_ssName));
}

KedvoSelSet::SelSetStatus KedvoSelSet::userSelect(const PxResBuf* filter) {
    buildModeString(false);
    return runUserSelect(nullptr, filter);
}

KedvoSelSet::SelSetStatus KedvoSelSet::userSelect(const char* selectPrompt,
                                                  const char* removePrompt,
                                                  const PxResBuf* filter) {
    buildModeString(true);
    // A null or empty prompt is replaced by a default, so both entries always hold text. The array
    // is local, which suffices because runUserSelect finishes the selection before it returns.
    const char* prompts[2] = {
        selectPrompt == nullptr || *selectPrompt == '\0' ? "\nSelect objects: " : selectPrompt,
        removePrompt == nullptr || *removePrompt == '\0' ? "\nRemove objects: " : removePrompt};
    return runUserSelect(prompts, filter);
}

KedvoSelSet::SelSetStatus KedvoSelSet::impliedSelect(const PxResBuf* filter) {
    return select("_I", nullptr, nullptr, filter);
}

KedvoSelSet::SelSetStatus KedvoSelSet::crossingSelect(const PxGePoint3d& pt1,
                                                      const PxGePoint3d& pt2,
                                                      const PxResBuf* filter) {
    return selectBetween("_C", pt1, pt2, filter);
}

KedvoSelSet::SelSetStatus KedvoSelSet::crossingPolygonSelect(const PxGePoint3dArray& points,
                                                             const PxResBuf* filter) {
    return selectThrough("_CP", points, filter);
}

KedvoSelSet::SelSetStatus KedvoSelSet::fenceSelect(const PxGePoint3dArray& points,
                                                   const PxResBuf* filter) {
    return selectThrough("_F", points, filter);
}

KedvoSelSet::SelSetStatus KedvoSelSet::lastSelect() {
    return select("_L", nullptr, nullptr, nullptr);
}

KedvoSelSet::SelSetStatus KedvoSelSet::pointSelect(const PxGePoint3d& point,
                                                   const PxResBuf* filter) {
    buildModeString(false);
    PxPoint pick;
    toInputPoint(point, pick);
    return select(m_modeString, pick, nullptr, filter);
}

KedvoSelSet::SelSetStatus KedvoSelSet::previousSelect(const PxResBuf* filter) {
    return select("_P", nullptr, nullptr, filter);
}

KedvoSelSet::SelSetStatus KedvoSelSet::windowSelect(const PxGePoint3d& pt1, const PxGePoint3d& pt2,
                                                    const PxResBuf* filter) {
    return selectBetween("_W", pt1, pt2, filter);
}

KedvoSelSet::SelSetStatus KedvoSelSet::windowPolygonSelect(const PxGePoint3dArray& points,
                                                           const PxResBuf* filter) {
    return selectThrough("_WP", points, filter);
}

KedvoSelSet::SelSetStatus KedvoSelSet::filterOnlySelect(const PxResBuf* filter) {
    return select("_X", nullptr, nullptr, filter);
}

KedvoSelSet::SelSetStatus KedvoSelSet::allSelect(const PxResBuf* filter) {
    return select("_A", nullptr, nullptr, filter);
}

KedvoSelSet::SelSetStatus KedvoSelSet::boxSelect(const PxGePoint3d& pt1, const PxGePoint3d& pt2,
                                                 const PxResBuf* filter) {
    PxPoint first;
    PxPoint second;
    toInputPoint(pt1, first);
    toInputPoint(pt2, second);
    return select("_B", first, second, filter);
}

// Replaces the current set with a new empty one, which pxedSSAdd creates when both of its name
// arguments are null. The status is then kSelected although the set has no members.
KedvoSelSet::SelSetStatus KedvoSelSet::clear() {
    freeSet();
    return m_lastStatus =
               pxedSSAdd(nullptr, nullptr, m_ssName) == PxEd::kNormal ? kSelected : kCanceled;
}

void KedvoSelSet::asArray(PxArray<PxDbObjectId>& ids) const {
    long length = 0;
    if (pxedSSLength(m_ssName, &length) != PxEd::kNormal) {
        pxutPrintf("\nInvalid selection set.");
        return;
    }
    for (long i = 0; i < length; ++i) {
        PxName entity = {0, 0};
        pxedSSName(m_ssName, i, entity);
        PxDbObjectId id;
        Vstl::ErrorStatus status = pxdbGetObjectId(id, entity);
        if (status != Vstl::eOk) {
            KedvoTools::printErrorStatus(status);
            continue;
        }
        ids.append(id);
    }
}
