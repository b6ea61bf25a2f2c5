// The text form of DXF items: per item a line with the group code and a line with the value
// (a point takes three such pairs, the codes of its y and z being 10 and 20 above its x).
// Texts escape backslash, line feed and carriage return as \\, \n and \r; ids are written
// as the handles of their objects; binary chunks as hexadecimal; reals in the shortest form
// that reads back as the same double.
//
// Both directions stream: the writer turns items into text as they come and hands the text
// on in large pieces, the reader parses one item at a time from a stream, so that a drawing
// of any size passes through a buffer of bounded size.
#pragma once

#include "io/VstlDxfItemFiler.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class VstlDxfText {
public:
    static std::string write(const std::vector<VstlDxfItem>& items, const PxDbDatabase* database);
    // Parses text into items, reserving the stubs of the handles it names in database;
    // eBadDxfFile (and no items) for text that is not such a list.
    static Vstl::ErrorStatus read(const std::string& text, PxDbDatabase* database,
                                  std::vector<VstlDxfItem>& items);
};

// Writes items as text into a stream, through a buffer. An item is formatted straight into
// the buffer, from an item or from its value.
class VstlDxfTextWriter {
public:
    VstlDxfTextWriter(std::ostream& out, const PxDbDatabase* database);
    ~VstlDxfTextWriter() { flush(); }
    VstlDxfTextWriter(const VstlDxfTextWriter&) = delete;
    VstlDxfTextWriter& operator=(const VstlDxfTextWriter&) = delete;

    void write(const VstlDxfItem& item);
    void write(const std::vector<VstlDxfItem>& items);
    // One item from its value; the group code must be of the value's kind.
    void writeReal(int code, double value);
    void writePoint(int code, double x, double y, double z);
    void writeNumber(int code, std::int32_t value);
    void writeText(int code, std::string_view text);
    void writeHandle(int code, const PxDbStub* stub);
    void writeBinary(int code, const char* bytes, std::size_t count);
    // Hands the buffered text to the stream; false once the stream has failed.
    bool flush();

private:
    // Room for count more characters, flushing first when the buffer has too little.
    char* room(std::size_t count);
    void endItem(char* end);
    void code(int value);
    void append(const char* text, std::size_t count);

    std::ostream& out_;
    const PxDbDatabase* database_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

// Reads items from text in a stream, one at a time, reserving the stubs of the handles they
// name in database.
class VstlDxfTextReader : public VstlDxfItemSource {
public:
    VstlDxfTextReader(std::istream& in, PxDbDatabase* database) : in_(in), database_(database) {}

    // The next item, into an item as newly made; false at the end of the text or at text that
    // is not an item.
    bool next(VstlDxfItem& item) override;
    // True once text was found that is not an item (the stream's own failure included).
    bool failed() const { return failed_; }

private:
    bool line(std::string_view& text);
    bool fill();
    // Keeps a good part of the text ahead in the buffer, unless the stream has ended.
    void keepAhead() {
        if (end_ - begin_ < kLookahead && !endOfStream_)
            fill();
    }
    template <typename EndOf> bool numberInPlace(EndOf endOf);
    bool code(int& value);
    bool real(double& value);
    template <typename T> bool integer(T& value, int base = 10);
    bool coordinate(int expectedCode, double& value);
    bool value(int groupCode, VstlDxfItem& item);
    bool name(VstlDxfItem& item);
    bool fail();

    // The text kept ahead in the buffer, so that a line of a number is mostly read where it lies.
    static constexpr std::size_t kLookahead = 4096;
    // The stubs of handles read lately (an entity names its layer, linetype and owner as the
    // ones before it did), by the handle's last bits.
    struct KnownHandle {
        std::uint64_t handle = 0;
        PxDbStub* stub = nullptr;
    };
    static constexpr std::size_t kKnownHandles = 8;

    std::istream& in_;
    PxDbDatabase* database_;
    KnownHandle known_[kKnownHandles];
    std::vector<char> buffer_ = std::vector<char>(1 << 20);
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool endOfStream_ = false;
    bool failed_ = false;
};
