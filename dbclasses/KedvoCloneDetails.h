// The id mapping shown to the user around the custom entity's clones when the options ask
// for it.
#pragma once

class PxDbIdMapping;
class PxDbObject;

// Shows the mapping under "<what> -- <procedure>: <object>" ("Beginning -- deepClone: ...").
void kedvoShowCloneDetails(const char* what, const char* procedure, const PxDbObject* object,
                           PxDbIdMapping& idMap);
