// The document manager: the open documents, which one is current and active, document
// locks, and the commands sent to a document.
#pragma once

#include "PxApDocument.h"
#include "PxRxObject.h"

class PxApDocManagerReactor : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxApDocManagerReactor)

    virtual void documentCreateStarted(PxApDocument* document);
    virtual void documentCreated(PxApDocument* document);
    virtual void documentToBeDestroyed(PxApDocument* document);
    virtual void documentDestroyed(const char* fileName);
    virtual void documentCreateCanceled(PxApDocument* document);
    virtual void documentLockModeWillChange(PxApDocument* document, PxAp::DocLockMode myCurrentMode,
                                            PxAp::DocLockMode myNewMode,
                                            PxAp::DocLockMode currentMode,
                                            const char* globalCommandName);
    virtual void documentLockModeChangeVetoed(PxApDocument* document,
                                              const char* globalCommandName);
    virtual void documentLockModeChanged(PxApDocument* document, PxAp::DocLockMode myPreviousMode,
                                         PxAp::DocLockMode myCurrentMode,
                                         PxAp::DocLockMode currentMode,
                                         const char* globalCommandName);
    virtual void documentBecameCurrent(PxApDocument* document);
    virtual void documentToBeActivated(PxApDocument* document);
    virtual void documentToBeDeactivated(PxApDocument* document);
    virtual void documentActivationModified(bool activation);
    virtual void documentActivated(PxApDocument* document);
};

class PxApDocumentIterator : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxApDocumentIterator)

    virtual bool done() const = 0;
    virtual void step() = 0;
    virtual PxApDocument* document() = 0;
};

class PxApDocManager : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxApDocManager)

    // The document commands work on, and the one the user works in (the same unless a
    // command made another one current).
    virtual PxApDocument* curDocument() const = 0;
    virtual PxApDocument* mdiActiveDocument() const = 0;
    // The document that owns the database; null for a database of no document.
    virtual PxApDocument* document(const PxDbDatabase* database) const = 0;
    virtual int documentCount() const = 0;
    virtual PxApDocumentIterator* newPxApDocumentIterator() = 0;

    // Locks the document for the running module (modes nest); eLockViolation when another
    // lock forbids it.
    virtual Vstl::ErrorStatus lockDocument(PxApDocument* document,
                                           PxAp::DocLockMode mode = PxAp::kWrite,
                                           const char* globalCommandName = nullptr,
                                           const char* localCommandName = nullptr,
                                           bool prompt = true) = 0;
    virtual Vstl::ErrorStatus unlockDocument(PxApDocument* document) = 0;
    virtual Vstl::ErrorStatus setCurDocument(PxApDocument* document,
                                             PxAp::DocLockMode mode = PxAp::kNone,
                                             bool activate = false) = 0;
    virtual Vstl::ErrorStatus activateDocument(PxApDocument* document) = 0;
    // Queues text as if the user typed it in that document ("\n" ends a reply).
    virtual Vstl::ErrorStatus sendStringToExecute(PxApDocument* document, const char* text,
                                                  bool activate = true,
                                                  bool wrapUpInactiveDoc = false,
                                                  bool echoString = true) = 0;

    // A new document with a default drawing; it becomes current and active.
    virtual Vstl::ErrorStatus appContextNewDocument(const char* templateName) = 0;
    // A new document with the drawing read from a file; it becomes current and active. A file
    // that cannot be read gives the reader's status and no document.
    virtual Vstl::ErrorStatus appContextOpenDocument(const char* fileName) = 0;
    virtual Vstl::ErrorStatus closeDocument(PxApDocument* document) = 0;

    virtual void addReactor(PxApDocManagerReactor* reactor) = 0;
    virtual void removeReactor(PxApDocManagerReactor* reactor) = 0;
};

PxApDocManager* pxDocManagerPtr();
