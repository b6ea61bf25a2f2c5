/*
 * Gives every input notification a default body that does nothing, and finds the context to which
 * notifications go. The request functions call pxedCurrentInputContext before reading and again
 * after the reply, so a reactor sees a begin and an end around each request.
 */
#include "PxApDocManager.h"
#include "PxEdInputContext.h"

// The base point is null when the request has none, and the keyword text is null when no keywords
// were set.
void PxEdInputContextReactor::beginGetPoint(const PxGePoint3d*, const char*, int, const char*) {}
// The first argument is the request's result code; the keyword is null unless that code is
// kKeyword.
void PxEdInputContextReactor::endGetPoint(int, const PxGePoint3d&, const char*) {}
void PxEdInputContextReactor::beginGetAngle(const PxGePoint3d*, const char*, int, const char*) {}
// The angle arrives in radians, even when it was typed in degrees.
void PxEdInputContextReactor::endGetAngle(int, double, const char*) {}
void PxEdInputContextReactor::beginGetDistance(const PxGePoint3d*, const char*, int, const char*) {}
void PxEdInputContextReactor::endGetDistance(int, double, const char*) {}
void PxEdInputContextReactor::beginGetOrientation(const PxGePoint3d*, const char*, int,
                                                  const char*) {}
void PxEdInputContextReactor::endGetOrientation(int, double, const char*) {}
void PxEdInputContextReactor::beginGetCorner(const PxGePoint3d*, const char*, int, const char*) {}
void PxEdInputContextReactor::endGetCorner(int, const PxGePoint3d&, const char*) {}
void PxEdInputContextReactor::beginGetScaleFactor(const PxGePoint3d*, const char*, int,
                                                  const char*) {}
void PxEdInputContextReactor::endGetScaleFactor(int, double, const char*) {}
void PxEdInputContextReactor::beginGetString(const char*, int) {}
// The string is null unless the request ended normally, so check it before reading.
void PxEdInputContextReactor::endGetString(int, const char*) {}
void PxEdInputContextReactor::beginGetKeyword(const char*, int, const char*) {}
void PxEdInputContextReactor::endGetKeyword(int, const char*) {}
// pxedGetInt passes null for the first pointer, as pxedGetReal does for its own.
void PxEdInputContextReactor::beginGetInteger(const int*, const char*, int, const char*) {}
void PxEdInputContextReactor::endGetInteger(int, int, const char*) {}
void PxEdInputContextReactor::beginGetColor(const int*, const char*, int, const char*) {}
void PxEdInputContextReactor::endGetColor(int, int, const char*) {}
void PxEdInputContextReactor::beginGetReal(const double*, const char*, int, const char*) {}
void PxEdInputContextReactor::endGetReal(int, double, const char*) {}
void PxEdInputContextReactor::beginEntsel(const char*, int, const char*) {}
void PxEdInputContextReactor::endEntsel(int, const PxDbObjectId&, const PxGePoint3d&, const char*) {
}
void PxEdInputContextReactor::beginNentsel(const char*, bool, int, const char*) {}
void PxEdInputContextReactor::endNentsel(int, const PxDbObjectId&, const PxGePoint3d&,
                                         const PxGeMatrix3d&, const PxResBuf*, const char*) {}
void PxEdInputContextReactor::beginSSGet(const char*, int, const char*, const char*,
                                         const PxArray<PxGePoint3d>&, const PxResBuf*) {}
void PxEdInputContextReactor::endSSGet(int, const PxArray<PxDbObjectId>&) {}
void PxEdInputContextReactor::beginDragSequence(const char*) {}
void PxEdInputContextReactor::endDragSequence(int, const PxGePoint3d&, const PxGeVector3d&) {}
void PxEdInputContextReactor::beginQuiescentState() {}
void PxEdInputContextReactor::endQuiescentState() {}

// The current document's; requests made while no document is open go to a context of
// their own.
PxEdInputContext* pxedCurrentInputContext() {
    // Static, so reactors attached while no document is open share one lasting context, and this
    // branch never returns null.
    static PxEdInputContext withoutDocument;
    // Asked anew at each call, so the answer follows a change of document; a kept pointer would
    // not.
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    return document == nullptr ? &withoutDocument : document->inputContext();
}
