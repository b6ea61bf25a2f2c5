// A drag sequence: while a command asks for what a rubber band shows (the second point of MOVE
// and COPY, the angle of ROTATE, the factor of SCALE), a front end that shows the drawing drags
// the chosen objects along with the cursor. The input context hears when it begins and ends,
// and pxedIsDragging answers 1 meanwhile. Front ends without a drawing view have no drags.
#pragma once

#include "PxDbObjectId.h"
#include "PxGePoint3d.h"

#include <vector>

class VstlDragSequence {
public:
    // How the objects follow the cursor: moved by it, turned towards it, or scaled by its
    // distance from the base point.
    enum class Motion { kMove, kRotate, kScale };

    // Begins a drag of the objects from the base point (world coordinates) when the front end
    // drags; otherwise nothing happens at all.
    VstlDragSequence(const char* prompt, Motion motion, const PxGePoint3d& base,
                     std::vector<PxDbObjectId> objects);
    // Ends it as cancelled unless end was called.
    ~VstlDragSequence();
    VstlDragSequence(const VstlDragSequence&) = delete;
    VstlDragSequence& operator=(const VstlDragSequence&) = delete;

    // The reply that ended the drag, and the point it was taken at (world coordinates).
    void end(int returnStatus, const PxGePoint3d& pickPoint);

    // The drag in progress; null when there is none.
    static const VstlDragSequence* current();
    Motion motion() const { return motion_; }
    const PxGePoint3d& base() const { return base_; }
    const std::vector<PxDbObjectId>& objects() const { return objects_; }

private:
    Motion motion_;
    PxGePoint3d base_;
    std::vector<PxDbObjectId> objects_;
    bool active_ = false;
};
