// The symbols of an external reference as the drawing that shows it sees them. Resolving an
// xref gives the drawing a dependent record "XREFNAME|NAME" for each layer, linetype and text
// style of the loaded drawing (the records every drawing has stand for the drawing's own ones)
// and forwards the loaded drawing's records to them: while the xref's content is walked for the
// drawing (drawn, exported, picked), an entity's layer and linetype are the drawing's dependent
// records, so the colour, linetype, on/off and freeze the user gives "XREFNAME|NAME" are what
// the content shows. The loaded drawing itself is never changed by any of this.
//
// PxDbDatabase::restoreOriginalXrefSymbols suspends the forwarding of the drawing's own xrefs
// and, for a loaded drawing, of every block that shows it: the content then stands as it is in
// its file, with its own records. restoreForwardingXrefSymbols ends that (the calls nest) and
// brings the dependent records up to date: a dependent record that went missing is made again
// and the forwarding follows what the loaded drawings hold now. Saving a drawing runs between
// the two calls. Internal to the host.
#pragma once

#include "PxDbObjectId.h"

#include <set>
#include <string>
#include <vector>

class PxDbDatabase;

// A loaded drawing's record and the drawing's record that stands for it.
struct VstlXrefForward {
    PxDbObjectId original;
    PxDbObjectId shown;
};
// Gives the drawing of the resolved xref block its dependent records (existing ones keep what
// the user gave them) and forwards the loaded drawing's records to them; answers the forwards
// to dependent records (linetypes, text styles, layers, each in its table's order).
std::vector<VstlXrefForward> vstlAddXrefSymbols(PxDbObjectId block);
// Erases the drawing's dependent records of the xref name (detached or bound).
void vstlRemoveXrefSymbols(PxDbDatabase* host, const std::string& xrefName);
// Marks the drawing's dependent records of the xref name resolved or not (unloaded, not
// found): they stay, so that a reload finds what the user gave them.
void vstlSetXrefSymbolsResolved(PxDbDatabase* host, const std::string& xrefName, bool resolved);

// Whether the content of the xref block is seen through the drawing's dependent records now.
bool vstlXrefSymbolsForwarded(PxDbObjectId block);
// The record the symbol is shown with: within the walk of a forwarded xref's content, the
// dependent record it is forwarded to (through every xref walked, innermost first); else
// itself.
PxDbObjectId vstlShownSymbol(PxDbObjectId record);
// The layers of the loaded drawing whose entities the xref block does not show: those whose
// shown layer is off or frozen.
std::set<PxDbObjectId> vstlXrefHiddenLayers(PxDbObjectId block);
// Forgets the symbol state of a database that is going away.
void vstlForgetXrefSymbolState(const PxDbDatabase* database);

// While it lives, the symbols of the xref block's content are shown through its forwarding.
class VstlXrefSymbolScope {
public:
    explicit VstlXrefSymbolScope(PxDbObjectId block);
    ~VstlXrefSymbolScope();
    VstlXrefSymbolScope(const VstlXrefSymbolScope&) = delete;
    VstlXrefSymbolScope& operator=(const VstlXrefSymbolScope&) = delete;

private:
    bool pushed_ = false;
};
