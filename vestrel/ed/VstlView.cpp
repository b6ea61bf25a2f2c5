#include "ed/VstlView.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "ed/VstlSystemVariables.h"

#include <algorithm>
#include <map>

namespace {
// The share of the window left around a fitted box.
constexpr double kFitMargin = 1.05;
// The smallest height a view shrinks to, so a single point still has a pick box.
constexpr double kMinimumHeight = 1e-6;

std::map<const PxDbDatabase*, VstlView>& views() {
    static std::map<const PxDbDatabase*, VstlView> all;
    return all;
}
} // namespace

double VstlView::aperture(int pickBox) const {
    return std::max(pickBox, 1) * height / kPixelHeight;
}

void VstlView::fit(const PxGeBoundBlock3d& box) {
    if (box.isEmpty())
        return;
    PxGePoint3d low = box.minPoint();
    PxGePoint3d high = box.maxPoint();
    center = PxGePoint2d((low.x + high.x) / 2.0, (low.y + high.y) / 2.0);
    double needed = std::max(high.y - low.y, (high.x - low.x) / kAspect);
    height = std::max(needed * kFitMargin, kMinimumHeight);
}

VstlView& vstlViewOf(const PxDbDatabase* database) {
    return views()[database];
}

void vstlForgetView(const PxDbDatabase* database) {
    views().erase(database);
}

double vstlCurrentAperture() {
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    const PxDbDatabase* database = document == nullptr ? nullptr : document->database();
    return vstlViewOf(database).aperture(vstlHostSettings().pickBox);
}
