// The map test's editor reactor: it follows the entities of a drawing file through the four
// clone operations of MapTestImport and MapTestExport, one id chain per entity, and at the
// end of the export's insert gives each returned copy the identity of its imported original.
#pragma once

#include "CString.h"
#include "PxDbObjectId.h"
#include "PxEditorReactor.h"

#include <vector>

class PxDbDatabase;

class MapTestReactor : public PxEditorReactor {
public:
    // The clone operation of the test that is running; kNone between them.
    enum MapState { kNone = 0, kImportWblock, kImportInsert, kExportWblock, kExportInsert };
    // An entity of the imported drawing and its copies, slot k filled while the state is k.
    struct IdChain {
        PxDbObjectId ids[5];
    };

    MapTestReactor() = default;
    ~MapTestReactor() override;
    MapTestReactor(const MapTestReactor&) = delete;
    MapTestReactor& operator=(const MapTestReactor&) = delete;

    // Forgets everything: the state, the path, the imported drawing (deleted) and the chains.
    void reset();

    void endDeepClone(PxDbIdMapping& idMap) override;
    void endInsert(PxDbDatabase* to) override;

    int mapState = kNone;
    CString drawingPath;
    PxDbDatabase* importedDatabase = nullptr;
    std::vector<IdChain> idChains;

private:
    void swapIdentities();
};

// The one instance, made and attached to the host editor on first use.
MapTestReactor* getMapTestReactor();
// Detaches and deletes the instance (and with it any imported drawing still held).
void removeMapTestReactor();

void kedvoMapTestImport();
void kedvoMapTestExport();
