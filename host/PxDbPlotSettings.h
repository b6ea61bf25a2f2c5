// Named plot settings: what a layout or page setup plots.
#pragma once

// Keeps a set of plot options as private fields behind status-returning setters, with one pair of
// filer overrides for DWG and one for DXF. Each pair has to agree on what is written and read
// back.
class PxDbDxfFiler;

#include "CString.h"
#include "PxDbObject.h"

class PxDbPlotSettings : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbPlotSettings)

    PxDbPlotSettings() = default;
    // The class declares no setter for this flag, so code building an object picks it here;
    // explicit keeps a bare bool from converting to plot settings.
    explicit PxDbPlotSettings(bool modelType) : modelType_(modelType) {}

    Vstl::ErrorStatus getPlotSettingsName(const char*& name) const;
    Vstl::ErrorStatus setPlotSettingsName(const char* name);
    bool modelType() const;
    bool plotViewportBorders() const;
    Vstl::ErrorStatus setPlotViewportBorders(bool plot);
    bool plotPlotStyles() const;
    Vstl::ErrorStatus setPlotPlotStyles(bool plot);
    const char* getCurrentStyleSheet() const;
    Vstl::ErrorStatus setCurrentStyleSheet(const char* styleSheet);

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    CString name_;
    CString styleSheet_;
    bool modelType_ = false;
    bool plotViewportBorders_ = false;
    // The one flag that starts true.
    bool plotPlotStyles_ = true;
};
