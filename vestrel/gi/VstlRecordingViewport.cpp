/*
 * Copies a view's camera into draw settings, and turns such settings into an orthonormal eye frame
 * centred on the target. The frame and pixel size are fixed at construction, so later changes to
 * the settings do not reach them. The recorder's model transform is read at each query, so the
 * model conversions follow the transforms pushed during drawing.
 */
#include "gi/VstlRecordingViewport.h"

#include "PxGsView.h"
#include "gi/VstlGeometryRecorder.h"

#include <algorithm>

// Overwrites only the camera and the pixel size; viewportId, for one, keeps its value.
void VstlDrawSettings::setView(const PxGsView& view) {
    target = view.target();
    viewDirection = view.viewDirection();
    upVector = view.upVector();
    fieldHeight = view.fieldHeight();
    pixelWidth = view.pixelWidth();
    pixelHeight = view.pixelHeight();
}

VstlRecordingViewport::VstlRecordingViewport(const VstlDrawSettings& settings,
                                             const VstlGeometryRecorder& recorder)
    : recorder_(recorder), target_(settings.target), pixelWidth_(std::max(1, settings.pixelWidth)),
      pixelHeight_(std::max(1, settings.pixelHeight)), viewportId_(settings.viewportId) {
    zAxis_ = settings.viewDirection.isZeroLength() ? PxGeVector3d::kZAxis
                                                   : settings.viewDirection.normal();
    // The up vector made perpendicular to the view direction; the arbitrary axis when it is
    // along it.
    PxGeVector3d up = settings.upVector.orthoProject(zAxis_);
    yAxis_ = up.isZeroLength() ? zAxis_.crossProduct(zAxis_.perpVector()).normal() : up.normal();
    // This order gives a right-handed frame: with Y as up and Z as view direction, x is (1, 0, 0).
    xAxis_ = yAxis_.crossProduct(zAxis_);
    // World units per pixel: a field height of 100 over 500 pixels gives 0.2. The clamped
    // pixelHeight_ keeps the divisor at 1 or more.
    pixelSize_ = settings.fieldHeight > 0.0 ? settings.fieldHeight / pixelHeight_ : 1.0;
}

void VstlRecordingViewport::getEyeToWorldTransform(PxGeMatrix3d& eyeToWorld) const {
    eyeToWorld.setCoordSystem(target_, xAxis_, yAxis_, zAxis_);
}

void VstlRecordingViewport::getWorldToEyeTransform(PxGeMatrix3d& worldToEye) const {
    getEyeToWorldTransform(worldToEye);
    worldToEye.invert();
}

void VstlRecordingViewport::getModelToEyeTransform(PxGeMatrix3d& modelToEye) const {
    getWorldToEyeTransform(modelToEye);
    // The model transform stands on the right, so a point goes to world first and then to eye.
    modelToEye *= recorder_.modelToWorld();
}

void VstlRecordingViewport::getEyeToModelTransform(PxGeMatrix3d& eyeToModel) const {
    PxGeMatrix3d eyeToWorld;
    getEyeToWorldTransform(eyeToWorld);
    eyeToModel = recorder_.worldToModel() * eyeToWorld;
}

bool VstlRecordingViewport::getFrontAndBackClipValues(bool& clipFront, bool& clipBack,
                                                      double& front, double& back) const {
    clipFront = false;
    clipBack = false;
    front = 0.0;
    back = 0.0;
    return false;
}

void VstlRecordingViewport::getViewportDcCorners(PxGePoint2d& lowerLeft,
                                                 PxGePoint2d& upperRight) const {
    lowerLeft.set(0.0, 0.0);
    upperRight.set(pixelWidth_, pixelHeight_);
}
