/*
 * Copies part or all of one drawing into a new database, then shows that database or inserts it
 * into a second drawing. Each wblock button prepares a callable and hands it to wblockAndDeliver,
 * which runs it under a lock on the source, owns the database it makes and passes it on to
 * deliver. The destination row settles the rest: a drawing receives an insert, while the temporary
 * entry just has the result shown. List rows double as indexes into m_databases, so both lists
 * must keep the order of that array.
 */
#include "testcommands/KedvoUiTdcWblockClone.h"

#include "CCvUiTabMainDialog.h"
#include "CDataExchange.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxGeMatrix3d.h"
#include "res/resource.h"
#include "testcommands/KedvoTransDbSteps.h"
#include "util/KedvoAppServices.h"
#include "util/KedvoCloneSet.h"
#include "util/KedvoDocLockWrite.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrPoint.h"

#include <memory>

namespace {
const char* const kTempDatabase = "** TEMP DATABASE **";
} // namespace

BEGIN_MESSAGE_MAP(KedvoUiTdcWblockClone, CPxUiTabChildDialog)
ON_LBN_SELCHANGE(IDC_KEDVO_SOURCE_DATABASES, &KedvoUiTdcWblockClone::OnSourceChanged)
ON_LBN_SELCHANGE(IDC_KEDVO_DESTINATION_DATABASES, &KedvoUiTdcWblockClone::OnDestinationChanged)
ON_BN_CLICKED(IDC_KEDVO_SELECT_BASE_POINT, &KedvoUiTdcWblockClone::OnSelectBasePoint)
ON_BN_CLICKED(IDC_KEDVO_WBLOCK_CLONE_SET, &KedvoUiTdcWblockClone::OnWblockCloneSet)
ON_BN_CLICKED(IDC_KEDVO_WBLOCK_BLOCK, &KedvoUiTdcWblockClone::OnWblockBlock)
ON_BN_CLICKED(IDC_KEDVO_WBLOCK_ALL, &KedvoUiTdcWblockClone::OnWblockAll)
END_MESSAGE_MAP()

KedvoUiTdcWblockClone::KedvoUiTdcWblockClone() : m_cloneSet(kedvoAppServices()->cloneSet()) {}

void KedvoUiTdcWblockClone::DoDataExchange(CDataExchange* pDX) {
    CPxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_SOURCE_DATABASES, m_sourceList);
    DDX_Control(pDX, IDC_KEDVO_DESTINATION_DATABASES, m_destinationList);
    DDX_Control(pDX, IDC_KEDVO_SELECT_BASE_POINT, m_pickButton);
    DDX_Control(pDX, IDC_KEDVO_SOURCE_BLOCKS, m_blockCombo);
    DDX_CBIndex(pDX, IDC_KEDVO_SOURCE_BLOCKS, m_blockIndex);
    DDX_Check(pDX, IDC_KEDVO_FORCE_WBLOCK_COPY, m_forceWblockDatabaseCopy);
    DDX_Check(pDX, IDC_KEDVO_SAVE_RESULT, m_saveResult);
}

BOOL KedvoUiTdcWblockClone::OnInitDialog() {
    CPxUiTabChildDialog::OnInitDialog();
    m_pickButton.AutoLoad();
    m_cloneSet.databases(m_databases);
    for (PxDbDatabase* database : m_databases) {
        KedvoTransDbSteps::addDatabaseText(m_sourceList, database);
        KedvoTransDbSteps::addDatabaseText(m_destinationList, database);
    }
    // Added after the drawings, so its row lies one past the end of m_databases. With two drawings
    // it is row 2, which fails the test 2 < 2 in destinationDatabase and yields null.
    m_destinationList.AddString(kTempDatabase);
    m_sourceList.SetCurSel(0);
    m_destinationList.SetCurSel(0);
    KedvoTransDbSteps::fillBlockNames(m_blockNames, m_blockCombo, sourceDatabase());
    // Both lists start on row 0, so source and destination are equal here and the wblock buttons
    // start disabled.
    applySourceDestinationRule();
    showBasePoint();
    return TRUE;
}

PxDbDatabase* KedvoUiTdcWblockClone::sourceDatabase() const {
    // GetCurSel gives -1 when nothing is selected; the range check turns that into null.
    const int index = m_sourceList.GetCurSel();
    return index >= 0 && index < m_databases.length() ? m_databases[index] : nullptr;
}

PxDbDatabase* KedvoUiTdcWblockClone::destinationDatabase() const {
    const int index = m_destinationList.GetCurSel();
    return index >= 0 && index < m_databases.length() ? m_databases[index] : nullptr;
}

void KedvoUiTdcWblockClone::applySourceDestinationRule() {
    const bool differ = sourceDatabase() != destinationDatabase();
    for (int id : {IDC_KEDVO_WBLOCK_CLONE_SET, IDC_KEDVO_WBLOCK_BLOCK, IDC_KEDVO_WBLOCK_ALL})
        GetDlgItem(id)->EnableWindow(differ);
}

void KedvoUiTdcWblockClone::showBasePoint() {
    CString text;
    GetDlgItem(IDC_KEDVO_BASE_POINT)->SetWindowText(KedvoText::point3dText(m_basePoint, text));
}

void KedvoUiTdcWblockClone::OnSourceChanged() {
    // The combo and m_blockNames are refilled together because OnWblockBlock uses the combo's
    // index to look up the block id.
    KedvoTransDbSteps::fillBlockNames(m_blockNames, m_blockCombo, sourceDatabase());
    applySourceDestinationRule();
}

void KedvoUiTdcWblockClone::OnSelectBasePoint() {
    GetMainDialog()->BeginEditorCommand();
    KedvoUiPrPoint prompt("Base point");
    // A cancelled prompt leaves the old base point. The answer comes in UCS coordinates and is
    // stored in world coordinates.
    if (prompt.execute() == KedvoUiPrBase::kOk)
        KedvoTools::ucsToWcsPoint(m_basePoint, prompt.value());
    // Runs after a cancel too, since it ends what BeginEditorCommand started.
    GetMainDialog()->CompleteEditorCommand(TRUE);
    showBasePoint();
}

void KedvoUiTdcWblockClone::OnWblockCloneSet() {
    PxDbDatabase* source = sourceDatabase();
    if (source == nullptr)
        return;
    PxDbObjectIdArray members;
    m_cloneSet.objectsFor(source, members);
    // Entities go into the wblock; the other objects follow through the application editor
    // reactor's handling of the clone set.
    PxDbObjectIdArray entities;
    for (const PxDbObjectId& id : members) {
        PxDbObject* object = nullptr;
        if (pxdbOpenObject(object, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        // Just the id is kept, so each object can be closed before the wblock runs.
        if (PxDbEntity::cast(object) != nullptr)
            entities.append(id);
        object->close();
    }
    // Capturing locals by reference works because wblockAndDeliver calls the lambda before it
    // returns.
    wblockAndDeliver([&](PxDbDatabase*& made) {
        return KedvoTransDbSteps::withOriginalXrefSymbols(
            source, nullptr, [&] { return source->wblock(made, entities, m_basePoint); });
    });
}

void KedvoUiTdcWblockClone::OnWblockBlock() {
    UpdateData(TRUE);
    CString name;
    PxDbObjectId blockId;
    if (m_blockCombo.GetCurSel() < 0 ||
        !m_blockNames.getAt(m_blockCombo.GetCurSel(), name, blockId))
        return;
    PxDbDatabase* source = sourceDatabase();
    wblockAndDeliver([&](PxDbDatabase*& made) {
        return KedvoTransDbSteps::withOriginalXrefSymbols(
            source, nullptr, [&] { return source->wblock(made, blockId); });
    });
}

void KedvoUiTdcWblockClone::OnWblockAll() {
    UpdateData(TRUE);
    PxDbDatabase* source = sourceDatabase();
    if (source == nullptr)
        return;
    // The check box value is current because of the UpdateData above, and the request has to reach
    // the source before its wblock call.
    if (m_forceWblockDatabaseCopy)
        source->forceWblockDatabaseCopy();
    wblockAndDeliver([&](PxDbDatabase*& made) {
        return KedvoTransDbSteps::withOriginalXrefSymbols(source, nullptr,
                                                          [&] { return source->wblock(made); });
    });
}

void KedvoUiTdcWblockClone::wblockAndDeliver(
    const std::function<Vstl::ErrorStatus(PxDbDatabase*&)>& wblock) {
    // Refreshes m_saveResult for deliver; OnWblockCloneSet does no UpdateData of its own.
    UpdateData(TRUE);
    PxDbDatabase* made = nullptr;
    Vstl::ErrorStatus es = Vstl::eOk;
    {
        // The inner block destroys this lock before deliver locks the destination, so the two
        // locks are not held together.
        KedvoDocLockWrite sourceLock(sourceDatabase());
        es = sourceLock.lock();
        if (es == Vstl::eOk)
            es = wblock(made);
    }
    // Takes ownership before the status is checked, so a database made by a failed wblock is
    // deleted as well. A null pointer is fine here.
    std::unique_ptr<PxDbDatabase> wblocked(made);
    if (es != Vstl::eOk) {
        KedvoTransDbSteps::alertFailure("Wblock failed: %s", es);
        return;
    }
    deliver(wblocked.get());
}

void KedvoUiTdcWblockClone::deliver(PxDbDatabase* wblocked) {
    PxDbDatabase* destination = destinationDatabase();
    // Null stands for the temporary entry: there is nothing to insert into, so the new database
    // itself is the result.
    if (destination == nullptr) {
        KedvoTransDbSteps::showResult(wblocked, this, "Wblock'd Database", m_saveResult);
        return;
    }
    KedvoDocLockWrite destinationLock(destination);
    if (destinationLock.lockAndSetCurrent() != Vstl::eOk)
        return;
    // The identity matrix keeps coordinates unchanged. Passing false means the wblocked database
    // need not be preserved, which suits a temporary that the caller deletes afterwards.
    if (Vstl::ErrorStatus es = destination->insert(PxGeMatrix3d::kIdentity, wblocked, false);
        es != Vstl::eOk) {
        KedvoTransDbSteps::alertFailure("Insert failed: %s", es);
        return;
    }
    KedvoTransDbSteps::showResult(destination, this, "Wblock/Insert Database", m_saveResult);
}
