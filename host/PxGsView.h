// A view shown by a graphics kernel: its camera and its size in pixels. Views are created
// and destroyed by a PxGsManager.
#pragma once

#include "PxGePoint3d.h"
#include "PxGeVector3d.h"
#include "PxStatus.h"

class PxGiGraphicsKernel;

class PxGsView {
public:
    // A plan view of the XY plane centred on the origin, 10 units high in 600 by 400 pixels.
    explicit PxGsView(PxGiGraphicsKernel* kernel);
    PxGsView(const PxGsView&) = delete;
    PxGsView& operator=(const PxGsView&) = delete;

    PxGiGraphicsKernel* graphicsKernel() const { return kernel_; }
    PxGePoint3d target() const { return target_; }
    // From the target towards the camera, unit length.
    PxGeVector3d viewDirection() const { return viewDirection_; }
    PxGeVector3d upVector() const { return upVector_; }
    // Height of the view at the target, in drawing units.
    double fieldHeight() const { return fieldHeight_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    // A zero view direction or field height, an up vector along the view direction or a
    // size below one pixel is refused with eInvalidInput. The kernel's reactors are told.
    Vstl::ErrorStatus setView(const PxGePoint3d& target, const PxGeVector3d& viewDirection,
                              const PxGeVector3d& upVector, double fieldHeight);
    Vstl::ErrorStatus setSize(int pixelWidth, int pixelHeight);

private:
    PxGiGraphicsKernel* kernel_;
    PxGePoint3d target_;
    PxGeVector3d viewDirection_ = PxGeVector3d::kZAxis;
    PxGeVector3d upVector_ = PxGeVector3d::kYAxis;
    double fieldHeight_ = 10.0;
    int pixelWidth_ = 600;
    int pixelHeight_ = 400;
};
