// The host's document: a database of its own, its file name and title, the locks held on
// it and its input context.
#pragma once

#include "PxApDocument.h"
#include "PxEdInputContext.h"

#include <map>
#include <memory>
#include <string>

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
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // The locks of one module (null: the host), nested.
    struct Lock {
        PxAp::DocLockMode mode = PxAp::kNone;
        int depth = 0;
    };
    Lock& lockOf(void* appId) { return locks_[appId]; }
    void dropLock(void* appId) { locks_.erase(appId); }

private:
    std::unique_ptr<PxDbDatabase> database_;
    std::string fileName_;
    std::string title_;
    mutable PxEdInputContext inputContext_;
    std::map<void*, Lock> locks_;
    int formatForSave_ = 36;
    bool readOnly_ = false;
};
