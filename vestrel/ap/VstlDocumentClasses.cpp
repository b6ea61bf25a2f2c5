/*
 * Registers the document layer's runtime classes in the system registry, then builds the class
 * hierarchy once the whole set is in, so that parents and children can be linked.
 */
#include "ap/VstlDocumentClasses.h"

#include "PxApDocManager.h"
#include "PxApLongTransactionManager.h"
#include "PxDbLayoutManager.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"

void vstlRegisterDocumentClasses() {
    pxrxSysRegistry();
    // Parents before their children.
    PxApDocument::rxInit();
    PxApDocManager::rxInit();
    PxApDocManagerReactor::rxInit();
    PxApDocumentIterator::rxInit();
    PxDbLayoutManagerReactor::rxInit();
    PxDbLayoutManager::rxInit();
    PxApLongTransactionReactor::rxInit();
    PxApLongTransactionManager::rxInit();
    pxrxBuildClassHierarchy();
}
