// The host's selection-set functions behind one method per way of selecting, with flags
// that become the host's selection mode string.
#pragma once

#include "CString.h"
#include "PxDbObjectId.h"
#include "PxEdSelectionSet.h"
#include "PxGePoint3d.h"

struct PxResBuf;

class KedvoSelSet {
public:
    enum SelSetStatus { kSelected = 0, kNone = 1, kCanceled = 2, kRejected = 3 };

    KedvoSelSet() = default;
    virtual ~KedvoSelSet();
    // A copy would carry the same m_ssName as its source, leaving two objects answerable for one
    // set, so copying and assignment are ruled out at compile time.
    KedvoSelSet(const KedvoSelSet&) = delete;
    KedvoSelSet& operator=(const KedvoSelSet&) = delete;

    SelSetStatus userSelect(const PxResBuf* filter = nullptr);
    // The two prompts come as a pair. A call with one string alone fits neither overload, because
    // a char pointer does not convert to const PxResBuf*, and it does not compile.
    SelSetStatus userSelect(const char* selectPrompt, const char* removePrompt,
                            const PxResBuf* filter = nullptr);
    SelSetStatus impliedSelect(const PxResBuf* filter = nullptr);
    SelSetStatus crossingSelect(const PxGePoint3d& pt1, const PxGePoint3d& pt2,
                                const PxResBuf* filter = nullptr);
    SelSetStatus crossingPolygonSelect(const PxGePoint3dArray& points,
                                       const PxResBuf* filter = nullptr);
    SelSetStatus fenceSelect(const PxGePoint3dArray& points, const PxResBuf* filter = nullptr);
    // Takes no filter, unlike the other select methods, so a caller that wants certain entities
    // must check the result itself.
    SelSetStatus lastSelect();
    SelSetStatus pointSelect(const PxGePoint3d& point, const PxResBuf* filter = nullptr);
    SelSetStatus previousSelect(const PxResBuf* filter = nullptr);
    SelSetStatus windowSelect(const PxGePoint3d& pt1, const PxGePoint3d& pt2,
                              const PxResBuf* filter = nullptr);
    SelSetStatus windowPolygonSelect(const PxGePoint3dArray& points,
                                     const PxResBuf* filter = nullptr);
    SelSetStatus filterOnlySelect(const PxResBuf* filter = nullptr);
    SelSetStatus allSelect(const PxResBuf* filter = nullptr);
    SelSetStatus boxSelect(const PxGePoint3d& pt1, const PxGePoint3d& pt2,
                           const PxResBuf* filter = nullptr);
    SelSetStatus clear();
    // Appends the ids of the set's entities.
    void asArray(PxArray<PxDbObjectId>& ids) const;

    // Reads kCanceled on a new object because m_lastStatus starts there, so that value alone does
    // not prove that a user canceled.
    SelSetStatus lastStatus() const { return m_lastStatus; }
    // The pointer refers to the text inside m_modeString; copy it if it must outlive this object
    // or a later change of the mode string.
    const char* modeString() const { return m_modeString; }

    void setAllowDuplicates(bool value) { m_allowDuplicates = value; }
    void setAllowEverythingInAperture(bool value) { m_allowEverythingInAperture = value; }
    void setAllowSingleOnly(bool singleOnly, bool singleModeL = true);
    void setFilterLockedLayers(bool value) { m_filterLockedLayers = value; }
    void setRejectNonCurrentSpace(bool value) { m_rejectNonCurrentSpace = value; }
    void setRejectPaperSpaceViewport(bool value) { m_rejectPaperSpaceViewport = value; }
    // The text goes into a CString, so the caller's buffer may be released after the call.
    void setKeywordList(const char* keywords) { m_keywordList = keywords; }
    // Only the function pointer is kept, and nullptr takes the callback away again.
    void setKeywordCallback(PxEdSSCallback callback) { m_keywordCallback = callback; }
    void setOtherCallback(PxEdSSCallback callback) { m_otherCallback = callback; }

private:
    void freeSet();
    void buildModeString(bool withPrompts);
    SelSetStatus takeResult(int reply);
    SelSetStatus select(const char* mode, const void* pt1, const void* pt2, const PxResBuf* filter);
    SelSetStatus selectThrough(const char* mode, const PxGePoint3dArray& points,
                               const PxResBuf* filter);
    // A selection of the mode between two corners (window or crossing).
    SelSetStatus selectBetween(const char* mode, const PxGePoint3d& pt1, const PxGePoint3d& pt2,
                               const PxResBuf* filter);
    SelSetStatus runUserSelect(const void* prompts, const PxResBuf* filter);

    PxName m_ssName = {0, 0};
    SelSetStatus m_lastStatus = kCanceled;
    bool m_allowDuplicates = false;
    bool m_allowEverythingInAperture = false;
    bool m_allowSingleOnly = false;
    bool m_singleModeL = true;
    bool m_filterLockedLayers = false;
    bool m_rejectNonCurrentSpace = false;
    bool m_rejectPaperSpaceViewport = false;
    CString m_modeString;
    CString m_keywordList;
    PxEdSSCallback m_keywordCallback = nullptr;
    PxEdSSCallback m_otherCallback = nullptr;
};
