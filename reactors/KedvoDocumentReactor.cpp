/*
 * Turns notifications from the document manager into printed report lines. A callback supplies the
 * wording of its event and usually goes through printEvent, which takes the title from the
 * document and passes both to printLine, where the tag is built. The two lock callbacks that carry
 * modes then call printModes for extra lines. Those extra lines depend on showDetails_, while the
 * headline does not.
 */
#include "reactors/KedvoDocumentReactor.h"

#include "CString.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "reactors/KedvoReactorReport.h"
#include "util/KedvoText.h"

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoDocumentReactor, PxApDocManagerReactor)

namespace {

// Puts the title into the tag and leaves the event text to the report. A title of Plan.dwg gives
// <DOC REACTOR: Plan.dwg>, and an empty title still gives a complete tag, <DOC REACTOR: >.
void printLine(const char* title, const char* text) {
    CString tag;
    tag.Format("<DOC REACTOR: %s>", title);
    KedvoReactorReport::print(tag, KedvoReactorReport::Brackets::kSquare, text);
}

} // namespace

KedvoDocumentReactor::~KedvoDocumentReactor() {
    // With no manager there is nothing to detach from. Otherwise the removal keeps the manager
    // from calling into a destroyed object.
    if (PxApDocManager* manager = pxDocManagerPtr())
        manager->removeReactor(this);
}

void KedvoDocumentReactor::printEvent(const char* text, PxApDocument* document) const {
    // A null document still produces its line, with an empty title; docTitle() is not called in
    // that case.
    printLine(document != nullptr ? document->docTitle() : "", text);
}

void KedvoDocumentReactor::printModes(const ModeLine (&modes)[3], const char* commandName) const {
    if (!showDetails_)
        return;
    for (const ModeLine& line : modes) {
        CString modeText;
        // The mode labels passed in and the CmdName label below are padded to 12 characters, so
        // the values line up in one column.
        pxutPrintf("\n    %s%s", line.label, KedvoText::docLockModeText(line.mode, modeText));
    }
    pxutPrintf("\n    CmdName:    %s", commandName != nullptr ? commandName : "");
}

void KedvoDocumentReactor::documentCreateStarted(PxApDocument* document) {
    printEvent("Document Create Started", document);
}

void KedvoDocumentReactor::documentCreated(PxApDocument* document) {
    printEvent("Document Created", document);
}

void KedvoDocumentReactor::documentToBeDestroyed(PxApDocument* document) {
    printEvent("Document To Be Destroyed", document);
}

void KedvoDocumentReactor::documentCreateCanceled(PxApDocument* document) {
    printEvent("Document Create Canceled", document);
}

void KedvoDocumentReactor::documentLockModeWillChange(PxApDocument* document,
                                                      PxAp::DocLockMode myCurrentMode,
                                                      PxAp::DocLockMode myNewMode,
                                                      PxAp::DocLockMode currentMode,
                                                      const char* globalCommandName) {
    printEvent("Document Lock Mode Will Change", document);
    // The braced list becomes a temporary array of three lines that lasts for the duration of the
    // call.
    printModes({{"MyCurMode:  ", myCurrentMode},
                {"MyNewMode:  ", myNewMode},
                {"CurMode:    ", currentMode}},
               globalCommandName);
}

void KedvoDocumentReactor::documentLockModeChangeVetoed(PxApDocument* document,
                                                        const char* globalCommandName) {
    // The command name is part of the headline here, so it is printed even when details are off. A
    // null name becomes an empty string before it reaches %s.
    CString text;
    text.Format("Document Lock Mode Change Vetoed, CmdName = %s",
                globalCommandName != nullptr ? globalCommandName : "");
    printEvent(text, document);
}

void KedvoDocumentReactor::documentLockModeChanged(PxApDocument* document,
                                                   PxAp::DocLockMode myPreviousMode,
                                                   PxAp::DocLockMode myCurrentMode,
                                                   PxAp::DocLockMode currentMode,
                                                   const char* globalCommandName) {
    printEvent("Document Lock Mode Changed", document);
    printModes({{"MyPrevMode: ", myPreviousMode},
                {"MyCurMode:  ", myCurrentMode},
                {"CurMode:    ", currentMode}},
               globalCommandName);
}

void KedvoDocumentReactor::documentBecameCurrent(PxApDocument* document) {
    // No document is current when the pointer is null, so nothing is printed, unlike the callbacks
    // that print an empty title.
    if (document != nullptr)
        printEvent("Document Became Current", document);
}

void KedvoDocumentReactor::documentToBeActivated(PxApDocument* document) {
    printEvent("Document To Be Activated", document);
}

void KedvoDocumentReactor::documentToBeDeactivated(PxApDocument* document) {
    printEvent("Document To Be De-activated", document);
}

void KedvoDocumentReactor::documentActivationModified(bool activation) {
    CString text;
    text.Format("Document Activation Modified (Activation = %s)", activation ? "True" : "False");
    // This notification carries no document, so it bypasses printEvent and prints with an empty
    // title.
    printLine("", text);
}

void KedvoDocumentReactor::documentActivated(PxApDocument* document) {
    if (document != nullptr)
        printEvent("Document Activated", document);
}
