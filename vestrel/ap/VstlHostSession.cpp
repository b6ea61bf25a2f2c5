// The session as the editor sees it: the document manager's documents, the layout manager and
// the executable's path, registered with the editor when the library is loaded.
#include "PxDbDatabase.h"
#include "ap/VstlDocManager.h"
#include "ap/VstlHost.h"
#include "ap/VstlLayoutManager.h"
#include "ed/VstlSession.h"

namespace {

class VstlHostSession : public VstlSession {
public:
    bool isOpen(const PxApDocument* document) const override {
        return document != nullptr && own(document) != nullptr;
    }
    bool isModified(const PxApDocument* document) const override {
        const VstlDocument* found = own(document);
        return found != nullptr && found->isModified();
    }
    void setModified(PxApDocument* document, bool modified) override {
        if (VstlDocument* found = own(document))
            found->setModified(modified);
    }
    void setReadOnly(PxApDocument* document, bool readOnly) override {
        if (VstlDocument* found = own(document))
            found->setReadOnly(readOnly);
    }
    void setFileName(PxApDocument* document, const std::string& path) override {
        if (VstlDocument* found = own(document))
            found->setFileName(path);
    }
    PxDbObjectId activeViewport(const PxApDocument* document) const override {
        const VstlDocument* found = own(document);
        return found != nullptr ? found->activeViewport() : PxDbObjectId();
    }
    void setActiveViewport(PxApDocument* document, PxDbObjectId viewport) override {
        if (VstlDocument* found = own(document))
            found->setActiveViewport(viewport);
    }
    PxGsView* graphicsView(const PxApDocument* document) const override {
        const VstlDocument* found = own(document);
        return found != nullptr ? found->gsView() : nullptr;
    }

    void addDocument(std::unique_ptr<PxDbDatabase> database, const std::string& path) override {
        vstlDocManager().addDocument(std::move(database), path);
    }
    void closeAllDocuments() override { vstlDocManager().closeAll(); }

    void tilemodeChanged(PxDbDatabase* database) override {
        vstlLayoutManager().tilemodeChanged(database);
    }
    void ensurePaperSpace(PxDbDatabase* database) override {
        vstlLayoutManager().ensurePaperSpace(database);
    }

    const char* executablePath() const override { return vstlHostExecutablePath(); }

private:
    static VstlDocument* own(const PxApDocument* document) {
        return vstlDocManager().find(document);
    }
};

// Registers the session before anything runs; it lives as long as the process, so the
// documents closed while the process ends still reach it.
struct SessionRegistration {
    SessionRegistration() { vstlRegisterSession(new VstlHostSession); }
} gSessionRegistration;

} // namespace
