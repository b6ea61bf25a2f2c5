// The host's document manager.
#pragma once

#include "PxApDocManager.h"
#include "PxRxReactorList.h"
#include "ap/VstlDocument.h"

#include <memory>
#include <vector>

class VstlDocManager : public PxApDocManager {
public:
    ~VstlDocManager() override;

    PxApDocument* curDocument() const override { return current_; }
    PxApDocument* mdiActiveDocument() const override { return active_; }
    PxApDocument* document(const PxDbDatabase* database) const override;
    int documentCount() const override { return static_cast<int>(documents_.size()); }
    PxApDocumentIterator* newPxApDocumentIterator() override;

    Vstl::ErrorStatus lockDocument(PxApDocument* document, PxAp::DocLockMode mode,
                                   const char* globalCommandName, const char* localCommandName,
                                   bool prompt) override;
    Vstl::ErrorStatus unlockDocument(PxApDocument* document) override;
    Vstl::ErrorStatus setCurDocument(PxApDocument* document, PxAp::DocLockMode mode,
                                     bool activate) override;
    Vstl::ErrorStatus activateDocument(PxApDocument* document) override;
    Vstl::ErrorStatus sendStringToExecute(PxApDocument* document, const char* text, bool activate,
                                          bool wrapUpInactiveDoc, bool echoString) override;

    Vstl::ErrorStatus appContextNewDocument(const char* templateName) override;
    Vstl::ErrorStatus appContextOpenDocument(const char* fileName) override;
    Vstl::ErrorStatus closeDocument(PxApDocument* document) override;

    void addReactor(PxApDocManagerReactor* reactor) override { reactors_.add(reactor); }
    void removeReactor(PxApDocManagerReactor* reactor) override { reactors_.remove(reactor); }

    // Adds a document made from a database (new or read) and makes it current and active.
    VstlDocument* addDocument(std::unique_ptr<PxDbDatabase> database, const std::string& path);
    // Closes every document, newest first (the host is quitting).
    void closeAll();
    // Sends the drawing-load message to one module for every open document.
    void announceDocumentsTo(void* appId) const;
    VstlDocument* find(const PxApDocument* document) const;

private:
    void makeCurrent(VstlDocument* document);
    void makeActive(VstlDocument* document);
    template <typename Notification> void notify(Notification notification) {
        reactors_.notify(notification);
    }

    std::vector<std::unique_ptr<VstlDocument>> documents_;
    VstlDocument* current_ = nullptr;
    VstlDocument* active_ = nullptr;
    int untitledCount_ = 0;
    PxRxReactorList<PxApDocManagerReactor> reactors_;
};

VstlDocManager& vstlDocManager();
// Closes every document and deletes the manager (the host session is ending).
void vstlShutdownDocuments();
