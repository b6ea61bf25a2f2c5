#include "inspect/KedvoUiTdcLongTrans.h"

#include "CDataExchange.h"
#include "PxApDocManager.h"
#include "PxDbLongTransaction.h"
#include "inspect/KedvoUiDlgDxf.h"
#include "inspect/KedvoUiDlgReactors.h"
#include "inspect/KedvoUiDlgXdata.h"
#include "inspect/KedvoUiTdmDatabase.h"
#include "inspect/KedvoUiTdmEditor.h"
#include "inspect/KedvoUiTdmIdMap.h"
#include "instruments/KedvoReferenceFiler.h"
#include "res/resource.h"
#include "util/KedvoTools.h"

BEGIN_MESSAGE_MAP(KedvoUiTdcLongTrans, KedvoUiTdcDbObjectBase)
ON_NOTIFY(TVN_SELCHANGED, IDC_KEDVO_LONG_TRANS_TREE, &KedvoUiTdcLongTrans::OnSelChangedTree)
ON_BN_CLICKED(IDC_KEDVO_SHOW_ID_MAP, &KedvoUiTdcLongTrans::OnShowIdMap)
END_MESSAGE_MAP()

KedvoUiTdcLongTrans::KedvoUiTdcLongTrans(PxDbLongTransaction* transaction)
    : m_transaction(transaction) {}

void KedvoUiTdcLongTrans::DoDataExchange(CDataExchange* pDX) {
    KedvoUiTdcDbObjectBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_LONG_TRANS_TREE, m_tree);
    DDX_Control(pDX, IDC_KEDVO_LONG_TRANS_LIST, m_list);
}

BOOL KedvoUiTdcLongTrans::OnInitDialog() {
    KedvoUiTdcDbObjectBase::OnInitDialog();
    m_ids.append(m_transaction->objectId());
    HTREEITEM item = m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "Long Transaction", 0, 0, 0, 0, 0,
                                       TVI_ROOT, TVI_SORT);
    m_tree.SelectItem(item);
    setUpFieldValueColumns(m_list);
    showItemProperties(0);
    if (CWnd* button = GetDlgItem(IDC_KEDVO_SHOW_ID_MAP); button != nullptr)
        button->EnableWindow(m_transaction->activeIdMap() != nullptr);
    return TRUE;
}

void KedvoUiTdcLongTrans::OnSelChangedTree(NMHDR* header, LRESULT* result) {
    const auto* notify = reinterpret_cast<const NMTREEVIEW*>(header);
    showItemProperties(static_cast<int>(notify->itemNew.lParam));
    *result = 0;
}

void KedvoUiTdcLongTrans::showItemProperties(int index) {
    clearFieldValues();
    currentObjectId = index >= 0 && index < m_ids.length() ? m_ids[index] : PxDbObjectId::kNull;
    updateObjectButtons(this, m_transaction);
    noteObjectShown();
    addClassSection(m_transaction);
    fillFieldValueList(m_list);
}

void KedvoUiTdcLongTrans::collectListedIds(PxDbObjectIdArray& ids) const {
    ids.append(m_ids);
}

// The page shows the transaction alone.
bool KedvoUiTdcLongTrans::selectListedObject(PxDbObjectId id) {
    return !m_ids.isEmpty() && m_ids[0] == id;
}

// The DXF dialog reads the object; one held open for write is lowered to read meanwhile,
// one held open for read is shown as it is.
void KedvoUiTdcLongTrans::showDxf() {
    const bool lowered = m_transaction->isWriteEnabled();
    if (lowered) {
        if (Vstl::ErrorStatus es = m_transaction->downgradeOpen(); es != Vstl::eOk) {
            KedvoTools::alertErrorStatus(es);
            return;
        }
    }
    KedvoUiDlgDxf dialog(this, m_transaction);
    dialog.DoModal();
    if (!lowered)
        return;
    if (Vstl::ErrorStatus es = m_transaction->upgradeOpen(); es != Vstl::eOk)
        KedvoTools::alertErrorStatus(es);
}

void KedvoUiTdcLongTrans::showIdMap() {
    if (PxDbIdMapping* idMap = m_transaction->activeIdMap()) {
        KedvoUiTdmIdMap browser(*idMap, this, nullptr);
        browser.DoModal();
    }
}

void KedvoUiTdcLongTrans::showExtensionDictionary() {
    KedvoUiTdmDatabase dialog(m_transaction->extensionDictionary(), this);
    dialog.DoModal();
}

void KedvoUiTdcLongTrans::showReactors() {
    KedvoUiDlgReactors dialog(this, m_transaction);
    dialog.DoModal();
}

void KedvoUiTdcLongTrans::showXdata() {
    KedvoUiDlgXdata dialog(this, m_transaction);
    dialog.DoModal();
}

void KedvoUiTdcLongTrans::showDatabase() {
    // A transaction that belongs to no database opens no dialog.
    if (PxDbDatabase* database = m_transaction->database(); database != nullptr) {
        KedvoUiTdmDatabase dialog(database, this, "Database For Object");
        dialog.DoModal();
    }
}

void KedvoUiTdcLongTrans::showDocument() {
    PxDbDatabase* database = m_transaction->database();
    // The document is looked up through the database, so a missing database or document manager
    // gives null, and the method then returns without a message.
    PxApDocument* document = database != nullptr && pxDocManagerPtr() != nullptr
                                 ? pxDocManagerPtr()->document(database)
                                 : nullptr;
    if (document == nullptr)
        return;
    KedvoUiTdmEditor dialog(this, document);
    dialog.DoModal();
}

bool KedvoUiTdcLongTrans::collectReferences(PxDbObjectIdArray& hardPointers,
                                            PxDbObjectIdArray& softPointers,
                                            PxDbObjectIdArray& hardOwnership,
                                            PxDbObjectIdArray& softOwnership) {
    // The transaction is held open by the caller: it is filed out as it is.
    KedvoReferenceFiler filer;
    // Filing the object out makes it pass its references to the filer, which keeps the ids apart
    // by kind. The assignments below replace whatever the four output arrays held before.
    m_transaction->dwgOut(&filer);
    hardPointers = filer.hardPointerIds;
    softPointers = filer.softPointerIds;
    hardOwnership = filer.hardOwnershipIds;
    softOwnership = filer.softOwnershipIds;
    return true;
}
