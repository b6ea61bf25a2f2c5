// The services the host offers the database layer: the working database, paths, product
// identification and settings.
#pragma once

#include "PxRxObject.h"

class PxDbDatabase;
class PxDbLayoutManager;
class PxDbUndoController;
class PxTransactionManager;

class PxDbHostApplicationServices : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxDbHostApplicationServices)

    enum ProdIdCode { kProd_VSTL = 1, kProd_OEM = 3, kProd_PxDb = 4 };

    PxDbDatabase* workingDatabase() const { return workingDatabase_; }
    void setWorkingDatabase(PxDbDatabase* database) { workingDatabase_ = database; }

    virtual bool readyToDisplayMessages() const { return ready_; }
    virtual void setReadyToDisplayMessages(bool ready) { ready_ = ready; }
    virtual bool doFullCRCCheck() const { return false; }
    // Writes the temporary folder (ending in "/") into buffer; returns its length, or 0 when
    // it did not fit.
    virtual unsigned int getTempPath(unsigned int length, char* buffer) const;
    // The undo controller of the working database; null without one.
    virtual PxDbUndoController* defaultUndoController() const;
    // The transaction manager of the working database's document, or the shared one.
    virtual PxTransactionManager* workingTransactionManager() const;
    // The host's layout manager.
    PxDbLayoutManager* layoutManager() const;

    virtual const char* program() const { return "vestrel"; }
    virtual const char* product() const { return "Vestrel"; }
    virtual const char* companyName() const { return "Corvanta"; }
    virtual ProdIdCode prodcode() const { return kProd_VSTL; }
    virtual const char* releaseMajorMinorString() const { return "1.0"; }
    virtual int releaseMajorVersion() const { return 1; }
    virtual int releaseMinorVersion() const { return 0; }
    virtual const char* versionString() const { return "1.0.0"; }
    virtual const char* getMachineRegistryProductRootKey() const;
    virtual const char* getUserRegistryProductRootKey() const;
    virtual unsigned int getRegistryProductLCID() const { return 1033; }
    // The code page of host text: UTF-8.
    virtual int getSystemCodePage() const { return 65001; }
    virtual const char* getAlternateFontName() const { return "simplex"; }
    virtual const char* getFontMapFileName() const { return "vestrel.fmp"; }
    virtual bool cacheSymbolIndices() const { return false; }

private:
    PxDbDatabase* workingDatabase_ = nullptr;
    bool ready_ = true;
};

PxDbHostApplicationServices* pxdbHostApplicationServices();
