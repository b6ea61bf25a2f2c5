/*
 * Prompts for one entity and repeats the prompt until a pick passes the class filter and the
 * optional locked-layer check, or until the reply ends the request. execute() takes the pick from
 * entity name to object id to opened entity. It stores the id and pick point just before returning
 * kOk, so after another result they still hold what they held before. The allowed classes and
 * their exact-match flags sit in two parallel arrays that must grow together.
 */
#include "util/KedvoUiPrEntity.h"

#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxEdSelectionSet.h"
#include "PxEdSystemVariables.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "util/KedvoTools.h"

namespace {

// The errno of an empty pick.
constexpr int kEmptyPick = 52;

// Gives 0 when the variable cannot be read or is not a 16-bit integer; execute() then treats the
// failed pick as a miss and asks again.
int currentErrno() {
    PxResBuf value{};
    if (pxedGetVar("errno", &value) != PxEd::kNormal || value.restype != PxRb::kInt16)
        return 0;
    return value.resval.int16;
}

} // namespace

KedvoUiPrEntity::KedvoUiPrEntity(const char* message, const char* keyWordList)
    : KedvoUiPrBase(message, keyWordList) {}

Vstl::ErrorStatus KedvoUiPrEntity::addAllowedClass(PxRxClass* allowedClass) {
    return addAllowedClass(allowedClass, false);
}

Vstl::ErrorStatus KedvoUiPrEntity::addAllowedClass(PxRxClass* allowedClass, bool exactMatch) {
    // A class is listed once whatever its flag: adding it again with another exactMatch is refused
    // and the first flag stays in force.
    if (m_allowedClasses.contains(allowedClass))
        return Vstl::eDuplicateKey;
    m_allowedClasses.append(allowedClass);
    m_exactMatch.append(exactMatch ? 1 : 0);
    return Vstl::eOk;
}

bool KedvoUiPrEntity::isAllowed(const PxRxClass* entityClass) const {
    // An empty list means no filter, not that nothing is allowed.
    if (m_allowedClasses.isEmpty())
        return true;
    for (int i = 0; i < m_allowedClasses.length(); ++i) {
        bool matches = m_exactMatch[i] != 0 ? entityClass == m_allowedClasses[i]
                                            : entityClass != nullptr &&
                                                  entityClass->isDerivedFrom(m_allowedClasses[i]);
        if (matches)
            return true;
    }
    return false;
}

void KedvoUiPrEntity::printAllowedClasses() const {
    CString names;
    for (int i = 0; i < m_allowedClasses.length(); ++i) {
        if (i > 0)
            names += ", ";
        names += m_allowedClasses[i] == nullptr ? "*Unknown*" : m_allowedClasses[i]->name();
    }
    pxutPrintf("\nSelected entity must be of type: %s", names.GetString());
}

KedvoUiPrBase::PromptResult KedvoUiPrEntity::execute() {
    for (;;) {
        // Inside the loop, so that each retry asks with the keywords set again.
        pxedInitGet(0, keyWords());
        PxName name = {0, 0};
        PxPoint point = {0, 0, 0};
        int reply = pxedEntSel(plainPrompt(), name, point);
        if (reply == PxEd::kError) {
            if (currentErrno() == kEmptyPick)
                return m_allowNone ? kNone : kCancel;
            pxutPrintf("\nNothing selected.");
            continue;
        }
        if (reply != PxEd::kNormal)
            return otherReply(reply);
        PxDbObjectId id;
        Vstl::ErrorStatus status = pxdbGetObjectId(id, name);
        if (status != Vstl::eOk) {
            KedvoTools::printErrorStatus(status);
            continue;
        }
        PxDbEntity* entity = nullptr;
        status = pxdbOpenObject(entity, id, PxDb::kForRead);
        if (status != Vstl::eOk) {
            KedvoTools::printErrorStatus(status);
            return kCancel;
        }
        bool accepted = isAllowed(entity->isA());
        // Only a class mismatch prints the accepted types; a locked layer turns the pick down
        // without a message from here.
        if (!accepted)
            printAllowedClasses();
        else if (m_checkLockedLayer && KedvoTools::isOnLockedLayer(entity))
            accepted = false;
        // Closed before the result is looked at, so that a refused entity is not left open while
        // the prompt runs again.
        entity->close();
        if (!accepted)
            continue;
        m_objectId = id;
        m_pickPoint = kedvoFromInputPoint(point);
        return kOk;
    }
}
