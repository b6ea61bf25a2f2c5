/*
 * Owns the open documents, tracks which one is current and which is active, and tells the reactors
 * about each change. New and opened drawings both enter through addDocument(), and closeDocument()
 * is the way out, for closeAll() and the destructor too. The current document sets the working
 * database, while the active one is tracked apart from it, so the two can differ. Pointers handed
 * out stay valid until their document is closed, and most calls first look the pointer up with
 * find(). Locks are counted per document and per module.
 */
#include "ap/VstlDocManager.h"
#include "xref/VstlXrefManager.h"

#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxEditorReactor.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "PxRxDynamicLinker.h"
#include "ap/VstlDocumentClasses.h"
#include "ap/VstlLongTransactionManager.h"
#include "base/VstlText.h"
#include "ed/VstlCommandLine.h"
#include "rx/VstlRuntime.h"

#include <algorithm>
#include <filesystem>

PXRX_NO_CONS_DEFINE_MEMBERS(PxApDocument, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxApDocManager, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxApDocManagerReactor, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxApDocumentIterator, PxRxObject)

void PxApDocManagerReactor::documentCreateStarted(PxApDocument*) {}
// The empty bodies let a reactor override just the events it needs.
void PxApDocManagerReactor::documentCreated(PxApDocument*) {}
void PxApDocManagerReactor::documentToBeDestroyed(PxApDocument*) {}
void PxApDocManagerReactor::documentDestroyed(const char*) {}
void PxApDocManagerReactor::documentCreateCanceled(PxApDocument*) {}
void PxApDocManagerReactor::documentLockModeWillChange(PxApDocument*, PxAp::DocLockMode,
                                                       PxAp::DocLockMode, PxAp::DocLockMode,
                                                       const char*) {}
void PxApDocManagerReactor::documentLockModeChangeVetoed(PxApDocument*, const char*) {}
void PxApDocManagerReactor::documentLockModeChanged(PxApDocument*, PxAp::DocLockMode,
                                                    PxAp::DocLockMode, PxAp::DocLockMode,
                                                    const char*) {}
void PxApDocManagerReactor::documentBecameCurrent(PxApDocument*) {}
void PxApDocManagerReactor::documentToBeActivated(PxApDocument*) {}
void PxApDocManagerReactor::documentToBeDeactivated(PxApDocument*) {}
void PxApDocManagerReactor::documentActivationModified(bool) {}
void PxApDocManagerReactor::documentActivated(PxApDocument*) {}

namespace {

// Walks a copy of the pointer list taken when it was made, so documents opened later do not
// appear. It does not own the documents, which have to stay open while it is used.
class DocumentIterator : public PxApDocumentIterator {
public:
    explicit DocumentIterator(std::vector<PxApDocument*> documents)
        : documents_(std::move(documents)) {}
    bool done() const override { return position_ >= documents_.size(); }
    void step() override {
        if (!done())
            ++position_;
    }
    PxApDocument* document() override { return done() ? nullptr : documents_[position_]; }

private:
    std::vector<PxApDocument*> documents_;
    size_t position_ = 0;
};

// A write lock excludes every other lock; read locks share.
bool conflicts(PxAp::DocLockMode held, PxAp::DocLockMode wanted) {
    // A held kXWrite refuses any request, and a held kWrite refuses those that contain kWrite or
    // kXWrite. A hold with neither bit refuses nothing.
    const int writing = PxAp::kWrite | PxAp::kXWrite;
    if (held == PxAp::kNone || held == PxAp::kNotLocked)
        return false;
    return (held & PxAp::kXWrite) != 0 || ((wanted & writing) != 0 && (held & writing) != 0);
}

} // namespace

VstlDocManager::~VstlDocManager() {
    closeAll();
}

VstlDocManager& vstlDocManager() {
    // The cast holds because pxDocManagerPtr() creates no other kind of manager.
    return *static_cast<VstlDocManager*>(pxDocManagerPtr());
}

namespace {
std::unique_ptr<VstlDocManager>& theDocManager() {
    static std::unique_ptr<VstlDocManager> manager;
    return manager;
}
} // namespace

PxApDocManager* pxDocManagerPtr() {
    // The manager is made on first use, after its runtime classes are registered. A call after
    // vstlShutdownDocuments() makes a new one.
    if (!theDocManager()) {
        vstlRegisterDocumentClasses();
        theDocManager() = std::make_unique<VstlDocManager>();
    }
    return theDocManager().get();
}

void vstlShutdownDocuments() {
    if (theDocManager())
        theDocManager()->closeAll();
    // reset() clears the pointer before the destructor runs, so a reactor asking for the manager
    // at that point would cause a second one to be made. Closing the documents beforehand keeps
    // those callbacks on the existing manager.
    theDocManager().reset();
}

// Compares addresses without reading through the argument, so null or a document of another
// manager simply gives null.
VstlDocument* VstlDocManager::find(const PxApDocument* document) const {
    for (const auto& candidate : documents_) {
        if (candidate.get() == document)
            return candidate.get();
    }
    return nullptr;
}

PxApDocument* VstlDocManager::document(const PxDbDatabase* database) const {
    for (const auto& candidate : documents_) {
        if (candidate->database() == database)
            return candidate.get();
    }
    return nullptr;
}

PxApDocumentIterator* VstlDocManager::newPxApDocumentIterator() {
    std::vector<PxApDocument*> documents;
    for (const auto& document : documents_)
        documents.push_back(document.get());
    // Nothing here keeps the iterator, so deleting it falls to the caller.
    return new DocumentIterator(std::move(documents));
}

Vstl::ErrorStatus VstlDocManager::lockDocument(PxApDocument* document, PxAp::DocLockMode mode,
                                               const char* globalCommandName, const char*, bool) {
    VstlDocument* target = find(document);
    if (target == nullptr)
        return Vstl::eNoDocument;
    void* me = vstlRuntime().registeringAppId();
    const char* command = globalCommandName == nullptr ? "" : globalCommandName;
    // Asks with includeMyLocks false, so that a module's own lock does not stop it from locking
    // again.
    PxAp::DocLockMode others = target->lockMode(false);
    if (conflicts(others == PxAp::kNotLocked ? PxAp::kNone : others, mode)) {
        notify([&](PxApDocManagerReactor& reactor) {
            reactor.documentLockModeChangeVetoed(target, command);
        });
        return Vstl::eLockViolation;
    }
    // Makes an empty entry on the module's first lock. As a std::map element it keeps its address
    // while reactors add locks for other modules.
    VstlDocument::Lock& lock = target->lockOf(me);
    PxAp::DocLockMode myPrevious = lock.mode;
    // Nested locks add up their bits: a module holding kWrite that asks for kXWrite then holds
    // both, until its last unlock.
    auto myNew = static_cast<PxAp::DocLockMode>(lock.mode | mode);
    notify([&](PxApDocManagerReactor& reactor) {
        reactor.documentLockModeWillChange(target, myPrevious, myNew, target->lockMode(true),
                                           command);
    });
    lock.mode = myNew;
    ++lock.depth;
    notify([&](PxApDocManagerReactor& reactor) {
        reactor.documentLockModeChanged(target, myPrevious, myNew, target->lockMode(true), command);
    });
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDocManager::unlockDocument(PxApDocument* document) {
    VstlDocument* target = find(document);
    if (target == nullptr)
        return Vstl::eNoDocument;
    void* me = vstlRuntime().registeringAppId();
    VstlDocument::Lock& lock = target->lockOf(me);
    // lockOf() has just made an entry if the module had none, so it is removed again and a stray
    // unlock leaves nothing behind.
    if (lock.depth == 0) {
        target->dropLock(me);
        return Vstl::eNotApplicable;
    }
    // Copied because dropLock() destroys the entry that lock refers to, and the last notification
    // still needs the old mode.
    PxAp::DocLockMode myPrevious = lock.mode;
    bool released = --lock.depth == 0;
    // Inner unlocks keep the full mode. After two locks the first unlock brings depth from 2 to 1
    // and changes nothing else; the second brings it to 0, reports kNone and drops the entry.
    PxAp::DocLockMode myNew = released ? PxAp::kNone : myPrevious;
    notify([&](PxApDocManagerReactor& reactor) {
        reactor.documentLockModeWillChange(target, myPrevious, myNew, target->lockMode(true), "");
    });
    if (released)
        target->dropLock(me);
    notify([&](PxApDocManagerReactor& reactor) {
        reactor.documentLockModeChanged(target, myPrevious, myNew, target->lockMode(true), "");
    });
    return Vstl::eOk;
}

// The working database is switched before the reactors hear of it, so their handlers already work
// on the new drawing. Unlike makeActive(), this notifies even when the document was current
// already.
void VstlDocManager::makeCurrent(VstlDocument* document) {
    current_ = document;
    pxdbHostApplicationServices()->setWorkingDatabase(document == nullptr ? nullptr
                                                                          : document->database());
    notify([&](PxApDocManagerReactor& reactor) { reactor.documentBecameCurrent(document); });
}

void VstlDocManager::makeActive(VstlDocument* document) {
    if (document == active_)
        return;
    if (active_ != nullptr)
        notify([&](PxApDocManagerReactor& reactor) { reactor.documentToBeDeactivated(active_); });
    // active_ still names the old document during both "to be" notifications and the new one when
    // documentActivated arrives.
    notify([&](PxApDocManagerReactor& reactor) { reactor.documentToBeActivated(document); });
    active_ = document;
    notify([&](PxApDocManagerReactor& reactor) { reactor.documentActivated(document); });
}

Vstl::ErrorStatus VstlDocManager::setCurDocument(PxApDocument* document, PxAp::DocLockMode mode,
                                                 bool activate) {
    VstlDocument* target = find(document);
    if (target == nullptr)
        return Vstl::eNoDocument;
    makeCurrent(target);
    if (activate)
        makeActive(target);
    // A refused lock returns its error, but the document stays current, and active if that was
    // asked for.
    if (mode != PxAp::kNone)
        return lockDocument(target, mode, nullptr, nullptr, false);
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDocManager::activateDocument(PxApDocument* document) {
    VstlDocument* target = find(document);
    if (target == nullptr)
        return Vstl::eNoDocument;
    makeActive(target);
    makeCurrent(target);
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDocManager::sendStringToExecute(PxApDocument* document, const char* text,
                                                      bool activate, bool, bool) {
    VstlDocument* target = find(document);
    if (target == nullptr || text == nullptr)
        return Vstl::eInvalidInput;
    if (activate)
        activateDocument(target);
    // Each "\n" ends a reply; text after the last one is a reply still being typed and is
    // sent as one too.
    std::string pending = text;
    size_t start = 0;
    // "LINE\n0,0\n5" queues "LINE", "0,0" and "5"; a lone "\n" queues one empty reply. The replies
    // are only queued here.
    for (size_t end = pending.find('\n'); end != std::string::npos;
         end = pending.find('\n', start)) {
        vstlCommandLine().queueInput(pending.substr(start, end - start));
        start = end + 1;
    }
    if (start < pending.size())
        vstlCommandLine().queueInput(pending.substr(start));
    return Vstl::eOk;
}

VstlDocument* VstlDocManager::addDocument(std::unique_ptr<PxDbDatabase> database,
                                          const std::string& path) {
    // The counter rises for opened files too: after a new drawing and an opened file, the next new
    // one is Drawing3.dwg.
    auto created = std::make_unique<VstlDocument>(std::move(database),
                                                  vstlFormat("Drawing%d.dwg", ++untitledCount_));
    if (!path.empty())
        created->setFileName(path);
    VstlDocument* document = created.get();
    notify([&](PxApDocManagerReactor& reactor) { reactor.documentCreateStarted(document); });
    // Listed between the two notifications: find() does not know the document during
    // documentCreateStarted but does during documentCreated.
    documents_.push_back(std::move(created));
    notify([&](PxApDocManagerReactor& reactor) { reactor.documentCreated(document); });
    document->openGraphics();
    makeActive(document);
    makeCurrent(document);
    pxrxDynamicLinker()->sendAppMessage(PxRx::kLoadDwgMsg, nullptr);
    // Cleared last, because reactors and modules answering the load message may already have
    // changed the database.
    document->setModified(false);
    return document;
}

Vstl::ErrorStatus VstlDocManager::appContextNewDocument(const char*) {
    addDocument(std::make_unique<PxDbDatabase>(true, false), "");
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDocManager::appContextOpenDocument(const char* fileName) {
    if (fileName == nullptr || *fileName == '\0')
        return Vstl::eInvalidInput;
    auto database = std::make_unique<PxDbDatabase>(false, false);
    // A DXF file opens as a drawing of its own too; it has no drawing file yet, so the first
    // SAVE asks where to put one.
    const bool dxf = vstlEqualsNoCase(std::filesystem::path(fileName).extension().string(), ".dxf");
    Vstl::ErrorStatus es = dxf ? database->dxfIn(fileName) : database->readDwgFile(fileName);
    // A failed read returns before addDocument(), so the database is freed and the list, current
    // and active documents stay as they were.
    if (es != Vstl::eOk)
        return es;
    // Kept as a plain pointer because the document takes over ownership in the next step.
    PxDbDatabase* opened = database.get();
    VstlDocument* document = addDocument(std::move(database), dxf ? "" : fileName);
    // The drawing's external references are found and loaded; one that cannot be says so and
    // the drawing opens all the same.
    vstlResolveXrefsOf(opened);
    if (dxf)
        document->setTitle(std::filesystem::path(fileName).filename().string());
    // Sent after the external references are resolved, so handlers see the drawing with whatever
    // could be loaded.
    if (PxRxEvent* event = pxrxEvent())
        event->notify([&](PxRxEventReactor& r) { r.initialDwgFileOpenComplete(opened); });
    if (PxEditor* editor = pxedEditor())
        editor->notify([&](PxRxEventReactor& r) { r.initialDwgFileOpenComplete(opened); });
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDocManager::closeDocument(PxApDocument* document) {
    VstlDocument* target = find(document);
    if (target == nullptr)
        return Vstl::eNoDocument;
    if (PxEditor* editor = pxedEditor()) {
        // The closing announcements go out while the document is still listed and its database
        // intact, so handlers can still read the drawing.
        editor->notify([&](PxEditorReactor& r) { r.beginClose(target->database()); });
        editor->notify2([&](PxEditorReactor2& r) { r.docCloseWillStart(target->database()); });
    }
    pxrxDynamicLinker()->sendAppMessage(PxRx::kUnloadDwgMsg, nullptr);
    notify([&](PxApDocManagerReactor& reactor) { reactor.documentToBeDestroyed(target); });
    target->closeGraphics();
    vstlLongTransactionManager().forget(target);
    // Copied now, since documentDestroyed reports the name after the document is gone.
    std::string fileName = target->fileName();
    auto found = std::find_if(documents_.begin(), documents_.end(),
                              [&](const auto& candidate) { return candidate.get() == target; });
    // Taken out of the list before it is destroyed, so that code running during the destruction
    // cannot find a half-destroyed document there.
    std::unique_ptr<VstlDocument> closing = std::move(*found);
    documents_.erase(found);
    if (active_ == target)
        active_ = nullptr;
    if (current_ == target) {
        current_ = nullptr;
        // Detached before the document deletes its database, which would otherwise remain the
        // working one.
        pxdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    closing.reset();
    notify([&](PxApDocManagerReactor& reactor) { reactor.documentDestroyed(fileName.c_str()); });
    // When the active document was closed, the newest remaining one takes over. With closeAll()
    // this means a document can be activated just before its own turn to close.
    if (!documents_.empty() && active_ == nullptr)
        activateDocument(documents_.back().get());
    return Vstl::eOk;
}

void VstlDocManager::closeAll() {
    // The pointer comes from the list, so each pass removes an entry. The list is read afresh each
    // time, so a document opened by a reactor meanwhile is closed too.
    while (!documents_.empty())
        closeDocument(documents_.back().get());
}

// The message does not say which drawing it stands for: with three open documents the module gets
// it three times.
void VstlDocManager::announceDocumentsTo(void* appId) const {
    for (size_t i = 0; i < documents_.size(); ++i)
        pxrxDynamicLinker()->sendAppMessage(appId, PxRx::kLoadDwgMsg, nullptr);
}
