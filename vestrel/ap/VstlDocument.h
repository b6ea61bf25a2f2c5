// The host's document: a database of its own, its file name and title, the locks held on
// it and its input context.
#pragma once

#include "PxApDocument.h"
#include "PxDbDatabaseReactor.h"
#include "PxDbObjectId.h"
#include "PxEdInputContext.h"

#include <map>
#include <memory>
#include <string>

class PxGsManager;
class PxGsView;

class VstlDocument : public PxApDocument {
public:
    VstlDocument(std::unique_ptr<PxDbDatabase> database, std::string title);
    ~VstlDocument() override;

    const char* fileName() const override { return fileName_.c_str(); }
    const char* docTitle() const override { return title_.c_str(); }
    PxDbDatabase* database() const override { return database_.get(); }
    PxTransactionManager* transactionManager() const override;
    PxEdInputContext* inputContext() const override { return &inputContext_; }
    void* cDoc() const override { return const_cast<VstlDocument*>(this); }
    void* contextPtr() const override { return &inputContext_; }
    int formatForSave() const override { return formatForSave_; }
    PxAp::DocLockMode lockMode(bool includeMyLocks) const override;
    PxAp::DocLockMode myLockMode() const override;
    bool isQuiescent() const override;
    bool isReadOnly() const override { return readOnly_; }

    void setFileName(std::string path);
    void setTitle(std::string title) { title_ = std::move(title); }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // True once the drawing has changed since it was made, opened or last saved.
    bool isModified() const { return changes_.modified; }
    void setModified(bool modified) { changes_.modified = modified; }

    // The locks of one module (null: the host), nested.
    struct Lock {
        PxAp::DocLockMode mode = PxAp::kNone;
        int depth = 0;
    };
    Lock& lockOf(void* appId) { return locks_[appId]; }
    void dropLock(void* appId) { locks_.erase(appId); }

    // The graphics system that shows the drawing: made with its view when the document is
    // opened, taken down when it closes.
    PxGsManager* gsManager() const { return gs_.get(); }
    PxGsView* gsView() const { return view_; }
    void openGraphics();
    void closeGraphics();

    // The paper space viewport the user works in after MSPACE; null in paper space itself.
    PxDbObjectId activeViewport() const { return activeViewport_; }
    void setActiveViewport(PxDbObjectId viewport) { activeViewport_ = viewport; }

private:
    // Notes every change of the document's database.
    struct ChangeWatcher : PxDbDatabaseReactor {
        void objectAppended(const PxDbDatabase*, const PxDbObject*) override { modified = true; }
        void objectModified(const PxDbDatabase*, const PxDbObject*) override { modified = true; }
        void objectErased(const PxDbDatabase*, const PxDbObject*, bool) override {
            modified = true;
        }
        void headerSysVarChanged(const PxDbDatabase*, const char*, bool success) override {
            modified = modified || success;
        }
        bool modified = false;
    };

    std::unique_ptr<PxDbDatabase> database_;
    ChangeWatcher changes_;
    std::string fileName_;
    std::string title_;
    mutable PxEdInputContext inputContext_;
    std::map<void*, Lock> locks_;
    std::unique_ptr<PxGsManager> gs_;
    PxGsView* view_ = nullptr;
    PxDbObjectId activeViewport_;
    int formatForSave_ = 36;
    bool readOnly_ = false;
};
