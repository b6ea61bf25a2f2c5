// Resolving external references and the operations of the XREF command. A drawing's xref
// block names a file (its path as given); resolving it finds the file (as given, beside the
// drawing, or by its name beside the drawing), loads it once for every block that names it,
// resolves that drawing's own attachments in turn (not its overlays) and shows its layers,
// linetypes and text styles in the drawing as "XREFNAME|NAME". A failure leaves the block with
// its status (file not found, unresolved) and a message saying why; the drawing stays usable.
// Internal to the host.
#pragma once

#include "PxDbObjectId.h"
#include "PxStatus.h"

#include <string>

class PxDbDatabase;

// Resolves one xref block of the drawing; false with the reason in message. Attaching sends
// the attach notifications, reloading reads the file again and sends the restore ones.
bool vstlResolveXref(PxDbObjectId block, std::string& message);
bool vstlReloadXref(PxDbObjectId block, std::string& message);
// After a drawing was read: resolves each of its xref blocks that is not unloaded and says
// which could not be. With onlyUnlinked, only those the host has not resolved yet (after an
// undo gave a bound block its reference back, or a bind brought nested ones).
void vstlResolveXrefsOf(PxDbDatabase* database, bool onlyUnlinked = false);

// The loaded drawing is let go and the block shows nothing until it is reloaded.
Vstl::ErrorStatus vstlUnloadXref(PxDbObjectId block);
// The block, its references and its dependent symbols leave the drawing.
Vstl::ErrorStatus vstlDetachXref(PxDbObjectId block);
// The referenced drawing becomes part of this one: its model space is cloned into the block,
// which becomes an ordinary block. Bind names the symbols that come along "XREF$0$NAME",
// insert merges them with this drawing's by name.
Vstl::ErrorStatus vstlBindXref(PxDbObjectId block, bool insert);

// Every reference to a block that shows the loaded drawing is drawn anew (it was edited).
void vstlRedrawXrefReferences(const PxDbDatabase* loaded);

// The file an xref path names, seen from the drawing; empty when there is none.
std::string vstlFindXrefFile(const std::string& path, const PxDbDatabase* host);
// The xref blocks of a drawing (not erased), in the block table's order.
std::vector<PxDbObjectId> vstlXrefBlocksOf(const PxDbDatabase* database);
