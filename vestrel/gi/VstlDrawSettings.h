// What a recording draw tells the drawables it draws: why it draws, how finely curves are
// tessellated, and the view a viewport draw happens in.
#pragma once

#include "PxGePoint3d.h"
#include "PxGeVector3d.h"
#include "PxGi.h"

#include <cstdint>

class PxDbDatabase;
class PxGsView;

struct VstlDrawSettings {
    PxGiRegenType regenType = kPxGiStandardDisplay;
    // The chord height answered for every deviation type.
    double deviation = 0.01;
    std::uint32_t isolines = 4;
    bool dragging = false;
    PxDbDatabase* database = nullptr;

    // The view of viewport draws: a plan view unless set otherwise.
    PxGePoint3d target;
    PxGeVector3d viewDirection = PxGeVector3d::kZAxis;
    PxGeVector3d upVector = PxGeVector3d::kYAxis;
    double fieldHeight = 10.0;
    int pixelWidth = 600;
    int pixelHeight = 400;
    std::uintptr_t viewportId = 1;

    // The camera and size of the view.
    void setView(const PxGsView& view);
};
