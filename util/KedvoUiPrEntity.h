// Asks for one entity, optionally of given classes and not on a locked layer.
#pragma once

#include "PxArray.h"
#include "PxDbObjectId.h"
#include "PxStatus.h"
#include "util/KedvoUiPrBase.h"

class PxRxClass;

class KedvoUiPrEntity : public KedvoUiPrBase {
public:
    KedvoUiPrEntity(const char* message, const char* keyWordList);

    PromptResult execute() override;

    // 23 (duplicate key) when the class is listed already, 0 otherwise; the entity may be of
    // the class or derived from it.
    Vstl::ErrorStatus addAllowedClass(PxRxClass* allowedClass);
    // The same, with exactMatch: the entity must be of the class itself.
    Vstl::ErrorStatus addAllowedClass(PxRxClass* allowedClass, bool exactMatch);
    void setCheckLockedLayer(bool checkLockedLayer) { m_checkLockedLayer = checkLockedLayer; }
    void setAllowNone(bool allowNone) { m_allowNone = allowNone; }

    PxDbObjectId objectId() const { return m_objectId; }
    const PxGePoint3d& pickPoint() const { return m_pickPoint; }

private:
    bool isAllowed(const PxRxClass* entityClass) const;
    void printAllowedClasses() const;

    bool m_checkLockedLayer = false;
    PxArray<PxRxClass*> m_allowedClasses = PxArray<PxRxClass*>(8);
    // Parallel to the classes: 1 where the class must match exactly.
    PxIntArray m_exactMatch = PxIntArray(8);
    PxDbObjectId m_objectId;
    bool m_allowNone = false;
    PxGePoint3d m_pickPoint;
};
