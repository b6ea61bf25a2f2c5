// Monitor of a document's input context: a header line when each input request begins and
// ends, with its parameters or its outcome as detail lines when asked for.
#pragma once

#include "PxEdInputContextReactor.h"

#include <functional>

class KedvoEdInputContextReactor : public PxEdInputContextReactor {
public:
    // Its creator adds it to the documents' input contexts and removes it before deleting it.
    KedvoEdInputContextReactor() = default;

    bool showDetails() const { return showDetails_; }
    void setShowDetails(bool showDetails) { showDetails_ = showDetails; }
    bool suppressWhileDragging() const { return suppressWhileDragging_; }
    void setSuppressWhileDragging(bool suppress) { suppressWhileDragging_ = suppress; }

    void beginGetPoint(const PxGePoint3d* pointIn, const char* prompt, int initGetFlags,
                       const char* keywords) override;
    void endGetPoint(int returnStatus, const PxGePoint3d& pointOut,
                     const char* keywordPicked) override;
    void beginGetAngle(const PxGePoint3d* pointIn, const char* prompt, int initGetFlags,
                       const char* keywords) override;
    void endGetAngle(int returnStatus, double angle, const char* keywordPicked) override;
    void beginGetDistance(const PxGePoint3d* pointIn, const char* prompt, int initGetFlags,
                          const char* keywords) override;
    void endGetDistance(int returnStatus, double distance, const char* keywordPicked) override;
    void beginGetOrientation(const PxGePoint3d* pointIn, const char* prompt, int initGetFlags,
                             const char* keywords) override;
    void endGetOrientation(int returnStatus, double angle, const char* keywordPicked) override;
    void beginGetCorner(const PxGePoint3d* firstCorner, const char* prompt, int initGetFlags,
                        const char* keywords) override;
    void endGetCorner(int returnStatus, const PxGePoint3d& secondCorner,
                      const char* keywordPicked) override;
    void beginGetScaleFactor(const PxGePoint3d* pointIn, const char* prompt, int initGetFlags,
                             const char* keywords) override;
    void endGetScaleFactor(int returnStatus, double factor, const char* keywordPicked) override;
    void beginGetString(const char* prompt, int initGetFlags) override;
    void endGetString(int returnStatus, const char* string) override;
    void beginGetKeyword(const char* prompt, int initGetFlags, const char* keywords) override;
    void endGetKeyword(int returnStatus, const char* keyword) override;
    void beginGetInteger(const int* defaultValue, const char* prompt, int initGetFlags,
                         const char* keywords) override;
    void endGetInteger(int returnStatus, int value, const char* keywordPicked) override;
    void beginGetColor(const int* defaultValue, const char* prompt, int initGetFlags,
                       const char* keywords) override;
    void endGetColor(int returnStatus, int colorIndex, const char* keywordPicked) override;
    void beginGetReal(const double* defaultValue, const char* prompt, int initGetFlags,
                      const char* keywords) override;
    void endGetReal(int returnStatus, double value, const char* keywordPicked) override;
    void beginEntsel(const char* prompt, int initGetFlags, const char* keywords) override;
    void endEntsel(int returnStatus, const PxDbObjectId& entityPicked, const PxGePoint3d& pickPoint,
                   const char* keywordPicked) override;
    void beginNentsel(const char* prompt, bool pickFlag, int initGetFlags,
                      const char* keywords) override;
    void endNentsel(int returnStatus, const PxDbObjectId& entityPicked,
                    const PxGePoint3d& pickPoint, const PxGeMatrix3d& transform,
                    const PxResBuf* containers, const char* keywordPicked) override;
    void beginSSGet(const char* prompt, int initGetFlags, const char* keywords,
                    const char* selectionMode, const PxArray<PxGePoint3d>& points,
                    const PxResBuf* filter) override;
    void endSSGet(int returnStatus, const PxArray<PxDbObjectId>& selected) override;
    void beginDragSequence(const char* prompt) override;
    void endDragSequence(int returnStatus, const PxGePoint3d& pickPoint,
                         const PxGeVector3d& vector) override;
    void beginQuiescentState() override;
    void endQuiescentState() override;

private:
    using Details = std::function<void()>;
    // The header unless it is suppressed while dragging; returns whether it is.
    bool printHeader(const char* text) const;
    // The output rule of the requests: header, then the details as the drag state allows.
    void report(const char* text, const Details& details);
    // The header, then the details whenever show details is on.
    void reportAlwaysDetailed(const char* text, const Details& details) const;

    // Begin of a point-like request: the base point under its label, prompt, flags, keywords.
    void reportPointRequest(const char* text, const char* pointLabel, const PxGePoint3d* point,
                            const char* prompt, int initGetFlags, const char* keywords);
    // End of a request: status, the value under its label, the keyword picked.
    void reportResult(const char* text, int returnStatus, const char* valueLabel, const char* value,
                      const char* keywordPicked);

    bool showDetails_ = false;
    bool suppressWhileDragging_ = true;
    bool dragLatch_ = false;
};
