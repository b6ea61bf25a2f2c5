/*
 * Ties a document to its database for as long as it lives and reports the locks held on it. The
 * constructor attaches the watcher that notes changes; the destructor takes the graphics down,
 * then detaches it while the database still exists.
 */
#include "ap/VstlDocument.h"

#include "PxDbDatabase.h"
#include "PxGsManager.h"
#include "ed/VstlCommandProcessor.h"
#include "rx/VstlRuntime.h"

#include <filesystem>

VstlDocument::VstlDocument(std::unique_ptr<PxDbDatabase> database, std::string title)
    : database_(std::move(database)), title_(std::move(title)) {
    database_->addReactor(&changes_);
}

VstlDocument::~VstlDocument() {
    closeGraphics();
    database_->removeReactor(&changes_);
}

void VstlDocument::openGraphics() {
    if (gs_ != nullptr)
        return;
    gs_ = std::make_unique<PxGsManager>();
    if (gs_->graphicsKernel() != nullptr)
        view_ = gs_->createView();
}

void VstlDocument::closeGraphics() {
    if (gs_ == nullptr)
        return;
    // The view goes back to the manager that made it before that manager is deleted.
    if (view_ != nullptr)
        gs_->destroyView(view_);
    view_ = nullptr;
    gs_.reset();
}

PxTransactionManager* VstlDocument::transactionManager() const {
    return database_->transactionManager();
}

void VstlDocument::setFileName(std::string path) {
    fileName_ = std::move(path);
    title_ = std::filesystem::path(fileName_).filename().string();
}

// Lock modes are bit flags: modes 1 and 4 held by two modules give 5. With no lock counted the
// result is kNotLocked, whereas myLockMode gives kNone.
PxAp::DocLockMode VstlDocument::lockMode(bool includeMyLocks) const {
    void* me = vstlRuntime().registeringAppId();
    int mode = PxAp::kNone;
    for (const auto& [appId, lock] : locks_) {
        if (includeMyLocks || appId != me)
            mode |= lock.mode;
    }
    return mode == PxAp::kNone ? PxAp::kNotLocked : static_cast<PxAp::DocLockMode>(mode);
}

PxAp::DocLockMode VstlDocument::myLockMode() const {
    auto found = locks_.find(vstlRuntime().registeringAppId());
    return found == locks_.end() ? PxAp::kNone : found->second.mode;
}

bool VstlDocument::isQuiescent() const {
    return !vstlCommandProcessor().isCommandActive();
}
