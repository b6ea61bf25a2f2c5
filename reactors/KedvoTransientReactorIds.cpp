/*
 * Keeps one reactor's id list matched with the reactor lists of the objects it watches: attach
 * adds to both, detach and detachAll take away from both. The id list decides what counts as
 * attached, so a second attach is refused and detaching an unlisted id leaves the object's
 * reactors alone.
 */
#include "reactors/KedvoTransientReactorIds.h"

#include "CString.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "afxwin.h"
#include "util/KedvoDocLockWrite.h"
#include "util/KedvoTools.h"

namespace {
constexpr int kGrowthStep = 8;
} // namespace

KedvoTransientReactorIds::KedvoTransientReactorIds(PxDbObjectReactor* reactor)
    : m_reactor(reactor), m_ids(kGrowthStep) {}

bool KedvoTransientReactorIds::attach(PxDbObject* object) {
    // Testing the list first keeps the reactor from being added twice to one object.
    if (object == nullptr || m_ids.contains(object->objectId()))
        return false;
    object->addReactor(m_reactor);
    m_ids.append(object->objectId());
    return true;
}

void KedvoTransientReactorIds::detach(PxDbObjectId id) {
    KedvoDocLockWrite docLock(id.database());
    if (docLock.lock() != Vstl::eOk)
        return;
    PxDbObject* object = nullptr;
    if (const Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForWrite, true);
        es != Vstl::eOk) {
        KedvoTools::alertErrorStatus(es);
        return;
    }
    if (m_ids.contains(id)) {
        object->removeReactor(m_reactor);
        m_ids.remove(id);
    }
    object->close();
}

void KedvoTransientReactorIds::detachAll() {
    for (const PxDbObjectId& id : m_ids) {
        PxDbObject* object = nullptr;
        const Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForWrite, true);
        if (es != Vstl::eOk) {
            CString message;
            message.Format("ZEV ERROR: %s", vstlErrorStatusText(es));
            AfxMessageBox(message, MB_ICONWARNING);
            continue;
        }
        object->removeReactor(m_reactor);
        object->close();
    }
    // The ids are dropped together after the loop, because removing them one by one would change
    // the array being walked.
    m_ids.removeAll();
}
