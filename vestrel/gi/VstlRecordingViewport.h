// The view of the host's recording viewport draws: a parallel projection from the settings'
// camera. The camera sits one unit from the target along the view direction.
#pragma once

#include "PxGiViewport.h"
#include "gi/VstlDrawSettings.h"

class VstlGeometryRecorder;

class VstlRecordingViewport : public PxGiViewport {
public:
    // The recorder gives the model transform of the viewport geometry.
    VstlRecordingViewport(const VstlDrawSettings& settings, const VstlGeometryRecorder& recorder);

    void getModelToEyeTransform(PxGeMatrix3d& modelToEye) const override;
    void getEyeToModelTransform(PxGeMatrix3d& eyeToModel) const override;
    void getWorldToEyeTransform(PxGeMatrix3d& worldToEye) const override;
    void getEyeToWorldTransform(PxGeMatrix3d& eyeToWorld) const override;
    bool isPerspective() const override { return false; }
    bool getFrontAndBackClipValues(bool& clipFront, bool& clipBack, double& front,
                                   double& back) const override;
    PxGePoint3d getCameraLocation() const override { return target_ + zAxis_; }
    PxGePoint3d getCameraTarget() const override { return target_; }
    PxGeVector3d getCameraUpVector() const override { return yAxis_; }
    PxGeVector3d viewDir() const override { return zAxis_; }
    std::uintptr_t viewportId() const override { return viewportId_; }
    double pixelSize() const override { return pixelSize_; }
    void getViewportDcCorners(PxGePoint2d& lowerLeft, PxGePoint2d& upperRight) const override;

private:
    const VstlGeometryRecorder& recorder_;
    PxGePoint3d target_;
    PxGeVector3d xAxis_;
    PxGeVector3d yAxis_;
    PxGeVector3d zAxis_;
    double pixelSize_;
    int pixelWidth_;
    int pixelHeight_;
    std::uintptr_t viewportId_;
};
