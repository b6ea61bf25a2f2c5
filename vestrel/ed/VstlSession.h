// What the editor needs of the host session beyond the document manager of the interface: the
// host's own state of each document (changed, read-only, the viewport entered with MSPACE, its
// graphics view), making and closing documents, the layouts and the executable's path. The
// session implements it and registers itself when the library is loaded, so the editor never
// reaches into the session's classes.
#pragma once

#include "PxDbObjectId.h"

#include <memory>
#include <string>

class PxApDocument;
class PxDbDatabase;
class PxGsView;

class VstlSession {
public:
    virtual ~VstlSession() = default;

    // True while the document is one of the session's open documents (a command may close its
    // own document).
    virtual bool isOpen(const PxApDocument* document) const = 0;
    // The document's changes since it was made, opened or last saved; false for a document
    // the session does not hold, and setting it is then ignored, as for the setters below.
    virtual bool isModified(const PxApDocument* document) const = 0;
    virtual void setModified(PxApDocument* document, bool modified) = 0;
    virtual void setReadOnly(PxApDocument* document, bool readOnly) = 0;
    virtual void setFileName(PxApDocument* document, const std::string& path) = 0;
    // The paper space viewport the user works in after MSPACE (null when none).
    virtual PxDbObjectId activeViewport(const PxApDocument* document) const = 0;
    virtual void setActiveViewport(PxApDocument* document, PxDbObjectId viewport) = 0;
    // The graphics view that shows the document, or null.
    virtual PxGsView* graphicsView(const PxApDocument* document) const = 0;

    // Adds a document made from a database and makes it current and active.
    virtual void addDocument(std::unique_ptr<PxDbDatabase> database, const std::string& path) = 0;
    // Closes every document, newest first (the host is quitting).
    virtual void closeAllDocuments() = 0;

    // After TILEMODE was set directly: the layout it shows becomes current.
    virtual void tilemodeChanged(PxDbDatabase* database) = 0;
    // After an undo or redo: the paper space block is provided again when it went with an
    // undone layout.
    virtual void ensurePaperSpace(PxDbDatabase* database) = 0;

    // The running host executable's path.
    virtual const char* executablePath() const = 0;
};

// The session registered at start-up; using it before is a fault of the start-up order.
VstlSession& vstlSession();
void vstlRegisterSession(VstlSession* session);
