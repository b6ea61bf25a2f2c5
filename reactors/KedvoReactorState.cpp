/*
 * Holds the one shared set of monitor pointers and connects the transaction and input monitors to
 * the databases and documents that are open at the time of the call. The attach and detach
 * functions walk the current databases or documents afresh each time and work on the reactor they
 * are given, not on the shared set. The two clean-up functions do use the set: they delete its
 * monitors and leave null pointers behind, so calling them again does nothing.
 */
#include "reactors/KedvoReactorState.h"

#include "PxApDocument.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxEdInputContext.h"
#include "PxTransactionManager.h"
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
#include "reactors/KedvoTransactionReactor.h"
#include "reactors/KedvoTransientEntReactor.h"
#include "reactors/KedvoTransientObjReactor.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

KedvoReactorState& kedvoReactors() {
    // Created on the first call with all pointers null, then the same object for every caller.
    static KedvoReactorState state;
    return state;
}

void kedvoAttachTransactionReactor(KedvoTransactionReactor* reactor) {
    pxutPrintf("\nAttaching Transaction Reactor to all active databases...");
    // Managers that already have the reactor. If two databases return the same manager, the first
    // adds the reactor and the second is only reported, so the reactor is not registered twice.
    PxArray<PxTransactionManager*> served;
    for (PxDbDatabase* database : pxdbActiveDatabaseArray()) {
        PxTransactionManager* manager = database->transactionManager();
        if (manager == nullptr || served.contains(manager)) {
            CString text;
            pxutPrintf("\nSkipping duplicate transaction manager for: (%s)",
                       KedvoText::databaseText(database, text));
            continue;
        }
        manager->addReactor(reactor);
        served.append(manager);
    }
}

void kedvoDetachTransactionReactor(KedvoTransactionReactor* reactor) {
    pxutPrintf("\nRemoving Transaction Reactor from all active databases...");
    for (PxDbDatabase* database : pxdbActiveDatabaseArray()) {
        if (PxTransactionManager* manager = database->transactionManager())
            manager->removeReactor(reactor);
    }
}

namespace {

// Calls step with the input context of each collected document; a document without one is passed
// over.
template <typename Step> void forEachInputContext(Step step) {
    PxArray<PxApDocument*> documents;
    KedvoTools::collectDocuments(documents);
    for (PxApDocument* document : documents) {
        if (PxEdInputContext* context = document->inputContext())
            step(context);
    }
}

// Takes the pointer by reference so that the field in the shared state itself becomes null.
// Deleting a null pointer does nothing, so monitors that are off need no test. The monitor's full
// class must be included here for its destructor to run.
template <typename Monitor> void deleteMonitor(Monitor*& monitor) {
    delete monitor;
    monitor = nullptr;
}

} // namespace

void kedvoAttachInputReactor(KedvoEdInputContextReactor* reactor) {
    pxutPrintf("\nAttaching Editor Input Reactor to all documents...");
    forEachInputContext(
        [reactor](PxEdInputContext* context) { context->addInputContextReactor(reactor); });
}

void kedvoDetachInputReactor(KedvoEdInputContextReactor* reactor) {
    pxutPrintf("\nRemoving Editor Input Reactor from all documents...");
    forEachInputContext(
        [reactor](PxEdInputContext* context) { context->removeInputContextReactor(reactor); });
}

void kedvoRemoveSystemReactors() {
    KedvoReactorState& state = kedvoReactors();
    // These three are taken off their databases, managers and input contexts first, while they
    // still exist; deleted earlier, they would leave dangling pointers in those reactor lists.
    if (state.database != nullptr)
        state.database->detachFromAllDatabases();
    if (state.transaction != nullptr)
        kedvoDetachTransactionReactor(state.transaction);
    if (state.editorInput != nullptr)
        kedvoDetachInputReactor(state.editorInput);
    deleteMonitor(state.database);
    deleteMonitor(state.document);
    deleteMonitor(state.dynamicLinker);
    deleteMonitor(state.editor);
    deleteMonitor(state.event);
    deleteMonitor(state.graphicsSystem);
    deleteMonitor(state.editorInput);
    deleteMonitor(state.longTransaction);
    deleteMonitor(state.layoutManager);
    deleteMonitor(state.transaction);
}

void kedvoDeleteTransientReactors() {
    KedvoReactorState& state = kedvoReactors();
    // No detach call is needed here: the destructor in KedvoTransientReporter removes each monitor
    // from the objects it is still attached to.
    deleteMonitor(state.transientObject);
    deleteMonitor(state.transientEntity);
}
