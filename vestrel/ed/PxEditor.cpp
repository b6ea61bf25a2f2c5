#include "PxEditorReactor.h"
#include "PxRxClass.h"

#include "PxRxDictionary.h"

#include <algorithm>

PXRX_NO_CONS_DEFINE_MEMBERS(PxRxEventReactor, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxRxEvent, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxEditorReactor, PxRxEventReactor)
PXRX_NO_CONS_DEFINE_MEMBERS(PxEditor, PxRxObject)

void PxRxEventReactor::dwgFileOpened(PxDbDatabase*, const char*) {}
void PxRxEventReactor::initialDwgFileOpenComplete(PxDbDatabase*) {}
void PxRxEventReactor::databaseConstructed(PxDbDatabase*) {}
void PxRxEventReactor::databaseToBeDestroyed(PxDbDatabase*) {}
void PxRxEventReactor::beginSave(PxDbDatabase*, const char*) {}
void PxRxEventReactor::saveComplete(PxDbDatabase*, const char*) {}
void PxRxEventReactor::abortSave(PxDbDatabase*) {}

void PxEditorReactor::unknownCommand(const char*) {}
void PxEditorReactor::commandWillStart(const char*) {}
void PxEditorReactor::commandEnded(const char*) {}
void PxEditorReactor::commandCancelled(const char*) {}
void PxEditorReactor::commandFailed(const char*) {}
void PxEditorReactor::beginQuit() {}
void PxEditorReactor::quitAborted() {}
void PxEditorReactor::quitWillStart() {}

namespace {
template <typename Reactor> void addOnce(std::vector<Reactor*>& reactors, Reactor* reactor) {
    if (reactor != nullptr &&
        std::find(reactors.begin(), reactors.end(), reactor) == reactors.end())
        reactors.push_back(reactor);
}
} // namespace

void PxRxEvent::addReactor(PxRxEventReactor* reactor) {
    addOnce(reactors_, reactor);
}
void PxRxEvent::removeReactor(PxRxEventReactor* reactor) {
    std::erase(reactors_, reactor);
}
bool PxRxEvent::isAttached(const PxRxEventReactor* reactor) const {
    return std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end();
}

void PxEditor::addReactor(PxEditorReactor* reactor) {
    addOnce(reactors_, reactor);
}
void PxEditor::removeReactor(PxEditorReactor* reactor) {
    std::erase(reactors_, reactor);
}
bool PxEditor::isAttached(const PxEditorReactor* reactor) const {
    return std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end();
}

PxRxEvent* pxrxEvent() {
    return PxRxEvent::cast(pxrxSysRegistry()->at("PxRxEvent"));
}

PxEditor* pxedEditor() {
    return PxEditor::cast(pxrxSysRegistry()->at("PxEditor"));
}
