// What the host knows at run time of each external-reference block: the loaded drawing it
// shows (one database per file, shared by every block that names that file) and how it was
// resolved. The xref manager (xref/) makes and drops the links; the block record's queries
// and the walks of a block's entities read them, so a reference to an xref block draws, lists,
// picks and snaps to the model space of the loaded drawing. Internal to the host.
#pragma once

#include "PxDb.h"
#include "PxDbObjectId.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class PxDbDatabase;

struct VstlXrefLink {
    std::shared_ptr<PxDbDatabase> database; // null unless resolved
    PxDb::XrefStatus status = PxDb::kXrfUnresolved;
    std::string foundPath; // where the file was found; empty when it was not
    // The loaded drawing's symbol records and the drawing's records that stand for them
    // (db/VstlXrefSymbols.h).
    std::map<PxDbObjectId, PxDbObjectId> forwards;
};

void vstlSetXrefLink(PxDbObjectId block, VstlXrefLink link);
void vstlForgetXrefLink(PxDbObjectId block);
void vstlSetXrefForwards(PxDbObjectId block, std::map<PxDbObjectId, PxDbObjectId> forwards);
// Forgets the links of every block of the database (it is going away).
void vstlForgetXrefLinksOf(const PxDbDatabase* database);
// The link of the block; null when it has none.
const VstlXrefLink* vstlXrefLink(PxDbObjectId block);
// Every block linked to the loaded database, and the blocks of a database that have links.
std::vector<PxDbObjectId> vstlBlocksShowing(const PxDbDatabase* loaded);
std::vector<PxDbObjectId> vstlLinkedBlocksOf(const PxDbDatabase* database);
// While it lives, the xref block is being bound: its loaded drawing, which other blocks may
// show too, goes by this block's name.
class VstlXrefBindScope {
public:
    explicit VstlXrefBindScope(PxDbObjectId block);
    ~VstlXrefBindScope();
    VstlXrefBindScope(const VstlXrefBindScope&) = delete;
    VstlXrefBindScope& operator=(const VstlXrefBindScope&) = delete;

private:
    PxDbObjectId previous_;
};
// The xref block a loaded drawing goes by: the one being bound when it shows the drawing,
// else the first that does; null when none does.
PxDbObjectId vstlXrefBlockFor(const PxDbDatabase* loaded);
// The block whose entities a block shows: for a resolved xref the model space of its loaded
// drawing, for an xref that is not resolved nothing (the null id), for any other block itself.
PxDbObjectId vstlContentBlockOf(PxDbObjectId block);
