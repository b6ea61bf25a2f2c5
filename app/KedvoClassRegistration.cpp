/*
 * Enters the module's runtime classes with the host and takes them out again by walking two fixed
 * tables of function pointers. The order of rows is what matters, because a class depends on the
 * descriptor of its parent. Both tables hold the same classes, so a class added to one must be
 * added to the other.
 */
#include "app/KedvoClassRegistration.h"

#include "app/KedvoAppEditorReactor.h"
#include "dbclasses/KedvoDbDictRecord.h"
#include "dbclasses/KedvoDbEntity.h"
#include "dbclasses/KedvoDbVemtaLogo.h"
#include "dbclasses/KedvoDbVemtaLogoStyle.h"
#include "instruments/KedvoDwgFiler.h"
#include "instruments/KedvoGiContext.h"
#include "instruments/KedvoGiSubEntityTraits.h"
#include "instruments/KedvoGiWorldDraw.h"
#include "instruments/KedvoGiWorldGeometry.h"
#include "instruments/KedvoReferenceFiler.h"
#include "reactors/KedvoDLinkerReactor.h"
#include "reactors/KedvoDatabaseReactor.h"
#include "reactors/KedvoDocumentReactor.h"
#include "reactors/KedvoEditorReactor.h"
#include "reactors/KedvoEventReactor.h"
#include "reactors/KedvoLayoutManagerReactor.h"
#include "reactors/KedvoLongTransactionReactor.h"
#include "reactors/KedvoPersistentEntReactor.h"
#include "reactors/KedvoPersistentObjReactor.h"
#include "reactors/KedvoTransactionReactor.h"
#include "reactors/KedvoTransientEntReactor.h"
#include "reactors/KedvoTransientObjReactor.h"

namespace {

using ClassFunction = void (*)();

// A class that derives from another one listed here must come after it, since its descriptor is
// built on the parent's.
const ClassFunction kRegistrationOrder[] = {
    KedvoPersistentObjReactor::rxInit,
    KedvoPersistentEntReactor::rxInit,
    KedvoTransientObjReactor::rxInit,
    KedvoTransientEntReactor::rxInit,
    KedvoAppEditorReactor::rxInit,
    KedvoDwgFiler::rxInit,
    KedvoReferenceFiler::rxInit,
    KedvoGiContext::rxInit,
    KedvoGiSubEntityTraits::rxInit,
    KedvoGiWorldGeometry::rxInit,
    KedvoGiWorldDraw::rxInit,
    KedvoDbDictRecord::rxInit,
    KedvoDbEntity::rxInit,
    KedvoDbVemtaLogo::rxInit,
    KedvoDbVemtaLogoStyle::rxInit,
    KedvoDatabaseReactor::rxInit,
    KedvoDLinkerReactor::rxInit,
    KedvoDocumentReactor::rxInit,
    KedvoEditorReactor::rxInit,
    KedvoEventReactor::rxInit,
    KedvoLayoutManagerReactor::rxInit,
    KedvoLongTransactionReactor::rxInit,
    KedvoTransactionReactor::rxInit,
};

// Not a plain reversal of the table above: the order is turned round within related classes, while
// unrelated groups keep their places. KedvoGiContext, for example, is registered first of the four
// Gi classes and removed last of them.
const ClassFunction kUnregistrationOrder[] = {
    KedvoPersistentEntReactor::rxUninit,
    KedvoPersistentObjReactor::rxUninit,
    KedvoTransientEntReactor::rxUninit,
    KedvoTransientObjReactor::rxUninit,
    KedvoAppEditorReactor::rxUninit,
    KedvoDwgFiler::rxUninit,
    KedvoReferenceFiler::rxUninit,
    KedvoGiWorldDraw::rxUninit,
    KedvoGiWorldGeometry::rxUninit,
    KedvoGiSubEntityTraits::rxUninit,
    KedvoGiContext::rxUninit,
    KedvoDbVemtaLogo::rxUninit,
    KedvoDbVemtaLogoStyle::rxUninit,
    KedvoDbDictRecord::rxUninit,
    KedvoDbEntity::rxUninit,
    KedvoDatabaseReactor::rxUninit,
    KedvoDLinkerReactor::rxUninit,
    KedvoDocumentReactor::rxUninit,
    KedvoEditorReactor::rxUninit,
    KedvoEventReactor::rxUninit,
    KedvoLayoutManagerReactor::rxUninit,
    KedvoLongTransactionReactor::rxUninit,
    KedvoTransactionReactor::rxUninit,
};

} // namespace

// The caller must run pxrxBuildClassHierarchy afterwards, as onInitApp does.
void kedvoRegisterClasses() {
    for (ClassFunction registerClass : kRegistrationOrder)
        registerClass();
}

// Objects of these classes must be gone by now; onUnloadApp deletes the reactors before it calls
// this.
void kedvoUnregisterClasses() {
    for (ClassFunction unregisterClass : kUnregistrationOrder)
        unregisterClass();
}
