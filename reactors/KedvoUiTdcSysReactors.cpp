/*
 * Turns the check boxes of one dialog page into running or deleted system monitors, and reads
 * running monitors back into boxes. Both directions share the pointers from kedvoReactors(), where
 * a non-null pointer means that the monitor is on. The constructor fills m_boxes from them,
 * DoDataExchange moves the values between m_boxes and the controls, and the main dialog's OK
 * passes m_boxes to apply. The monitors stay as they are until that last step. apply and
 * currentBoxes are static, so they also work without a page.
 */
#include "reactors/KedvoUiTdcSysReactors.h"

#include "CDataExchange.h"
#include "PxApDocManager.h"
#include "PxApLongTransactionManager.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLayoutManager.h"
#include "PxUtPrintf.h"
#include "reactors/KedvoDLinkerReactor.h"
#include "reactors/KedvoDatabaseReactor.h"
#include "reactors/KedvoDocumentReactor.h"
#include "reactors/KedvoEdInputContextReactor.h"
#include "reactors/KedvoEditorReactor.h"
#include "reactors/KedvoEventReactor.h"
#include "reactors/KedvoGsReactor.h"
#include "reactors/KedvoLayoutManagerReactor.h"
#include "reactors/KedvoLongTransactionReactor.h"
#include "reactors/KedvoReactorState.h"
#include "reactors/KedvoTransactionReactor.h"
#include "res/resource.h"

namespace {

// Gives exactly 0 or 1, the values that DDX_Check uses for a cleared and a set box.
int box(bool on) {
    return on ? 1 : 0;
}

// Brings one monitor to the state of its "On" box: creates and attaches it, or detaches and
// deletes it, printing the monitor's on or off line. Returns the monitor when it is on.
template <typename Monitor, typename Attach, typename Detach>
Monitor* switchMonitor(Monitor*& monitor, int on, const char* name, Attach attach, Detach detach) {
    // The monitor changes only when box and pointer disagree. With on = 1 and a monitor already
    // there, neither branch runs, nothing is printed and the existing monitor is returned.
    if (on != 0 && monitor == nullptr) {
        monitor = new Monitor();
        pxutPrintf("\n%s Reactor Spy Turned On ...", name);
        // Attaching comes after the message, so anything the monitor prints while attaching
        // appears below its "On" line.
        attach(monitor);
    } else if (on == 0 && monitor != nullptr) {
        // Detaching needs the living monitor, so it comes before delete. Clearing the pointer
        // afterwards makes the state read as off, and monitor is a reference, so this reaches the
        // shared state.
        detach(monitor);
        delete monitor;
        monitor = nullptr;
        pxutPrintf("\n%s Reactor Spy Turned Off ...", name);
    }
    return monitor;
}

// Monitors that register themselves on construction and unregister on destruction.
template <typename Monitor>
Monitor* switchSelfRegistering(Monitor*& monitor, int on, const char* name) {
    // Both steps are empty because the constructor and destructor called inside switchMonitor
    // already do the work.
    return switchMonitor(
        monitor, on, name, [](Monitor*) {}, [](Monitor*) {});
}

// Does nothing when there is no document manager. The monitor object exists by then, so its box
// still reads as on.
void addToDocManager(KedvoDocumentReactor* monitor) {
    if (PxApDocManager* manager = pxDocManagerPtr())
        manager->addReactor(monitor);
}

void addToLongTransactions(KedvoLongTransactionReactor* monitor) {
    if (PxApLongTransactionManager* manager = pxapLongTransactionManagerPtr())
        manager->addReactor(monitor);
}

// Both the services and their layout manager may be absent, so each is tested before the reactor
// is added.
void addToLayoutManager(KedvoLayoutManagerReactor* monitor) {
    PxDbHostApplicationServices* services = pxdbHostApplicationServices();
    if (services != nullptr && services->layoutManager() != nullptr)
        services->layoutManager()->addReactor(monitor);
}

// Fills the detach parameter where switchMonitor has no separate step to run before delete.
template <typename Monitor> void nothing(Monitor*) {}

} // namespace

// Starts the page from the monitors' present state, so pressing OK without touching a box switches
// nothing.
KedvoUiTdcSysReactors::KedvoUiTdcSysReactors() : m_boxes(currentBoxes()) {}

KedvoUiTdcSysReactors::Boxes KedvoUiTdcSysReactors::currentBoxes() {
    const KedvoReactorState& state = kedvoReactors();
    Boxes boxes;
    boxes.eventOn = box(state.event != nullptr);
    // The null test comes first because showDetails needs a monitor. A monitor that is off
    // therefore always shows a cleared details box.
    boxes.eventDetails = box(state.event != nullptr && state.event->showDetails());
    boxes.editorOn = box(state.editor != nullptr);
    boxes.editorDetails = box(state.editor != nullptr && state.editor->showDetails());
    boxes.databaseOn = box(state.database != nullptr);
    boxes.databaseDetails = box(state.database != nullptr && state.database->showDetails());
    boxes.documentOn = box(state.document != nullptr);
    boxes.documentDetails = box(state.document != nullptr && state.document->showDetails());
    boxes.longTransactionOn = box(state.longTransaction != nullptr);
    boxes.longTransactionDetails =
        box(state.longTransaction != nullptr && state.longTransaction->showDetails());
    boxes.dynamicLinkerOn = box(state.dynamicLinker != nullptr);
    boxes.transactionOn = box(state.transaction != nullptr);
    boxes.graphicsSystemOn = box(state.graphicsSystem != nullptr);
    boxes.layoutManagerOn = box(state.layoutManager != nullptr);
    boxes.editorInputOn = box(state.editorInput != nullptr);
    boxes.editorInputDetails =
        box(state.editorInput != nullptr && state.editorInput->showDetails());
    // Unlike the details boxes, this one is set when there is no monitor, which matches the
    // default in Boxes. A newly switched on input monitor thus suppresses unless the user clears
    // the box.
    boxes.suppressWhileDragging =
        box(state.editorInput == nullptr || state.editorInput->suppressWhileDragging());
    return boxes;
}

// Each switch returns null for a monitor that is off, which skips its detail setters. For one that
// is on, the details are written every time, so changing only a details box takes effect without
// recreating the monitor.
void KedvoUiTdcSysReactors::apply(const Boxes& boxes) {
    KedvoReactorState& state = kedvoReactors();
    if (auto* editor = switchSelfRegistering(state.editor, boxes.editorOn, "Editor"))
        editor->setShowDetails(boxes.editorDetails != 0);
    if (auto* event = switchSelfRegistering(state.event, boxes.eventOn, "Event"))
        event->setShowDetails(boxes.eventDetails != 0);
    // This monitor watches databases rather than one manager, so its attach and detach steps go
    // through all of them.
    if (auto* database = switchMonitor(
            state.database, boxes.databaseOn, "Database",
            [](KedvoDatabaseReactor* monitor) { monitor->attachToAllDatabases(); },
            [](KedvoDatabaseReactor* monitor) { monitor->detachFromAllDatabases(); }))
        database->setShowDetails(boxes.databaseDetails != 0);
    if (auto* document = switchMonitor(state.document, boxes.documentOn, "Document",
                                       addToDocManager, nothing<KedvoDocumentReactor>))
        document->setShowDetails(boxes.documentDetails != 0);
    switchSelfRegistering(state.dynamicLinker, boxes.dynamicLinkerOn, "Dynamic Linker");
    switchSelfRegistering(state.graphicsSystem, boxes.graphicsSystemOn, "Graphics System");
    if (auto* input = switchMonitor(state.editorInput, boxes.editorInputOn, "Editor Input",
                                    kedvoAttachInputReactor, kedvoDetachInputReactor)) {
        // Both settings are applied after attaching, since the monitor may have been created a
        // moment ago with its own defaults.
        input->setShowDetails(boxes.editorInputDetails != 0);
        input->setSuppressWhileDragging(boxes.suppressWhileDragging != 0);
    }
    if (auto* longTransaction =
            switchMonitor(state.longTransaction, boxes.longTransactionOn, "Long Transaction",
                          addToLongTransactions, nothing<KedvoLongTransactionReactor>))
        longTransaction->setShowDetails(boxes.longTransactionDetails != 0);
    // The remaining two monitors have no details box, so the returned pointer is not used.
    switchMonitor(state.layoutManager, boxes.layoutManagerOn, "Layout Manager", addToLayoutManager,
                  nothing<KedvoLayoutManagerReactor>);
    switchMonitor(state.transaction, boxes.transactionOn, "Transaction",
                  kedvoAttachTransactionReactor, kedvoDetachTransactionReactor);
}

// Runs in both directions: DDX_Check fills the controls from m_boxes when the page opens and
// m_boxes from the controls when values are saved. A new box needs a field in Boxes, a line here,
// and its handling in currentBoxes and apply.
void KedvoUiTdcSysReactors::DoDataExchange(CDataExchange* pDX) {
    CPxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_KEDVO_EVENT_REACTOR_ON, m_boxes.eventOn);
    DDX_Check(pDX, IDC_KEDVO_EVENT_REACTOR_DETAILS, m_boxes.eventDetails);
    DDX_Check(pDX, IDC_KEDVO_EDITOR_REACTOR_ON, m_boxes.editorOn);
    DDX_Check(pDX, IDC_KEDVO_EDITOR_REACTOR_DETAILS, m_boxes.editorDetails);
    DDX_Check(pDX, IDC_KEDVO_DB_REACTOR_ON, m_boxes.databaseOn);
    DDX_Check(pDX, IDC_KEDVO_DB_REACTOR_DETAILS, m_boxes.databaseDetails);
    DDX_Check(pDX, IDC_KEDVO_DOC_REACTOR_ON, m_boxes.documentOn);
    DDX_Check(pDX, IDC_KEDVO_DOC_REACTOR_DETAILS, m_boxes.documentDetails);
    DDX_Check(pDX, IDC_KEDVO_LONG_TRANS_REACTOR_ON, m_boxes.longTransactionOn);
    DDX_Check(pDX, IDC_KEDVO_LONG_TRANS_REACTOR_DETAILS, m_boxes.longTransactionDetails);
    DDX_Check(pDX, IDC_KEDVO_DLINKER_REACTOR_ON, m_boxes.dynamicLinkerOn);
    DDX_Check(pDX, IDC_KEDVO_TRANS_REACTOR_ON, m_boxes.transactionOn);
    DDX_Check(pDX, IDC_KEDVO_GS_REACTOR_ON, m_boxes.graphicsSystemOn);
    DDX_Check(pDX, IDC_KEDVO_LAYOUT_REACTOR_ON, m_boxes.layoutManagerOn);
    DDX_Check(pDX, IDC_KEDVO_INPUT_REACTOR_ON, m_boxes.editorInputOn);
    DDX_Check(pDX, IDC_KEDVO_INPUT_REACTOR_DETAILS, m_boxes.editorInputDetails);
    DDX_Check(pDX, IDC_KEDVO_INPUT_SUPPRESS_DRAGGING, m_boxes.suppressWhileDragging);
}

// The main dialog has taken the page's values before it tells the page.
void KedvoUiTdcSysReactors::OnMainDialogOK() {
    // The monitors are switched before the base class does its own OK handling.
    apply(m_boxes);
    CPxUiTabChildDialog::OnMainDialogOK();
}
