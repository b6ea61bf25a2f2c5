// The module-wide monitors that the reactor control dialog switches on and off, and their
// removal at module unload. Every pointer is null while its monitor is off.
#pragma once

class KedvoDatabaseReactor;
class KedvoDocumentReactor;
class KedvoDLinkerReactor;
class KedvoEventReactor;
class KedvoGsReactor;
class KedvoLayoutManagerReactor;
class KedvoLongTransactionReactor;
class KedvoTransactionReactor;
class KedvoEditorReactor;
class KedvoEdInputContextReactor;
class KedvoTransientObjReactor;
class KedvoTransientEntReactor;

struct KedvoReactorState {
    KedvoDatabaseReactor* database = nullptr;
    KedvoDocumentReactor* document = nullptr;
    KedvoDLinkerReactor* dynamicLinker = nullptr;
    KedvoEventReactor* event = nullptr;
    KedvoGsReactor* graphicsSystem = nullptr;
    KedvoLayoutManagerReactor* layoutManager = nullptr;
    KedvoLongTransactionReactor* longTransaction = nullptr;
    KedvoTransactionReactor* transaction = nullptr;
    KedvoEditorReactor* editor = nullptr;
    KedvoEdInputContextReactor* editorInput = nullptr;
    KedvoTransientObjReactor* transientObject = nullptr;
    KedvoTransientEntReactor* transientEntity = nullptr;
};

KedvoReactorState& kedvoReactors();

// Adds the transaction monitor to the transaction manager of every active database, once per
// manager; a database whose manager is already served, or that has none, is reported and skipped.
void kedvoAttachTransactionReactor(KedvoTransactionReactor* reactor);
void kedvoDetachTransactionReactor(KedvoTransactionReactor* reactor);
// Adds the input monitor to, or removes it from, the input context of every open document.
void kedvoAttachInputReactor(KedvoEdInputContextReactor* reactor);
void kedvoDetachInputReactor(KedvoEdInputContextReactor* reactor);

// Removes and deletes every system monitor that is on, without the off texts.
void kedvoRemoveSystemReactors();
// Deletes the shared transient object and entity monitors.
void kedvoDeleteTransientReactors();
