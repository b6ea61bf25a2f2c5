// The id of a database object: a small value naming the object's stub in its database. Ids
// stay valid (and compare equal) as long as their database lives, whatever happens to the
// object itself.
#pragma once

#include "PxArray.h"
#include "PxDbHandle.h"

#include <compare>
#include <cstdint>
#include <functional>

class PxDbDatabase;
class PxDbObject;
class PxDbStub;
class PxRxClass;

class PxDbObjectId {
public:
    PxDbObjectId() = default;
    explicit PxDbObjectId(PxDbStub* stub) : stub_(stub) {}

    static const PxDbObjectId kNull;

    bool isNull() const { return stub_ == nullptr; }
    void setNull() { stub_ = nullptr; }
    // An id of a live database; a null id is not valid.
    bool isValid() const { return stub_ != nullptr; }
    bool isErased() const;
    // True while the object exists (appended and not un-appended by undo).
    bool isResident() const;
    // Objects stay in memory once read; none is ever left in the file unread.
    bool objectLeftOnDisk() const { return false; }
    bool isEffectivelyErased() const { return isErased(); }
    PxDbHandle handle() const;
    // The handle of this stub itself; ids are never forwarded (no xref binding), so it is the
    // same as handle().
    PxDbHandle nonForwardedHandle() const;
    PxDbDatabase* database() const;
    // The database the object was read from; the same as database() unless forwarded.
    PxDbDatabase* originalDatabase() const;
    // The class of the object, null when it has none.
    PxRxClass* objectClass() const;

    // The id as a 32-bit number, 0 for the null id.
    std::int32_t asOldId() const;

    PxDbStub* stub() const { return stub_; }
    friend auto operator<=>(const PxDbObjectId&, const PxDbObjectId&) = default;

private:
    PxDbStub* stub_ = nullptr;
};

template <> struct std::hash<PxDbObjectId> {
    std::size_t operator()(const PxDbObjectId& id) const noexcept {
        return std::hash<const void*>()(id.stub());
    }
};

using PxDbObjectIdArray = PxArray<PxDbObjectId>;
