// The view of a drawing in the host's drawing window: the area of the current space shown,
// which sets the size of the pick box in drawing units. Views are kept per database.
#pragma once

#include "PxGeBoundBlock3d.h"
#include "PxGePoint2d.h"
#include "PxGePoint3d.h"

#include <vector>

class PxDbDatabase;

// A vector drawn for the moment (pxedGrDraw), until the view is drawn anew.
struct VstlTemporaryVector {
    PxGePoint3d from;
    PxGePoint3d to;
    int color = 7;
    bool highlighted = false;
};

struct VstlView {
    // The drawing window's height in pixels; its width follows from the aspect.
    static constexpr double kPixelHeight = 600.0;
    static constexpr double kAspect = 4.0 / 3.0;

    PxGePoint2d center = PxGePoint2d(6.0, 4.5);
    double height = 9.0;
    std::vector<VstlTemporaryVector> temporaryVectors;

    // Half the pick box's side in drawing units for a pick box of pickBox pixels.
    double aperture(int pickBox) const;
    // Shows the box (in the XY plane) with a little margin; an empty box changes nothing.
    void fit(const PxGeBoundBlock3d& box);
};

// The view of the database; made on first use.
VstlView& vstlViewOf(const PxDbDatabase* database);
// Forgets the view of a database that goes away.
void vstlForgetView(const PxDbDatabase* database);
// The aperture of the current document's view with the PICKBOX setting.
double vstlCurrentAperture();
