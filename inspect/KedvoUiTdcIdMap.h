// The "Id Mapping" page: the mapping's four facts as field/value rows, and one row per pair
// with the clone's class and handle, the two ids and the pair's flags.
#pragma once

#include "CListCtrl.h"
#include "inspect/KedvoUiTdcRxObjectBase.h"

class PxDbIdMapping;

class KedvoUiTdcIdMap : public KedvoUiTdcRxObjectBase {
public:
    explicit KedvoUiTdcIdMap(PxDbIdMapping& idMap);

    BOOL OnInitDialog() override;
    // Keeps the pair list's column widths for the next viewer.
    void OnMainDialogOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void addMappingRows();
    void addPairColumns();
    void fillPairList();

    PxDbIdMapping& m_idMap;
    CListCtrl m_fieldList;
    CListCtrl m_pairList;
};
