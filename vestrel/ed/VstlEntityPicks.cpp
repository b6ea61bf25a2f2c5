// pxedEntSel and pxedNEntSelP: one entity picked by a point.
#include "PxEdSelectionSet.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbBlockReference.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxEdInputContext.h"
#include "PxGeMatrix3d.h"
#include "PxResBuf.h"
#include "ed/VstlCommandLine.h"
#include "ed/VstlCommandProcessor.h"
#include "ed/VstlCurrentSpace.h"
#include "ed/VstlInputState.h"
#include "ed/VstlKeywordList.h"
#include "ed/VstlPicker.h"
#include "ed/VstlSystemVariables.h"
#include "ed/VstlUcs.h"
#include "ed/VstlView.h"

#include <optional>
#include <string>

namespace {

// The status an empty pick leaves in "errno".
constexpr int kErrnoEmptyPick = 52;
constexpr const char* kDefaultPrompt = "\nSelect object: ";

// The settings pxedInitGet left for one pick.
struct PickRequest {
    int bits;
    std::string keywordText;
    VstlKeywordList keywords;
    static PickRequest take() {
        VstlInputState& state = vstlInputState();
        // Copied before the pending state is emptied below, so the settings serve this request and
        // do not leak into the next.
        PickRequest request{state.nextBits, state.nextKeywords,
                            VstlKeywordList(state.nextKeywords)};
        state.nextBits = 0;
        state.nextKeywords.clear();
        return request;
    }
    // The pointer leads into keywordText and lasts as long as the request object does.
    const char* keywordsOrNull() const {
        return keywordText.empty() ? nullptr : keywordText.c_str();
    }
};

// Reads the pick point: kNormal with the point, kNone, kKeyword, kCancel.
int readPick(const char* prompt, const PickRequest& request, VstlPoint3& point) {
    for (;;) {
        std::string reply;
        switch (vstlCommandLine().read(prompt == nullptr ? kDefaultPrompt : prompt, reply)) {
        case VstlCommandLine::Reply::kCancel:
            vstlCommandProcessor().noteCancelled();
            return PxEd::kCancel;
        case VstlCommandLine::Reply::kEmpty:
            return PxEd::kNone;
        case VstlCommandLine::Reply::kText:
            break;
        }
        // Keywords are tried first, so a reply that is both a keyword and a point counts as the
        // keyword.
        if (std::optional<std::string> keyword = request.keywords.match(reply)) {
            vstlInputState().lastKeyword = *keyword;
            return PxEd::kKeyword;
        }
        // The parser gets the last point, which the new one then replaces for the next request.
        if (std::optional<VstlPoint3> typed = vstlParsePoint(reply, vstlInputState().lastPoint)) {
            vstlInputState().lastPoint = *typed;
            point = *typed;
            return PxEd::kNormal;
        }
        vstlCommandLine().write(request.keywords.isEmpty() ? "\nInvalid point."
                                                           : "\nInvalid point or option keyword.");
    }
}

PxDbObjectId currentSpace() {
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    return document == nullptr ? PxDbObjectId() : vstlCurrentSpaceId(document->database());
}

PxDbObjectId topEntityAt(PxDbObjectId space, const PxGePoint3d& point) {
    std::vector<PxDbObjectId> hits = VstlPicker(space).at(point, vstlCurrentAperture());
    return hits.empty() ? PxDbObjectId() : hits.front();
}

// A pick that hit nothing or was answered with RETURN.
int emptyPick() {
    // The caller sees kError and finds the reason in errno; the next successful pick sets it back
    // to 0.
    vstlHostSettings().errnoValue = kErrnoEmptyPick;
    return PxEd::kError;
}

// Goes from a block reference into its block, as long as something of the block lies under
// the point; the references passed, outermost first.
struct NestedPick {
    PxDbObjectId entity;
    // Takes coordinates of the block that holds entity to world coordinates; identity for an
    // entity that is in no block.
    PxGeMatrix3d toWorld;
    std::vector<PxDbObjectId> containers;
};

// For a line in block B, inserted in block A, which is inserted in the drawing, this returns the
// line as entity, the references to A and B as containers, and A's transform times B's as toWorld.
NestedPick descend(PxDbObjectId picked, const PxGePoint3d& worldPoint) {
    NestedPick pick{picked, PxGeMatrix3d::kIdentity, {}};
    for (;;) {
        PxDbBlockReference* reference = nullptr;
        // Opening as a block reference fails for any other entity, which is how the descent
        // normally ends; the entity reached so far is the answer.
        if (pxdbOpenObject(reference, pick.entity, PxDb::kForRead) != Vstl::eOk)
            return pick;
        // The outer transform stands on the left, so the inner one is applied to a point first.
        PxGeMatrix3d transform = pick.toWorld * reference->blockTransform();
        PxDbObjectId block = reference->blockTableRecord();
        reference->close();
        // Starts again from the world point each round, because transform already covers the whole
        // way down.
        PxGePoint3d local = worldPoint;
        local.transformBy(transform.inverse());
        // The aperture is kept in world units; blocks scaled up or down change it little
        // enough for picking.
        PxDbObjectId inner = topEntityAt(block, local);
        // Nothing inside lies under the point, so the reference itself stays the entity, and
        // toWorld leaves out its own transform.
        if (inner.isNull())
            return pick;
        // The reference must be stored as a container before entity is overwritten.
        pick.containers.push_back(pick.entity);
        pick.entity = inner;
        pick.toWorld = transform;
    }
}

// A legacy name written into a caller's buffer.
bool nameInto(long* target, PxDbObjectId id) {
    // Fetched into a local name first, so target stays as it was when the call fails.
    PxName name = {0, 0};
    if (pxdbGetVezName(name, id) != Vstl::eOk)
        return false;
    target[0] = name[0];
    target[1] = name[1];
    return true;
}

void copyPoint(const VstlPoint3& from, PxPoint to) {
    for (size_t i = 0; i < 3; ++i)
        to[i] = from[i];
}

} // namespace

int pxedEntSel(const char* prompt, PxName entity, PxPoint pickPoint) {
    // Tested before take, so a rejected call leaves the pending settings in place and notifies
    // nobody.
    if (entity == nullptr || pickPoint == nullptr)
        return PxEd::kRejected;
    PickRequest request = PickRequest::take();
    pxedCurrentInputContext()->notify([&](PxEdInputContextReactor& reactor) {
        reactor.beginEntsel(prompt, request.bits, request.keywordsOrNull());
    });
    // Zero, so the end notification has a defined point when none was read.
    VstlPoint3 point{};
    int reply = readPick(prompt, request, point);
    PxDbObjectId picked;
    if (reply == PxEd::kNormal) {
        copyPoint(point, pickPoint);
        // The caller gets the point in UCS coordinates as it was read, while the hit test needs it
        // in world coordinates.
        picked = topEntityAt(currentSpace(), vstlUcsPointToWorld(point));
        // An entity whose name cannot be written counts as an empty pick.
        if (picked.isNull() || !nameInto(entity, picked))
            reply = emptyPick();
        else
            vstlHostSettings().errnoValue = 0;
    } else if (reply == PxEd::kNone) {
        reply = emptyPick();
    }
    PxGePoint3d notified(point[0], point[1], point[2]);
    const char* keyword = reply == PxEd::kKeyword ? vstlInputState().lastKeyword.c_str() : nullptr;
    // Reached on each path that sent beginEntsel, so the two notifications stay paired; an early
    // return in between would break that.
    pxedCurrentInputContext()->notify([&](PxEdInputContextReactor& reactor) {
        reactor.endEntsel(reply, reply == PxEd::kNormal ? picked : PxDbObjectId(), notified,
                          keyword);
    });
    return reply;
}

int pxedNEntSelP(const char* prompt, PxName entity, PxPoint pickPoint, int pickFlag,
                 double transform[4][4], PxResBuf** containers) {
    if (entity == nullptr || pickPoint == nullptr)
        return PxEd::kRejected;
    PickRequest request = PickRequest::take();
    pxedCurrentInputContext()->notify([&](PxEdInputContextReactor& reactor) {
        reactor.beginNentsel(prompt, pickFlag != 0, request.bits, request.keywordsOrNull());
    });
    // With pickFlag set, the caller's pickPoint is the pick and nothing is read; otherwise these
    // values are what reactors see when no point was given.
    VstlPoint3 point = {pickPoint[0], pickPoint[1], pickPoint[2]};
    int reply = pickFlag != 0 ? PxEd::kNormal : readPick(prompt, request, point);
    NestedPick pick{PxDbObjectId(), PxGeMatrix3d::kIdentity, {}};
    PxResBuf* chain = nullptr;
    if (reply == PxEd::kNormal) {
        copyPoint(point, pickPoint);
        PxGePoint3d worldPoint = vstlUcsPointToWorld(point);
        PxDbObjectId top = topEntityAt(currentSpace(), worldPoint);
        if (top.isNull()) {
            reply = emptyPick();
        } else {
            pick = descend(top, worldPoint);
            nameInto(entity, pick.entity);
            vstlHostSettings().errnoValue = 0;
            // Innermost container first.
            for (auto it = pick.containers.rbegin(); it != pick.containers.rend(); ++it) {
                PxResBuf* node = pxutNewRb(PxRb::kEntityName);
                nameInto(node->resval.name, *it);
                if (chain == nullptr)
                    chain = node;
                else
                    pxutRbLast(chain)->next = node;
            }
        }
    } else if (reply == PxEd::kNone) {
        reply = emptyPick();
    }
    // Filled for any reply; it is the identity unless the pick went into a block.
    if (transform != nullptr)
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                transform[row][col] = pick.toWorld(row, col);
    PxGePoint3d notified(point[0], point[1], point[2]);
    const char* keyword = reply == PxEd::kKeyword ? vstlInputState().lastKeyword.c_str() : nullptr;
    pxedCurrentInputContext()->notify([&](PxEdInputContextReactor& reactor) {
        reactor.endNentsel(reply, pick.entity, notified, pick.toWorld, chain, keyword);
    });
    // The chain passes to the caller, who must release it; without a taker it is released here,
    // after the reactors have seen it. It is null when the entity is in no block.
    if (containers != nullptr)
        *containers = chain;
    else
        pxutRelRb(chain);
    return reply;
}
