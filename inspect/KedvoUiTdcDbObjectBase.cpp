/*
 * Shows one database object at a time as rows of fields and values, and keeps the page in step
 * with it. The state the methods share is currentObjectId: those that need the object open it from
 * that id and close it again, and no object pointer is kept between calls. Choosing an object sets
 * the id, loads rows and buttons, tells the browser and starts a watch whose callback reloads the
 * page after a change. Rows are gathered first and reach the list control through
 * fillFieldValueList, so a load has to be followed by a fill.
 */
#include "inspect/KedvoUiTdcDbObjectBase.h"
#include "PxDbReferenceIndex.h"
#include "inspect/KedvoUiTdmObjects.h"

#include "CMenu.h"
#include "PxApDocManager.h"
#include "PxDbDatabase.h"
#include "PxDbHandle.h"
#include "PxDbMain.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxStatus.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "inspect/KedvoUiDlgDxf.h"
#include "inspect/KedvoUiDlgObjectId.h"
#include "inspect/KedvoUiDlgReactors.h"
#include "inspect/KedvoUiDlgXdata.h"
#include "inspect/KedvoUiTdmBase.h"
#include "inspect/KedvoUiTdmDatabase.h"
#include "inspect/KedvoUiTdmEditor.h"
#include "inspect/KedvoUiTdmReferences.h"
#include "instruments/KedvoReferenceFiler.h"
#include "res/resource.h"
#include "util/KedvoAppServices.h"
#include "util/KedvoCloneSet.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Used to disable the buttons together when there is no object. updateObjectButtons enables these
// same eight one by one, so a new button has to be added in both places.
constexpr std::array<int, 8> kObjectButtons = {
    IDC_KEDVO_DXF,      IDC_KEDVO_XDATA,    IDC_KEDVO_EXT_DICT,   IDC_KEDVO_REACTORS,
    IDC_KEDVO_DATABASE, IDC_KEDVO_DOCUMENT, IDC_KEDVO_REFERENCES, IDC_KEDVO_REFERENCED_BY};

// A page whose dialog template lacks one of the buttons is served as well: GetDlgItem gives null
// there and the id is skipped.
void enableControl(CWnd* page, int id, bool enable) {
    if (CWnd* control = page->GetDlgItem(id); control != nullptr)
        control->EnableWindow(enable ? TRUE : FALSE);
}

// xData hands over a result buffer chain that the caller has to release, even though only its
// presence matters here.
bool hasXdata(const PxDbObject* object) {
    PxResBuf* xdata = object->xData(nullptr);
    if (xdata == nullptr)
        return false;
    pxutRelRb(xdata);
    return true;
}

// The order of the tests matters: the document manager is asked only once both it and the database
// are known to exist.
bool hasDocument(PxDbDatabase* database) {
    return database != nullptr && pxDocManagerPtr() != nullptr &&
           pxDocManagerPtr()->document(database) != nullptr;
}

} // namespace

// The button handlers listed here only forward to the virtual show methods, so a derived page
// changes what a button does by overriding, say, showDxf, with no map entry of its own.
BEGIN_MESSAGE_MAP(KedvoUiTdcDbObjectBase, KedvoUiTdcRxObjectBase)
ON_WM_RBUTTONDOWN()
ON_WM_CONTEXTMENU()
ON_BN_CLICKED(IDC_KEDVO_DXF, &KedvoUiTdcDbObjectBase::OnShowDxf)
ON_BN_CLICKED(IDC_KEDVO_EXT_DICT, &KedvoUiTdcDbObjectBase::OnShowExtensionDictionary)
ON_BN_CLICKED(IDC_KEDVO_REACTORS, &KedvoUiTdcDbObjectBase::OnShowReactors)
ON_BN_CLICKED(IDC_KEDVO_XDATA, &KedvoUiTdcDbObjectBase::OnShowXdata)
ON_BN_CLICKED(IDC_KEDVO_DOCUMENT, &KedvoUiTdcDbObjectBase::OnShowDocument)
ON_BN_CLICKED(IDC_KEDVO_REFERENCES, &KedvoUiTdcDbObjectBase::OnShowReferences)
ON_BN_CLICKED(IDC_KEDVO_REFERENCED_BY, &KedvoUiTdcDbObjectBase::OnShowReferencedBy)
END_MESSAGE_MAP()

KedvoUiTdcDbObjectBase::KedvoUiTdcDbObjectBase() = default;

KedvoUiTdcDbObjectBase::~KedvoUiTdcDbObjectBase() = default;

void KedvoUiTdcDbObjectBase::showObjectProperties(PxDbObject* object) {
    // One scratch string serves several rows in turn, so each row has to be added before the next
    // value is formatted into it.
    CString text;
    addSectionHeader("PxDbObject");
    const PxRxClass* objectClass = object->isA();
    // A missing class is reported but does not end the listing: the name falls back to *Unknown*
    // and the remaining rows follow.
    if (objectClass == nullptr)
        AfxMessageBox("PxRxObject class has not called rxInit()!", MB_ICONERROR);
    addFieldValue("Class Name", objectClass != nullptr ? objectClass->name() : "*Unknown*");
    PxName name = {0, 0};
    pxdbGetVezName(name, object->objectId());
    // The legacy name holds the address of the object's stub; it is shown as an address.
    text.Format("%#lx", name[0]);
    addFieldValue("Entity Name", text);
    PxDbHandle handle;
    object->getPxDbHandle(handle);
    char handleText[256] = "";
    handle.getIntoAsciiBuffer(handleText, sizeof handleText);
    addFieldValue("Handle", handleText);
    addFieldValue("Database", KedvoText::databaseText(object->database(), text));
    addOwnerRow(object);
    addFieldValue("Merge Style", KedvoText::duplicateRecordCloningText(object->mergeStyle(), text));
    addBoolRow("Has Save Version Override", object->hasSaveVersionOverride());
    addBirthVersionRows(object);
    // Comes last, because the object's further class sections belong below the PxDbObject rows.
    addObjectChain(object);
}

void KedvoUiTdcDbObjectBase::addOwnerRow(PxDbObject* object) {
    CString text;
    PxDbObject* owner = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(owner, object->ownerId(), PxDb::kForRead);
    // The Owner row appears either way: when the owner cannot be opened, the status text stands in
    // for its class and handle. There is nothing to close on that path.
    if (es != Vstl::eOk) {
        addFieldValue("Owner", vstlErrorStatusText(es));
        return;
    }
    addFieldValue("Owner", KedvoText::objectText(owner, text));
    owner->close();
}

void KedvoUiTdcDbObjectBase::addBirthVersionRows(PxDbObject* object) {
    // The host always knows an object's birth version.
    PxDb::DwgVersion version = PxDb::kDwgCurrent;
    PxDb::MaintenanceReleaseVersion maintenance{};
    object->getObjectBirthVersion(version, maintenance);
    CString text;
    addFieldValue("Birth DWG Version", KedvoText::dwgVersionText(version, text));
    addIntRow("Birth Maintenance Version", static_cast<int>(maintenance));
}

void KedvoUiTdcDbObjectBase::addObjectIdRow(const char* field, PxDbObjectId id) {
    CString text;
    PxDbObject* object = nullptr;
    // Opened only long enough to build the text; each successful open is paired with the close
    // below.
    Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForRead);
    if (es != Vstl::eOk) {
        addFieldValue(field, vstlErrorStatusText(es));
        return;
    }
    addFieldValue(field, KedvoText::objectText(object, text));
    object->close();
}

void KedvoUiTdcDbObjectBase::addSymbolNameRow(const char* field, PxDbObjectId id) {
    CString name;
    KedvoTools::symbolName(id, name);
    addFieldValue(field, name);
}

void KedvoUiTdcDbObjectBase::addBoolRow(const char* field, bool value) {
    addFieldValue(field, value ? "True" : "False");
}

void KedvoUiTdcDbObjectBase::addIntRow(const char* field, int value) {
    CString text;
    text.Format("%d", value);
    addFieldValue(field, text);
}

void KedvoUiTdcDbObjectBase::showObjectOfId(PxDbObjectId id, CListCtrl& list) {
    // The id is set first because the three calls after it read it. The rows must also be loaded
    // before followShownObject, which copies them into the list.
    currentObjectId = id;
    loadCurrentObject();
    noteObjectShown();
    followShownObject(list);
}

void KedvoUiTdcDbObjectBase::loadCurrentObject() {
    // Clearing comes before the open, so an object that cannot be opened leaves an empty page with
    // its buttons disabled and not the rows of the previous object.
    clearFieldValues();
    PxDbObject* object = nullptr;
    // The last argument asks for erased objects too; without it a page could not go on showing its
    // object once that is erased.
    if (pxdbOpenObject(object, currentObjectId, PxDb::kForRead, true) != Vstl::eOk)
        object = nullptr;
    // Runs for a null object as well, which is how the buttons get disabled after a failed open.
    updateObjectButtons(this, object);
    if (object != nullptr) {
        showObjectProperties(object);
        if (CWnd* erased = GetDlgItem(IDC_KEDVO_ERASED_TEXT); erased != nullptr)
            erased->ShowWindow(object->isErased() ? SW_SHOW : SW_HIDE);
        object->close();
    }
}

void KedvoUiTdcDbObjectBase::followShownObject(CListCtrl& list) {
    // Created on first use and then kept; later calls only point it at another object. The
    // callback captures this page, and since the page owns the refresher, the callback does not
    // outlive it.
    if (m_liveRefresh == nullptr)
        m_liveRefresh = std::make_unique<KedvoLiveRefresh>(
            [this](const KedvoObjectChanges& changes) { refreshShownObject(changes); });
    m_liveRefresh->watch(currentObjectId);
    fillFieldValueList(list);
}

void KedvoUiTdcDbObjectBase::noteObjectShown() {
    // A page hosted by a dialog that is not a KedvoUiTdmBase has no browser to tell, and the call
    // does nothing.
    if (auto* browser = dynamic_cast<KedvoUiTdmBase*>(GetMainDialog()); browser != nullptr)
        browser->objectShown(this, currentObjectId);
}

void KedvoUiTdcDbObjectBase::OnTabActivation(BOOL active) {
    // Only arriving on the tab counts as a visit; leaving it is not reported.
    if (active != FALSE)
        noteObjectShown();
}

// A page without a list or tree of its own adds nothing and leaves ids as it came. Pages that list
// objects override this together with selectListedObject.
void KedvoUiTdcDbObjectBase::collectListedIds(PxDbObjectIdArray& ids) const {
    (void)ids;
}

bool KedvoUiTdcDbObjectBase::selectListedObject(PxDbObjectId id) {
    (void)id;
    // Nothing is listed at this level, so no id can be selected; the caller learns that from false
    // and the page stays unchanged.
    return false;
}

bool KedvoUiTdcDbObjectBase::showUnlistedObject(PxDbObjectId id) {
    (void)id;
    return false;
}

HTREEITEM KedvoUiTdcDbObjectBase::findTreeItem(const CTreeCtrl& tree, const PxDbObjectIdArray& ids,
                                               PxDbObjectId id) {
    // Without this test a null id would match the first item whose entry in ids is null.
    if (id.isNull())
        return nullptr;
    // Depth first, in the order the tree shows its items.
    std::vector<HTREEITEM> pending;
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item))
        pending.push_back(item);
    // The vector is used as a stack whose top is its end, so siblings go in reversed to come out
    // in display order. With roots A and B, and C and D under A, it holds B, A; popping A leaves
    // B, D, C; the visits run A, C, D, B.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        const auto index = static_cast<int>(tree.GetItemData(item));
        // Item data outside the array marks an item that stands for no object. With three ids,
        // data of -1 or 3 fails the range test before ids is indexed, but the children of such an
        // item are still searched. When an id is listed twice, the first item in display order
        // wins.
        if (index >= 0 && index < ids.length() && ids[index] == id)
            return item;
        std::vector<HTREEITEM> children;
        for (HTREEITEM child = tree.GetChildItem(item); child != nullptr;
             child = tree.GetNextSiblingItem(child))
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

bool KedvoUiTdcDbObjectBase::selectTreeObject(CTreeCtrl& tree, const PxDbObjectIdArray& ids,
                                              PxDbObjectId id) {
    HTREEITEM item = findTreeItem(tree, ids, id);
    // An object that is not in the tree leaves the present selection alone.
    if (item == nullptr)
        return false;
    tree.SelectItem(item);
    return true;
}

void KedvoUiTdcDbObjectBase::refreshShownObject(const KedvoObjectChanges& changes) {
    CListCtrl* list = rowsList();
    // A change can be reported while the page has no list or no window; there is nothing to redraw
    // then.
    if (list == nullptr || GetSafeHwnd() == nullptr)
        return;
    // This has to be a copy taken before the reload, since loadCurrentObject clears the page's
    // rows and fills them anew.
    const KedvoPageRows before = pageRows();
    const int selected = list->GetNextItem(-1, LVNI_SELECTED);
    loadCurrentObject();
    std::set<int> changed;
    // Differences are collected by their row number in the new rows. A row that exists only in the
    // old ones has a negative afterRow, so it is neither marked nor counted, and the set keeps a
    // row reported twice from counting twice.
    for (const KedvoRowDifference& difference : kedvoRowDifferences(before, pageRows()))
        if (difference.afterRow >= 0)
            changed.insert(difference.afterRow);
    markRows(changed);
    fillFieldValueList(*list);
    // The selection is restored by position, as refilling replaces the items. If row 12 was
    // selected and only 10 rows remain, nothing is selected.
    if (selected >= 0 && selected < list->GetItemCount())
        list->SetItemState(selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    char handle[20] = "";
    currentObjectId.handle().getIntoAsciiBuffer(handle, sizeof handle);
    CString what;
    // A change of the erased state takes precedence over a plain modification in the message. With
    // handle 2F, two changed rows and no erasure the line reads "Shown object 2F modified, 2 rows
    // changed."
    if (changes.erasedChanged)
        what = changes.erased ? "erased" : "un-erased";
    else
        what = "modified";
    if (!changed.empty()) {
        CString rows;
        rows.Format(", %d %s changed", static_cast<int>(changed.size()),
                    changed.size() == 1 ? "row" : "rows");
        what += rows;
    }
    pxutPrintf("\nShown object %s %s.", handle, static_cast<const char*>(what));
}

void KedvoUiTdcDbObjectBase::updateObjectButtons(CWnd* page, PxDbObject* object) {
    if (object == nullptr) {
        for (int id : kObjectButtons)
            enableControl(page, id, false);
        return;
    }
    enableControl(page, IDC_KEDVO_XDATA, hasXdata(object));
    enableControl(page, IDC_KEDVO_EXT_DICT, !object->extensionDictionary().isNull());
    const PxDbReactorArray* reactors = object->reactors();
    enableControl(page, IDC_KEDVO_REACTORS, reactors != nullptr && reactors->length() > 0);
    enableControl(page, IDC_KEDVO_DXF, true);
    PxDbObjectIdArray hardPointers, softPointers, hardOwnership, softOwnership;
    // collectReferences opens the object through currentObjectId and not through the pointer given
    // here, so the two must name the same object. That second open is for read, as is the one in
    // loadCurrentObject, and so is a further reader of the same object.
    const bool references =
        collectReferences(hardPointers, softPointers, hardOwnership, softOwnership) &&
        (hardPointers.length() + softPointers.length() + hardOwnership.length() +
         softOwnership.length()) > 0;
    enableControl(page, IDC_KEDVO_REFERENCES, references);
    enableControl(page, IDC_KEDVO_REFERENCED_BY, object->database() != nullptr);
    enableControl(page, IDC_KEDVO_DATABASE, object->database() != nullptr);
    enableControl(page, IDC_KEDVO_DOCUMENT, hasDocument(object->database()));
}

PxDbObject* KedvoUiTdcDbObjectBase::openCurrentForButton() {
    // No box for a null id: a page that shows no object simply ignores the button. The caller owns
    // the returned open object and has to close it.
    if (currentObjectId.isNull())
        return nullptr;
    PxDbObject* object = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(object, currentObjectId, PxDb::kForRead, true);
    if (es != Vstl::eOk) {
        KedvoTools::alertErrorStatus(es);
        return nullptr;
    }
    return object;
}

void KedvoUiTdcDbObjectBase::showDxf() {
    PxDbObject* object = openCurrentForButton();
    if (object == nullptr)
        return;
    // The dialog works on the open object, so the close waits until DoModal returns. Reactors and
    // xdata are shown the same way.
    KedvoUiDlgDxf dialog(this, object);
    dialog.DoModal();
    object->close();
}

void KedvoUiTdcDbObjectBase::showExtensionDictionary() {
    PxDbObject* object = openCurrentForButton();
    if (object == nullptr)
        return;
    const PxDbObjectId dictionaryId = object->extensionDictionary();
    // Only the dictionary's id is needed, so the object is closed before the dialog and is not
    // held open while the user browses.
    object->close();
    KedvoUiTdmDatabase dialog(dictionaryId, this);
    dialog.DoModal();
}

void KedvoUiTdcDbObjectBase::showReactors() {
    PxDbObject* object = openCurrentForButton();
    if (object == nullptr)
        return;
    KedvoUiDlgReactors dialog(this, object);
    dialog.DoModal();
    object->close();
}

void KedvoUiTdcDbObjectBase::showXdata() {
    PxDbObject* object = openCurrentForButton();
    if (object == nullptr)
        return;
    KedvoUiDlgXdata dialog(this, object);
    dialog.DoModal();
    object->close();
}

void KedvoUiTdcDbObjectBase::showDatabase() {
    PxDbObject* object = openCurrentForButton();
    if (object == nullptr)
        return;
    PxDbDatabase* database = object->database();
    // The database pointer is read while the object is open; after that the object is released
    // before the modal dialog starts.
    object->close();
    if (database == nullptr)
        return;
    KedvoUiTdmDatabase dialog(database, this, "Database For Object");
    dialog.DoModal();
}

void KedvoUiTdcDbObjectBase::showDocument() {
    PxDbObject* object = openCurrentForButton();
    if (object == nullptr)
        return;
    PxDbDatabase* database = object->database();
    object->close();
    // Looked up again at the click, because the button's state dates from the time the object was
    // loaded and the document may have closed since.
    PxApDocument* document = database != nullptr && pxDocManagerPtr() != nullptr
                                 ? pxDocManagerPtr()->document(database)
                                 : nullptr;
    if (document == nullptr)
        return;
    KedvoUiTdmEditor dialog(this, document);
    dialog.DoModal();
}

void KedvoUiTdcDbObjectBase::showReferences() {
    PxDbObjectIdArray hardPointers, softPointers, hardOwnership, softOwnership;
    // A failed open has already been shown in a box by openCurrentForButton, so this returns
    // quietly.
    if (!collectReferences(hardPointers, softPointers, hardOwnership, softOwnership))
        return;
    KedvoUiTdmReferences dialog(hardPointers, softPointers, hardOwnership, softOwnership, this);
    dialog.DoModal();
}

void KedvoUiTdcDbObjectBase::showReferencedBy() {
    PxArray<PxDbReferrer> referrers;
    if (currentObjectId.isNull() || pxdbGetReferrers(currentObjectId, referrers) != Vstl::eOk)
        return;
    PxDbObjectIdArray ids;
    CStringArray kinds;
    for (const PxDbReferrer& referrer : referrers) {
        // The two arrays run in parallel: entry i of kinds describes entry i of ids, so both must
        // grow together in each pass. The dialog gets a pointer to kinds, which stays valid
        // because DoModal returns before the array is destroyed.
        ids.append(referrer.id);
        kinds.Add(pxdbReferenceKindName(referrer.kind));
    }
    char handle[20] = "";
    currentObjectId.handle().getIntoAsciiBuffer(handle, sizeof handle);
    CString title;
    title.Format("Referenced By %s", handle);
    KedvoUiTdmObjects dialog(ids, this, title, &kinds);
    dialog.DoModal();
}

bool KedvoUiTdcDbObjectBase::collectReferences(PxDbObjectIdArray& hardPointers,
                                               PxDbObjectIdArray& softPointers,
                                               PxDbObjectIdArray& hardOwnership,
                                               PxDbObjectIdArray& softOwnership) {
    PxDbObject* object = openCurrentForButton();
    if (object == nullptr)
        return false;
    KedvoReferenceFiler filer;
    // The object is written to a filer that sorts the ids it is given by kind of reference, so
    // references are found without knowing the object's class. The filer keeps the ids itself,
    // which lets the object be closed before they are copied out. On a false return the four
    // arrays are left as they were.
    object->dwgOut(&filer);
    object->close();
    hardPointers = filer.hardPointerIds;
    softPointers = filer.softPointerIds;
    hardOwnership = filer.hardOwnershipIds;
    softOwnership = filer.softOwnershipIds;
    return true;
}

void KedvoUiTdcDbObjectBase::OnRButtonDown(UINT flags, CPoint point) {
    if (currentObjectId.isNull()) {
        Default();
        return;
    }
    (void)flags;
    // Mouse messages carry client coordinates while the popup menu is placed in screen
    // coordinates. WM_CONTEXTMENU already brings screen coordinates, so OnContextMenu passes its
    // point on unchanged.
    ClientToScreen(&point);
    showContextMenu(point);
}

// A right click on the rows opens the same menu as one on the page; with no object shown, the
// rows' own.
void KedvoUiTdcDbObjectBase::OnContextMenu(CWnd* window, CPoint point) {
    if (currentObjectId.isNull()) {
        KedvoUiTdcRxObjectBase::OnContextMenu(window, point);
        return;
    }
    // Clicks on the page itself are served by OnRButtonDown, so only messages from the rows' list
    // open the menu here and one click does not ask for it twice.
    if (rowsList() != nullptr && window != nullptr &&
        window->GetSafeHwnd() == rowsList()->GetSafeHwnd())
        showContextMenu(point);
}

void KedvoUiTdcDbObjectBase::showContextMenu(CPoint screenPoint) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_KEDVO_OBJECT_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    // The popup belongs to menu, which therefore has to stay alive during the tracking. The chosen
    // item reaches this page as a command and is handled in OnCommand.
    popup->TrackPopupMenu(TPM_LEFTBUTTON, screenPoint.x, screenPoint.y, this);
}

// The clone set of the object's database gains or loses the object; a database the set does
// not know is left alone.
void KedvoUiTdcDbObjectBase::changeCloneSet(bool add) {
    KedvoAppServices* services = kedvoAppServices();
    if (services == nullptr || currentObjectId.isNull())
        return;
    PxDbObjectIdArray ids;
    // The set takes arrays, so the one object travels in an array of length one.
    ids.append(currentObjectId);
    if (add)
        services->cloneSet().addObjects(ids);
    else
        services->cloneSet().removeObjects(ids);
}

BOOL KedvoUiTdcDbObjectBase::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Menu choices arrive with a zero notification code, but so do button clicks, since BN_CLICKED
    // is zero; the id alone tells them apart here.
    if (code == 0 && (id == ID_KEDVO_ADD_TO_SET || id == ID_KEDVO_DELETE_FROM_SET)) {
        changeCloneSet(id == ID_KEDVO_ADD_TO_SET);
        return TRUE;
    }
    // A non-zero code is turned into id 0, which has no case, so a control's notification cannot
    // start a menu command.
    switch (code == 0 ? id : 0) {
    case ID_KEDVO_RUN_COMMAND:
        runCommand();
        return TRUE;
    case ID_KEDVO_COMPARE:
        compare();
        return TRUE;
    case ID_KEDVO_SAVE_REFERENCES_JSON:
        saveReferencesJson();
        return TRUE;
    default:
        break;
    }
    if (code == 0 && id == ID_KEDVO_OBJECT_ID_DETAILS) {
        KedvoUiDlgObjectId dialog(currentObjectId, this);
        dialog.DoModal();
        return TRUE;
    }
    // What is not handled above must reach the base class, as the button entries of the message
    // map are served from there.
    return KedvoUiTdcRxObjectBase::OnCommand(wParam, lParam);
}
