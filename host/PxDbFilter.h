// Filters kept with block references: by layer and by a spatial boundary.
#pragma once

class PxDbDxfFiler;

#include "CString.h"
#include "PxDbObject.h"
#include "PxGePoint2d.h"
#include "PxGeVector3d.h"

#include <vector>

class PxDbFilter : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbFilter)
};

class PxDbLayerFilter : public PxDbFilter {
    PXRX_DECLARE_MEMBERS(PxDbLayerFilter)

    // eDuplicateKey when the layer is already listed (case-blind).
    Vstl::ErrorStatus add(const char* layerName);
    Vstl::ErrorStatus remove(const char* layerName);
    // Null for an index out of range.
    const char* getAt(int index) const;
    int layerCount() const;
    bool isValid() const { return true; }

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    std::vector<CString> layers_;
};

class PxDbSpatialFilter : public PxDbFilter {
    PXRX_DECLARE_MEMBERS(PxDbSpatialFilter)

    // A boundary of at least two points (two make a rectangle), in the plane normal to
    // normal at elevation; clip distances apply when enabled.
    Vstl::ErrorStatus setDefinition(const PxArray<PxGePoint2d>& points, const PxGeVector3d& normal,
                                    double elevation, double frontClip, double backClip,
                                    bool enabled);
    Vstl::ErrorStatus getDefinition(PxArray<PxGePoint2d>& points, PxGeVector3d& normal,
                                    double& elevation, double& frontClip, double& backClip,
                                    bool& enabled) const;
    bool isEnabled() const;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PxArray<PxGePoint2d> points_;
    PxGeVector3d normal_{0.0, 0.0, 1.0};
    double elevation_ = 0.0;
    double frontClip_ = 0.0;
    double backClip_ = 0.0;
    bool enabled_ = true;
};
