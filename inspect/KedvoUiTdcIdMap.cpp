#include "inspect/KedvoUiTdcIdMap.h"

#include "CCvUiTabMainDialog.h"
#include "CDataExchange.h"
#include "PxDbDatabase.h"
#include "PxDbHandle.h"
#include "PxDbIdMapping.h"
#include "PxDbMain.h"
#include "PxRxClass.h"
#include "PxStatus.h"
#include "afxwin.h"
#include "res/resource.h"
#include "util/KedvoText.h"

#include <iterator>

namespace {

struct PairColumn {
    const char* text;
    double share;
};

// The pair list's columns and their shares of the list's width.
const PairColumn kPairColumns[] = {
    {"Object", 0.3}, {"Handle", 0.1},  {"Key", 0.1},          {"Value", 0.1},
    {"Cloned", 0.1}, {"Primary", 0.1}, {"Owner Xlated", 0.1},
};

const char* boolText(bool value) {
    return value ? "True" : "False";
}

CString idNumberText(PxDbObjectId id) {
    CString text;
    text.Format("%d", id.asOldId());
    return text;
}

// "Object" and "Handle" of the pair's clone.
void cloneTexts(PxDbObjectId cloneId, CString& object, CString& handle) {
    PxDbObject* clone = nullptr;
    if (Vstl::ErrorStatus es = pxdbOpenObject(clone, cloneId, PxDb::kForRead); es != Vstl::eOk) {
        object = "** Failed Open **";
        handle = vstlErrorStatusText(es);
        return;
    }
    const PxRxClass* cloneClass = clone->isA();
    if (cloneClass == nullptr)
        AfxMessageBox("PxRxObject class has not called rxInit()!", MB_ICONERROR);
    object = cloneClass != nullptr ? cloneClass->name() : "*Unknown*";
    char buffer[256] = "";
    clone->handle().getIntoAsciiBuffer(buffer, sizeof buffer);
    handle = buffer;
    clone->close();
}

} // namespace

KedvoUiTdcIdMap::KedvoUiTdcIdMap(PxDbIdMapping& idMap) : m_idMap(idMap) {}

void KedvoUiTdcIdMap::DoDataExchange(CDataExchange* pDX) {
    KedvoUiTdcRxObjectBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_ID_MAP_FIELDS, m_fieldList);
    DDX_Control(pDX, IDC_KEDVO_ID_MAP_PAIRS, m_pairList);
}

BOOL KedvoUiTdcIdMap::OnInitDialog() {
    KedvoUiTdcRxObjectBase::OnInitDialog();
    setUpFieldValueColumns(m_fieldList);
    addMappingRows();
    fillFieldValueList(m_fieldList);
    addPairColumns();
    fillPairList();
    return TRUE;
}

void KedvoUiTdcIdMap::addMappingRows() {
    clearFieldValues();
    CString text;
    PxDbDatabase* database = nullptr;
    Vstl::ErrorStatus es = m_idMap.destDb(database);
    addFieldValue("Destination Database", es == Vstl::eOk ? KedvoText::databaseText(database, text)
                                                          : vstlErrorStatusText(es));
    es = m_idMap.origDb(database);
    addFieldValue("Original Database", es == Vstl::eOk ? KedvoText::databaseText(database, text)
                                                       : vstlErrorStatusText(es));
    addFieldValue("Deep Clone Context",
                  KedvoText::deepCloneContextText(m_idMap.deepCloneContext(), text));
    addFieldValue("Duplicate Record Cloning",
                  KedvoText::duplicateRecordCloningText(m_idMap.duplicateRecordCloning(), text));
}

void KedvoUiTdcIdMap::addPairColumns() {
    CRect rect;
    m_pairList.GetClientRect(&rect);
    const double width = rect.Width() - GetSystemMetrics(SM_CXVSCROLL);
    LVCOLUMN column{};
    column.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    for (int i = 0; i < static_cast<int>(std::size(kPairColumns)); ++i) {
        column.cx = static_cast<int>(width * kPairColumns[i].share);
        column.pszText = const_cast<LPTSTR>(kPairColumns[i].text);
        column.iSubItem = i;
        m_pairList.InsertColumn(i, &column);
    }
    if (auto* mainDialog = GetMainDialog())
        mainDialog->GetColumnSizes(&m_pairList);
}

void KedvoUiTdcIdMap::fillPairList() {
    LockWindowUpdate();
    m_pairList.DeleteAllItems();
    PxDbIdMappingIter pairs(m_idMap);
    int row = 0;
    for (pairs.start(); !pairs.done(); pairs.next()) {
        PxDbIdPair pair;
        if (!pairs.getMap(pair))
            continue;
        CString object;
        CString handle;
        cloneTexts(pair.value(), object, handle);
        m_pairList.InsertItem(row, object);
        m_pairList.SetItemText(row, 1, handle);
        m_pairList.SetItemText(row, 2, idNumberText(pair.key()));
        m_pairList.SetItemText(row, 3, idNumberText(pair.value()));
        m_pairList.SetItemText(row, 4, boolText(pair.isCloned()));
        m_pairList.SetItemText(row, 5, boolText(pair.isPrimary()));
        m_pairList.SetItemText(row, 6, boolText(pair.isOwnerXlated()));
        ++row;
    }
    UnlockWindowUpdate();
}

void KedvoUiTdcIdMap::OnMainDialogOK() {
    if (auto* mainDialog = GetMainDialog())
        mainDialog->SaveColumnSizes(&m_pairList);
    KedvoUiTdcRxObjectBase::OnMainDialogOK();
}
