#include "testcommands/KedvoUiDlgSelSet.h"

#include "CDataExchange.h"
#include "CWnd.h"
#include "PxDbEntity.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "util/KedvoModuleInstance.h"
#include "inspect/KedvoUiTdmObjects.h"
#include "res/resource.h"
#include "util/KedvoPromptTools.h"
#include "util/KedvoRbList.h"
#include "util/KedvoSelSet.h"
#include "util/KedvoUiPrCorner.h"
#include "util/KedvoUiPrPoint.h"

#include <memory>
#include <vector>

namespace {

enum Method {
    kUser,
    kImplied,
    kCrossing,
    kCrossingPolygon,
    kFence,
    kLast,
    kPoint,
    kPrevious,
    kWindow,
    kWindowPolygon,
    kFilterOnly,
    kAll,
    kBox,
};

const char* const kMethodNames[] = {
    "User",     "Implied", "Crossing",       "Crossing Polygon", "Fence", "Last", "Point",
    "Previous", "Window",  "Window Polygon", "Filter Only",      "All",   "Box",
};

const int kFlagIds[] = {
    IDC_KEDVO_SELSET_FILTER_LOCKED,      IDC_KEDVO_SELSET_REJECT_NON_CURRENT,
    IDC_KEDVO_SELSET_REJECT_PS_VIEWPORT, IDC_KEDVO_SELSET_ALLOW_DUPLICATES,
    IDC_KEDVO_SELSET_ALLOW_SINGLE,
};
const int kCallbackIds[] = {IDC_KEDVO_SELSET_KEYWORD_CALLBACK, IDC_KEDVO_SELSET_OTHER_CALLBACK};

PxResBuf* printKeyword(const char* keyword) {
    pxutPrintf("\nKEYWORD: %s", keyword);
    return nullptr;
}

PxResBuf* printOtherInput(const char* input) {
    pxutPrintf("\nOTHER INPUT: %s", input);
    return nullptr;
}

// Every registered class derived from PxDbEntity, once each.
std::vector<PxRxClass*> entityClasses() {
    std::vector<PxRxClass*> classes;
    auto* dictionary = PxRxDictionary::cast(pxrxSysRegistry()->at("ClassDictionary"));
    if (dictionary == nullptr)
        return classes;
    std::unique_ptr<PxRxDictionaryIterator> entries(dictionary->newIterator());
    for (; !entries->done(); entries->next()) {
        auto* aClass = PxRxClass::cast(entries->object());
        if (aClass != nullptr && aClass->isDerivedFrom(PxDbEntity::desc()))
            classes.push_back(aClass);
    }
    return classes;
}

PxResBuf* newStringNode(int code, const char* text) {
    PxResBuf* node = pxutNewRb(code);
    if (node != nullptr)
        pxutNewString(text, node->resval.string);
    return node;
}

// Corners with a solid or dashed rubber band; false when either is not answered.
bool askCorners(PxGePoint3d& first, PxGePoint3d& second, bool dashed) {
    KedvoUiPrPoint firstPrompt("Specify first corner");
    if (firstPrompt.execute() != KedvoUiPrBase::kOk)
        return false;
    KedvoUiPrCorner otherPrompt("Specify other corner", firstPrompt.value());
    otherPrompt.setUseDashedLine(dashed);
    if (otherPrompt.execute() != KedvoUiPrBase::kOk)
        return false;
    first = firstPrompt.value();
    second = otherPrompt.value();
    return true;
}

CString promptText(int on, const CString& text) {
    CString prompt;
    if (on != 0 && !text.IsEmpty())
        prompt.Format("\n%s", text.GetString());
    return prompt;
}

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiDlgSelSet, CPxUiDialog)
ON_CBN_SELENDOK(IDC_KEDVO_SELSET_METHOD, &KedvoUiDlgSelSet::OnSelectMethod)
ON_BN_CLICKED(IDC_KEDVO_SELSET_SELECT_PROMPT_ON, &KedvoUiDlgSelSet::OnSelectPromptOn)
ON_BN_CLICKED(IDC_KEDVO_SELSET_REMOVE_PROMPT_ON, &KedvoUiDlgSelSet::OnRemovePromptOn)
ON_BN_CLICKED(IDC_KEDVO_SELSET_APPLY_FILTER, &KedvoUiDlgSelSet::OnApplyFilter)
ON_BN_CLICKED(IDC_KEDVO_SELSET_SELECT, &KedvoUiDlgSelSet::OnRunTest)
END_MESSAGE_MAP()

KedvoUiDlgSelSet::KedvoUiDlgSelSet(CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_SEL_SET, parent, kedvoInstance()) {}

void KedvoUiDlgSelSet::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_SELSET_METHOD, m_methods);
    DDX_Control(pDX, IDC_KEDVO_SELSET_CLASS, m_classes);
    DDX_Control(pDX, IDC_KEDVO_SELSET_SELECT, m_selectButton);
    DDX_CBIndex(pDX, IDC_KEDVO_SELSET_METHOD, m_methodIndex);
    DDX_CBIndex(pDX, IDC_KEDVO_SELSET_CLASS, m_classIndex);
    DDX_Check(pDX, IDC_KEDVO_SELSET_FILTER_LOCKED, m_filterLockedLayers);
    DDX_Check(pDX, IDC_KEDVO_SELSET_REJECT_NON_CURRENT, m_rejectNonCurrentSpace);
    DDX_Check(pDX, IDC_KEDVO_SELSET_REJECT_PS_VIEWPORT, m_rejectPaperSpaceViewport);
    DDX_Check(pDX, IDC_KEDVO_SELSET_ALLOW_DUPLICATES, m_allowDuplicates);
    DDX_Check(pDX, IDC_KEDVO_SELSET_ALLOW_SINGLE, m_allowSingleOnly);
    DDX_Check(pDX, IDC_KEDVO_SELSET_KEYWORD_CALLBACK, m_keywordCallback);
    DDX_Check(pDX, IDC_KEDVO_SELSET_OTHER_CALLBACK, m_otherCallback);
    DDX_Check(pDX, IDC_KEDVO_SELSET_SELECT_PROMPT_ON, m_selectPromptOn);
    DDX_Check(pDX, IDC_KEDVO_SELSET_REMOVE_PROMPT_ON, m_removePromptOn);
    DDX_Text(pDX, IDC_KEDVO_SELSET_SELECT_PROMPT, m_selectPrompt);
    DDX_Text(pDX, IDC_KEDVO_SELSET_REMOVE_PROMPT, m_removePrompt);
    DDX_Check(pDX, IDC_KEDVO_SELSET_APPLY_FILTER, m_applyFilter);
    DDX_Check(pDX, IDC_KEDVO_SELSET_IS_KIND_OF, m_isKindOfTest);
}

BOOL KedvoUiDlgSelSet::OnInitDialog() {
    CPxUiDialog::OnInitDialog();
    m_selectButton.AutoLoad();
    for (const char* name : kMethodNames)
        m_methods.AddString(name);
    fillClasses();
    m_methods.SetCurSel(kUser);
    applyEnableRules();
    return TRUE;
}

void KedvoUiDlgSelSet::fillClasses() {
    for (PxRxClass* aClass : entityClasses()) {
        int item = m_classes.AddString(aClass->name());
        m_classes.SetItemDataPtr(item, aClass);
    }
    m_classes.SetCurSel(m_classes.FindStringExact(-1, "PxDbEntity"));
}

void KedvoUiDlgSelSet::enable(int id, bool on) {
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(on ? TRUE : FALSE);
}

// The edit boxes follow their check boxes, the class controls the filter check.
void KedvoUiDlgSelSet::enablePromptControls(bool on) {
    enable(IDC_KEDVO_SELSET_SELECT_PROMPT_ON, on);
    enable(IDC_KEDVO_SELSET_REMOVE_PROMPT_ON, on);
    enable(IDC_KEDVO_SELSET_SELECT_PROMPT,
           on && IsDlgButtonChecked(IDC_KEDVO_SELSET_SELECT_PROMPT_ON) != 0);
    enable(IDC_KEDVO_SELSET_REMOVE_PROMPT,
           on && IsDlgButtonChecked(IDC_KEDVO_SELSET_REMOVE_PROMPT_ON) != 0);
}

void KedvoUiDlgSelSet::enableFilterControls(bool on) {
    enable(IDC_KEDVO_SELSET_APPLY_FILTER, on);
    const bool classes = on && IsDlgButtonChecked(IDC_KEDVO_SELSET_APPLY_FILTER) != 0;
    enable(IDC_KEDVO_SELSET_CLASS, classes);
    enable(IDC_KEDVO_SELSET_IS_KIND_OF, classes);
}

void KedvoUiDlgSelSet::applyEnableRules() {
    const int method = m_methods.GetCurSel();
    const bool user = method == kUser;
    const bool last = method == kLast;
    for (int id : kFlagIds)
        enable(id, user || method == kPoint);
    for (int id : kCallbackIds)
        enable(id, user);
    enablePromptControls(user);
    enableFilterControls(!last);
}

void KedvoUiDlgSelSet::OnSelectMethod() {
    applyEnableRules();
}

void KedvoUiDlgSelSet::OnSelectPromptOn() {
    UpdateData(TRUE);
    enable(IDC_KEDVO_SELSET_SELECT_PROMPT, m_selectPromptOn != 0);
}

void KedvoUiDlgSelSet::OnRemovePromptOn() {
    UpdateData(TRUE);
    enable(IDC_KEDVO_SELSET_REMOVE_PROMPT, m_removePromptOn != 0);
}

void KedvoUiDlgSelSet::OnApplyFilter() {
    const bool on = IsDlgButtonChecked(IDC_KEDVO_SELSET_APPLY_FILTER) != 0;
    enable(IDC_KEDVO_SELSET_CLASS, on);
    enable(IDC_KEDVO_SELSET_IS_KIND_OF, on);
}

void KedvoUiDlgSelSet::configure(KedvoSelSet& selection) const {
    selection.setAllowSingleOnly(m_allowSingleOnly != 0, true);
    selection.setFilterLockedLayers(m_filterLockedLayers != 0);
    selection.setRejectNonCurrentSpace(m_rejectNonCurrentSpace != 0);
    selection.setRejectPaperSpaceViewport(m_rejectPaperSpaceViewport != 0);
    selection.setAllowDuplicates(m_allowDuplicates != 0);
    if (m_keywordCallback != 0) {
        selection.setKeywordCallback(printKeyword);
        selection.setKeywordList("MYkeyword _ MYkeyword");
    }
    if (m_otherCallback != 0)
        selection.setOtherCallback(printOtherInput);
}

// "<or", the DXF name of each class of the set, "or>"; the set is the chosen class and, for
// the isKindOf test, every class derived from it.
void KedvoUiDlgSelSet::buildFilter(KedvoRbList& filter) const {
    if (m_applyFilter == 0 || m_classIndex < 0)
        return;
    auto* chosen = static_cast<PxRxClass*>(m_classes.GetItemDataPtr(m_classIndex));
    if (chosen == nullptr)
        return;
    filter.addTail(newStringNode(-4, "<or"));
    for (PxRxClass* aClass : entityClasses()) {
        const bool inSet =
            aClass == chosen || (m_isKindOfTest != 0 && aClass->isDerivedFrom(chosen));
        if (inSet && aClass->dxfName() != nullptr)
            filter.addTail(newStringNode(0, aClass->dxfName()));
    }
    filter.addTail(newStringNode(-4, "or>"));
}

int KedvoUiDlgSelSet::runUserSelect(KedvoSelSet& selection, const KedvoRbList& filter) const {
    if (m_selectPromptOn == 0 && m_removePromptOn == 0)
        return selection.userSelect(filter.data());
    CString select = promptText(m_selectPromptOn, m_selectPrompt);
    CString remove = promptText(m_removePromptOn, m_removePrompt);
    return selection.userSelect(select, remove, filter.data());
}

int KedvoUiDlgSelSet::runMethod(KedvoSelSet& selection, const KedvoRbList& filter) const {
    const PxResBuf* rb = filter.data();
    PxGePoint3d first, second;
    PxGePoint3dArray points;
    switch (m_methodIndex) {
    case kUser:
        return runUserSelect(selection, filter);
    case kImplied:
        return selection.impliedSelect(rb);
    case kCrossing:
        return askCorners(first, second, true) ? selection.crossingSelect(first, second, rb)
                                               : KedvoSelSet::kCanceled;
    case kCrossingPolygon:
        return KedvoTools::collectPoints(points) == 0 ? selection.crossingPolygonSelect(points, rb)
                                                      : KedvoSelSet::kCanceled;
    case kFence:
        return KedvoTools::collectPoints(points) == 0 ? selection.fenceSelect(points, rb)
                                                      : KedvoSelSet::kCanceled;
    case kLast:
        return selection.lastSelect();
    case kPoint: {
        KedvoUiPrPoint prompt("Specify point");
        return prompt.execute() == KedvoUiPrBase::kOk ? selection.pointSelect(prompt.value(), rb)
                                                      : KedvoSelSet::kCanceled;
    }
    case kPrevious:
        return selection.previousSelect(rb);
    case kWindow:
        return askCorners(first, second, false) ? selection.windowSelect(first, second, rb)
                                                : KedvoSelSet::kCanceled;
    case kWindowPolygon:
        return KedvoTools::collectPoints(points) == 0 ? selection.windowPolygonSelect(points, rb)
                                                      : KedvoSelSet::kCanceled;
    case kFilterOnly:
        return selection.filterOnlySelect(rb);
    case kAll:
        return selection.allSelect(rb);
    case kBox:
        return askCorners(first, second, false) ? selection.boxSelect(first, second, rb)
                                                : KedvoSelSet::kCanceled;
    default:
        return -1;
    }
}

void KedvoUiDlgSelSet::showResult(KedvoSelSet& selection, int status) const {
    switch (status) {
    case KedvoSelSet::kSelected: {
        PxDbObjectIdArray ids;
        selection.asArray(ids);
        KedvoUiTdmObjects browser(ids, pxedGetVstlDwgView(), "Selected Objects");
        browser.DoModal();
        break;
    }
    case KedvoSelSet::kRejected:
        pxutPrintf("\nRejected.");
        break;
    case KedvoSelSet::kCanceled:
        pxutPrintf("\nCanceled.");
        break;
    default:
        AfxMessageBox("Nothing selected!", MB_OK | MB_ICONWARNING);
        break;
    }
}

void KedvoUiDlgSelSet::OnRunTest() {
    UpdateData(TRUE);
    BeginEditorCommand();
    KedvoSelSet selection;
    configure(selection);
    KedvoRbList filter;
    buildFilter(filter);
    const int status = runMethod(selection, filter);
    if (status < 0)
        AfxMessageBox("Nothing selected!", MB_OK | MB_ICONWARNING);
    else
        showResult(selection, status);
    CompleteEditorCommand(TRUE);
}

void kedvoTestSelSet() {
    KedvoUiDlgSelSet dialog(pxedGetVstlDwgView());
    dialog.DoModal();
}
