// The objects that refer to an object: every database keeps an index of its objects'
// references, current through the notifications of appends, changes, undo and erasing, built
// when it is first asked.
#pragma once

#include "PxArray.h"
#include "PxDbObjectId.h"
#include "PxStatus.h"

enum class PxDbReferenceKind {
    kOwnerId,       // the referrer names the object as its owner
    kHardOwnership, // the referrer owns the object
    kSoftOwnership,
    kHardPointer,
    kSoftPointer,
    kReactor,     // the object is the referrer's persistent reactor
    kXdataHandle, // a handle in the referrer's xdata
};

struct PxDbReferrer {
    PxDbObjectId id;
    PxDbReferenceKind kind;
};

// "owner id", "hard ownership", "soft ownership", "hard pointer", "soft pointer",
// "persistent reactor", "xdata handle".
const char* pxdbReferenceKindName(PxDbReferenceKind kind);

// Every object of the target's database that refers to it and is not erased, once per kind,
// in handle order. eNullObjectId for a null id.
Vstl::ErrorStatus pxdbGetReferrers(PxDbObjectId target, PxArray<PxDbReferrer>& referrers);
