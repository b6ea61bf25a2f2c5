// The persistent 64-bit name of a database object, written as upper-case hexadecimal text
// without leading zeros.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

class PxDbHandle {
public:
    PxDbHandle() = default;
    explicit PxDbHandle(std::uint64_t value) : value_(value) {}
    // Reads hexadecimal text; anything that is not hexadecimal gives the null handle.
    explicit PxDbHandle(const char* hexText);

    bool isNull() const { return value_ == 0; }
    void setNull() { value_ = 0; }
    std::uint64_t value() const { return value_; }
    PxDbHandle& operator++() {
        ++value_;
        return *this;
    }
    PxDbHandle& operator+=(std::uint64_t count) {
        value_ += count;
        return *this;
    }
    friend auto operator<=>(const PxDbHandle&, const PxDbHandle&) = default;

    // Writes the text into buffer (at most size bytes with the terminating zero, so a short
    // buffer gets a cut text); returns false when the text did not fit.
    bool getIntoAsciiBuffer(char* buffer, std::size_t size) const;

private:
    std::uint64_t value_ = 0;
};

template <> struct std::hash<PxDbHandle> {
    std::size_t operator()(const PxDbHandle& handle) const noexcept {
        return std::hash<std::uint64_t>()(handle.value());
    }
};
