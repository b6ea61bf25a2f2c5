// Monitor of the document manager: creation, destruction, locks and activation of documents,
// each line tagged with the document's title.
#pragma once

#include "PxApDocManager.h"

// Read-only observer: its callbacks print what they are told and leave the document untouched. The
// callbacks for one event share no data with those for another, so they may arrive in any order.
class KedvoDocumentReactor : public PxApDocManagerReactor {
    PXRX_DECLARE_MEMBERS(KedvoDocumentReactor)

    // Attached to the document manager by its creator; the destructor detaches it.
    KedvoDocumentReactor() = default;
    ~KedvoDocumentReactor() override;
    // Copying is disabled because registration belongs to one address: a copy would not be
    // attached, yet its destructor would ask the manager to remove it.
    KedvoDocumentReactor(const KedvoDocumentReactor&) = delete;
    KedvoDocumentReactor& operator=(const KedvoDocumentReactor&) = delete;

    bool showDetails() const { return showDetails_; }
    void setShowDetails(bool showDetails) { showDetails_ = showDetails; }

    void documentCreateStarted(PxApDocument* document) override;
    void documentCreated(PxApDocument* document) override;
    void documentToBeDestroyed(PxApDocument* document) override;
    void documentCreateCanceled(PxApDocument* document) override;
    void documentLockModeWillChange(PxApDocument* document, PxAp::DocLockMode myCurrentMode,
                                    PxAp::DocLockMode myNewMode, PxAp::DocLockMode currentMode,
                                    const char* globalCommandName) override;
    void documentLockModeChangeVetoed(PxApDocument* document,
                                      const char* globalCommandName) override;
    void documentLockModeChanged(PxApDocument* document, PxAp::DocLockMode myPreviousMode,
                                 PxAp::DocLockMode myCurrentMode, PxAp::DocLockMode currentMode,
                                 const char* globalCommandName) override;
    void documentBecameCurrent(PxApDocument* document) override;
    void documentToBeActivated(PxApDocument* document) override;
    void documentToBeDeactivated(PxApDocument* document) override;
    void documentActivationModified(bool activation) override;
    void documentActivated(PxApDocument* document) override;

private:
    // One detail line: the label is printed as given, so it must bring its own padding, and the
    // mode is turned into text when printed.
    struct ModeLine {
        const char* label;
        PxAp::DocLockMode mode;
    };
    // Accepts a null document and then prints an empty title.
    void printEvent(const char* text, PxApDocument* document) const;
    // Does nothing while details are off. A null command name prints as empty.
    void printModes(const ModeLine (&modes)[3], const char* commandName) const;

    // Off by default, which leaves one headline per reported event.
    bool showDetails_ = false;
};
