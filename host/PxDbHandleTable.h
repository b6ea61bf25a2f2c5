// PxDbHandleTable: the database's map from handles to stubs. One open-addressed array of
// (handle, stub) slots, probed linearly from a slot chosen by multiplicative hashing; 16 bytes
// a slot, at most 80% of them full, and no memory of its own per entry.
#pragma once

#include "PxDbHandle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class PxDbStub;

class PxDbHandleTable {
public:
    // The stub under handle, null when none.
    PxDbStub* find(const PxDbHandle& handle) const;
    // Puts stub under handle unless the handle has one already; false then.
    bool insert(const PxDbHandle& handle, PxDbStub* stub);
    // Puts stub under handle, replacing the one there.
    void assign(const PxDbHandle& handle, PxDbStub* stub);
    // Takes every handle that leads to stub out.
    void eraseStub(const PxDbStub* stub);
    void clear();
    // Room for count handles without growing.
    void reserve(std::size_t count);
    std::size_t size() const { return size_; }
    // The highest handle in the table, the null handle when it is empty.
    PxDbHandle highest() const;

private:
    struct Slot {
        std::uint64_t handle = 0; // 0: free
        PxDbStub* stub = nullptr;
    };

    std::size_t home(std::uint64_t handle) const;
    std::size_t next(std::size_t slot) const { return slot + 1 == slots_.size() ? 0 : slot + 1; }
    Slot* slotOf(std::uint64_t handle);
    void growFor(std::size_t count);
    void place(std::uint64_t handle, PxDbStub* stub);

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    // The null handle has no slot (0 marks a free one); a damaged drawing can still give it out.
    Slot null_;
};
