// Notifications of an input context: every request of the input functions, selection sets,
// drags and quiescent states, once when it begins and once when it ends. Reactors are plain
// interfaces (not runtime classes) attached to a document's input context.
#pragma once

#include "PxArray.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"

class PxDbObjectId;
class PxGeMatrix3d;
struct PxResBuf;

class PxEdInputContextReactor {
public:
    virtual ~PxEdInputContextReactor() = default;

    // pointIn is the base point, null when the request has none; keywords is the keyword list,
    // null when there is none. returnStatus is the request's reply code.
    virtual void beginGetPoint(const PxGePoint3d* pointIn, const char* prompt, int initGetFlags,
                               const char* keywords);
    virtual void endGetPoint(int returnStatus, const PxGePoint3d& pointOut,
                             const char* keywordPicked);
    virtual void beginGetAngle(const PxGePoint3d* pointIn, const char* prompt, int initGetFlags,
                               const char* keywords);
    virtual void endGetAngle(int returnStatus, double angle, const char* keywordPicked);
    virtual void beginGetDistance(const PxGePoint3d* pointIn, const char* prompt, int initGetFlags,
                                  const char* keywords);
    virtual void endGetDistance(int returnStatus, double distance, const char* keywordPicked);
    virtual void beginGetOrientation(const PxGePoint3d* pointIn, const char* prompt,
                                     int initGetFlags, const char* keywords);
    virtual void endGetOrientation(int returnStatus, double angle, const char* keywordPicked);
    virtual void beginGetCorner(const PxGePoint3d* firstCorner, const char* prompt,
                                int initGetFlags, const char* keywords);
    virtual void endGetCorner(int returnStatus, const PxGePoint3d& secondCorner,
                              const char* keywordPicked);
    virtual void beginGetScaleFactor(const PxGePoint3d* pointIn, const char* prompt,
                                     int initGetFlags, const char* keywords);
    virtual void endGetScaleFactor(int returnStatus, double factor, const char* keywordPicked);
    virtual void beginGetString(const char* prompt, int initGetFlags);
    virtual void endGetString(int returnStatus, const char* string);
    virtual void beginGetKeyword(const char* prompt, int initGetFlags, const char* keywords);
    virtual void endGetKeyword(int returnStatus, const char* keyword);
    // defaultValue is null when the request has no default.
    virtual void beginGetInteger(const int* defaultValue, const char* prompt, int initGetFlags,
                                 const char* keywords);
    virtual void endGetInteger(int returnStatus, int value, const char* keywordPicked);
    virtual void beginGetColor(const int* defaultValue, const char* prompt, int initGetFlags,
                               const char* keywords);
    virtual void endGetColor(int returnStatus, int colorIndex, const char* keywordPicked);
    virtual void beginGetReal(const double* defaultValue, const char* prompt, int initGetFlags,
                              const char* keywords);
    virtual void endGetReal(int returnStatus, double value, const char* keywordPicked);
    virtual void beginEntsel(const char* prompt, int initGetFlags, const char* keywords);
    virtual void endEntsel(int returnStatus, const PxDbObjectId& entityPicked,
                           const PxGePoint3d& pickPoint, const char* keywordPicked);
    virtual void beginNentsel(const char* prompt, bool pickFlag, int initGetFlags,
                              const char* keywords);
    virtual void endNentsel(int returnStatus, const PxDbObjectId& entityPicked,
                            const PxGePoint3d& pickPoint, const PxGeMatrix3d& transform,
                            const PxResBuf* containers, const char* keywordPicked);
    // selectionMode is the mode string of the selection, null for the user's own selection;
    // points are the mode's points and filter its DXF filter (null when none).
    virtual void beginSSGet(const char* prompt, int initGetFlags, const char* keywords,
                            const char* selectionMode, const PxArray<PxGePoint3d>& points,
                            const PxResBuf* filter);
    virtual void endSSGet(int returnStatus, const PxArray<PxDbObjectId>& selected);
    virtual void beginDragSequence(const char* prompt);
    virtual void endDragSequence(int returnStatus, const PxGePoint3d& pickPoint,
                                 const PxGeVector3d& vector);
    virtual void beginQuiescentState();
    virtual void endQuiescentState();
};
