// A layout: plot settings tied to the block (model or a paper space) it shows, with its tab.
#pragma once

// Extends plot settings with a name, a tab position, a selected flag and the id of the block
// shown, and overrides the DWG and DXF filer calls.
class PxDbDxfFiler;

#include "PxDbPlotSettings.h"

class PxDbLayout : public PxDbPlotSettings {
    PXRX_DECLARE_MEMBERS(PxDbLayout)

    Vstl::ErrorStatus getLayoutName(const char*& name) const;
    Vstl::ErrorStatus setLayoutName(const char* name);
    PxDbObjectId getBlockTableRecordId() const;
    Vstl::ErrorStatus setBlockTableRecordId(PxDbObjectId blockId);
    int getTabOrder() const;
    Vstl::ErrorStatus setTabOrder(int order);
    bool getTabSelected() const;
    Vstl::ErrorStatus setTabSelected(bool selected);

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    CString layoutName_;
    PxDbObjectId block_;
    // Starts at 0, ahead of the paper space positions, which PxDbLayoutManager::setTabOrder counts
    // from 1 as the first after Model.
    std::int32_t tabOrder_ = 0;
    bool tabSelected_ = false;
};
