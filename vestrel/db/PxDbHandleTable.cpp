#include "PxDbHandleTable.h"

#include <algorithm>

namespace {

// A table is grown before more than 4 slots in 5 are full, and then by half.
constexpr std::size_t kMaxFullPerFive = 4;
constexpr std::size_t kFirstSlots = 64;

std::size_t slotsFor(std::size_t count) {
    return std::max(kFirstSlots, count / kMaxFullPerFive * 5 + 5);
}

} // namespace

std::size_t PxDbHandleTable::home(std::uint64_t handle) const {
    // Fibonacci hashing spreads neighbouring handles; the hash's high half, as a fraction of
    // one, scales it to any number of slots (fewer than 2^32).
    const std::uint64_t hash = handle * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(((hash >> 32) * slots_.size()) >> 32);
}

PxDbHandleTable::Slot* PxDbHandleTable::slotOf(std::uint64_t handle) {
    if (handle == 0)
        return null_.stub != nullptr ? &null_ : nullptr;
    if (slots_.empty())
        return nullptr;
    for (std::size_t slot = home(handle);; slot = next(slot)) {
        if (slots_[slot].handle == handle)
            return &slots_[slot];
        if (slots_[slot].handle == 0)
            return nullptr;
    }
}

PxDbStub* PxDbHandleTable::find(const PxDbHandle& handle) const {
    const Slot* slot = const_cast<PxDbHandleTable*>(this)->slotOf(handle.value());
    return slot != nullptr ? slot->stub : nullptr;
}

void PxDbHandleTable::place(std::uint64_t handle, PxDbStub* stub) {
    std::size_t slot = home(handle);
    while (slots_[slot].handle != 0)
        slot = next(slot);
    slots_[slot] = {handle, stub};
    ++size_;
}

void PxDbHandleTable::growFor(std::size_t count) {
    if (count * 5 <= slots_.size() * kMaxFullPerFive)
        return;
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max(slotsFor(count), old.size() + old.size() / 2), Slot{});
    size_ = 0;
    for (const Slot& slot : old) {
        if (slot.handle != 0)
            place(slot.handle, slot.stub);
    }
}

bool PxDbHandleTable::insert(const PxDbHandle& handle, PxDbStub* stub) {
    if (slotOf(handle.value()) != nullptr)
        return false;
    if (handle.isNull()) {
        null_.stub = stub;
        ++size_;
        return true;
    }
    growFor(size_ + 1);
    place(handle.value(), stub);
    return true;
}

void PxDbHandleTable::assign(const PxDbHandle& handle, PxDbStub* stub) {
    if (Slot* slot = slotOf(handle.value())) {
        slot->stub = stub;
        return;
    }
    insert(handle, stub);
}

void PxDbHandleTable::eraseStub(const PxDbStub* stub) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size(), Slot{});
    size_ = 0;
    if (null_.stub == stub)
        null_.stub = nullptr;
    else if (null_.stub != nullptr)
        ++size_;
    for (const Slot& slot : old) {
        if (slot.handle != 0 && slot.stub != stub)
            place(slot.handle, slot.stub);
    }
}

void PxDbHandleTable::clear() {
    slots_ = {};
    size_ = 0;
    null_ = {};
}

void PxDbHandleTable::reserve(std::size_t count) {
    growFor(count);
}

PxDbHandle PxDbHandleTable::highest() const {
    std::uint64_t highest = 0;
    for (const Slot& slot : slots_)
        highest = std::max(highest, slot.handle);
    return PxDbHandle(highest);
}
