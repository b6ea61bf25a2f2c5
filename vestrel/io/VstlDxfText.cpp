#include "io/VstlDxfText.h"

#include "PxDbDatabase.h"
#include "PxDbStub.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>

namespace {

// The reader looks at this many characters for a line's end before it calls memchr.
constexpr std::size_t kQuickScan = 16;
// The buffered text goes to the stream once it holds this much.
constexpr std::size_t kFlushSize = 1 << 20;
// No sound real is longer; a longer text is damage.
constexpr std::size_t kMaxRealText = 40;
// Room for a group code, an integer or a handle.
constexpr std::size_t kMaxNumberText = 24;
// The most one item of a bounded value (a point: three codes and three reals) takes.
constexpr std::size_t kMaxBoundedItem = 3 * (kMaxNumberText + kMaxRealText + 2);
// The buffer holds what is flushed and one more item; texts and chunks go in pieces.
constexpr std::size_t kBufferSize = kFlushSize + kMaxBoundedItem;

bool unescape(std::string_view text, std::string& out) {
    if (text.find('\\') == std::string_view::npos) {
        out.assign(text);
        return true;
    }
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return false;
        const char c = text[i];
        if (c != '\\' && c != 'n' && c != 'r')
            return false;
        out += c == '\\' ? '\\' : (c == 'n' ? '\n' : '\r');
    }
    return true;
}

// Reals that are whole numbers of at most five digits: their shortest form is their digits,
// as the exact formatting below would give them, only without its search for the digits.
constexpr double kSmallWholeLimit = 1e5;

char* putInteger(char* out, std::int32_t value) {
    return std::to_chars(out, out + kMaxNumberText, value).ptr;
}

char* putReal(char* out, double value) {
    if (std::fabs(value) < kSmallWholeLimit) {
        const auto whole = static_cast<std::int32_t>(value);
        if (static_cast<double>(whole) == value) {
            if (whole == 0 && std::signbit(value))
                *out++ = '-';
            return putInteger(out, whole);
        }
    }
    return std::to_chars(out, out + kMaxRealText, value).ptr;
}

char* putHandle(char* out, const PxDbStub* stub, const PxDbDatabase* database) {
    if (stub == nullptr || stub->database != database) {
        *out++ = '0';
        return out;
    }
    stub->handle.getIntoAsciiBuffer(out, kMaxNumberText);
    return out + std::strlen(out);
}

// A group code: what from_chars reads in full as an int (an optional minus and decimal digits)
// that lies in the codes' range, read without its generality.
bool groupCode(std::string_view text, int& value) {
    constexpr int kFirst = -5;
    constexpr int kLast = 1071;
    const bool negative = !text.empty() && text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    if (i == text.size())
        return false;
    int magnitude = 0;
    for (; i < text.size(); ++i) {
        const auto digit = static_cast<unsigned>(text[i] - '0');
        if (digit > 9)
            return false;
        magnitude = magnitude * 10 + static_cast<int>(digit);
        if (magnitude > kLast) // more digits only make it larger
            return false;
    }
    value = negative ? -magnitude : magnitude;
    return value >= kFirst;
}

template <typename T> bool number(std::string_view text, T& value, int base = 10) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value, base);
    return error == std::errc() && ptr == end && !text.empty();
}

// A whole number of at most 15 digits, optionally negative, is exactly the double of its digits
// (as from_chars reads it, "-0" as minus zero), read without a search for the nearest double.
bool smallWholeNumber(std::string_view text, double& value) {
    constexpr std::size_t kMaxExactDigits = 15;
    const bool negative = text[0] == '-';
    const std::size_t first = negative ? 1 : 0;
    if (first == text.size() || text.size() - first > kMaxExactDigits)
        return false;
    std::uint64_t digits = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        const auto digit = static_cast<unsigned>(text[i] - '0');
        if (digit > 9)
            return false;
        digits = digits * 10 + digit;
    }
    value = negative ? -static_cast<double>(digits) : static_cast<double>(digits);
    return true;
}

bool parseReal(std::string_view text, double& value) {
    if (text.empty() || text.size() > kMaxRealText)
        return false;
    if (smallWholeNumber(text, value))
        return true;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc() && ptr == end)
        return true;
    // The C library's forms the exact parser leaves out: leading blanks, a plus sign, hexadecimal.
    char copy[kMaxRealText + 1];
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    char* parsedTo = nullptr;
    value = std::strtod(copy, &parsedTo);
    return parsedTo == copy + text.size();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool parseHex(std::string_view text, std::vector<char>& bytes) {
    if (text.size() % 2 != 0 || text.size() > 2 * 32767)
        return false;
    bytes.clear();
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = hexDigit(text[i]);
        const int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return true;
}

} // namespace

VstlDxfTextWriter::VstlDxfTextWriter(std::ostream& out, const PxDbDatabase* database)
    : out_(out), database_(database), buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {
}

char* VstlDxfTextWriter::room(std::size_t count) {
    if (used_ + count > kBufferSize)
        flush();
    return buffer_.get() + used_;
}

void VstlDxfTextWriter::endItem(char* end) {
    *end++ = '\n';
    used_ = static_cast<std::size_t>(end - buffer_.get());
    if (used_ >= kFlushSize)
        flush();
}

void VstlDxfTextWriter::code(int value) {
    char* out = putInteger(room(kMaxNumberText), value);
    *out++ = '\n';
    used_ = static_cast<std::size_t>(out - buffer_.get());
}

void VstlDxfTextWriter::append(const char* text, std::size_t count) {
    while (count > 0) {
        if (used_ == kBufferSize)
            flush();
        const std::size_t piece = std::min(count, kBufferSize - used_);
        std::memcpy(buffer_.get() + used_, text, piece);
        used_ += piece;
        text += piece;
        count -= piece;
    }
}

void VstlDxfTextWriter::writeReal(int code, double value) {
    char* out = room(kMaxBoundedItem);
    out = putInteger(out, code);
    *out++ = '\n';
    endItem(putReal(out, value));
}

void VstlDxfTextWriter::writePoint(int code, double x, double y, double z) {
    char* out = room(kMaxBoundedItem);
    const double values[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            *out++ = '\n';
        out = putInteger(out, code + 10 * i);
        *out++ = '\n';
        out = putReal(out, values[i]);
    }
    endItem(out);
}

void VstlDxfTextWriter::writeNumber(int code, std::int32_t value) {
    char* out = room(kMaxBoundedItem);
    out = putInteger(out, code);
    *out++ = '\n';
    endItem(putInteger(out, value));
}

void VstlDxfTextWriter::writeHandle(int code, const PxDbStub* stub) {
    char* out = room(kMaxBoundedItem);
    out = putInteger(out, code);
    *out++ = '\n';
    endItem(putHandle(out, stub, database_));
}

// Backslash, line feed and carriage return are escaped; runs of other characters go as they are.
void VstlDxfTextWriter::writeText(int code, std::string_view text) {
    this->code(code);
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\' && c != '\n' && c != '\r')
            continue;
        append(text.data() + run, i - run);
        const char escape[2] = {'\\', c == '\\' ? '\\' : (c == '\n' ? 'n' : 'r')};
        append(escape, sizeof escape);
        run = i + 1;
    }
    append(text.data() + run, text.size() - run);
    endItem(room(1));
}

void VstlDxfTextWriter::writeBinary(int code, const char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    this->code(code);
    for (std::size_t i = 0; i < count; ++i) {
        char* out = room(2);
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out[0] = kDigits[byte >> 4];
        out[1] = kDigits[byte & 15];
        used_ += 2;
    }
    endItem(room(1));
}

void VstlDxfTextWriter::write(const VstlDxfItem& item) {
    switch (pxutRbValueKind(item.code)) {
    case PxRb::ValueKind::kPoint:
        writePoint(item.code, item.values[0], item.values[1], item.values[2]);
        break;
    case PxRb::ValueKind::kReal:
        writeReal(item.code, item.values[0]);
        break;
    case PxRb::ValueKind::kInt16:
    case PxRb::ValueKind::kInt32:
        writeNumber(item.code, item.number);
        break;
    case PxRb::ValueKind::kString:
        writeText(item.code, item.text);
        break;
    case PxRb::ValueKind::kName:
        writeHandle(item.code, item.stub);
        break;
    case PxRb::ValueKind::kBinary:
        writeBinary(item.code, item.binary.data(), item.binary.size());
        break;
    case PxRb::ValueKind::kNone:
        break;
    }
}

void VstlDxfTextWriter::write(const std::vector<VstlDxfItem>& items) {
    for (const VstlDxfItem& item : items)
        write(item);
}

bool VstlDxfTextWriter::flush() {
    out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
    used_ = 0;
    return static_cast<bool>(out_);
}

bool VstlDxfTextReader::fail() {
    failed_ = true;
    return false;
}

// Moves what is left to the front and reads more behind it; false when nothing more came.
bool VstlDxfTextReader::fill() {
    if (endOfStream_)
        return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == buffer_.size())
        buffer_.resize(buffer_.size() * 2); // a line longer than the buffer
    in_.read(buffer_.data() + end_, static_cast<std::streamsize>(buffer_.size() - end_));
    const auto got = static_cast<std::size_t>(in_.gcount());
    end_ += got;
    if (!in_) {
        endOfStream_ = true;
        if (in_.bad())
            failed_ = true;
    }
    return got > 0;
}

// The next line without its line feed; a final line feed ends the last line. The text stays
// valid until the next call.
bool VstlDxfTextReader::line(std::string_view& text) {
    // Most lines are a few characters long: a look at those is quicker than a call.
    const char* const start = buffer_.data() + begin_;
    const char* const quickEnd = start + std::min(kQuickScan, end_ - begin_);
    for (const char* c = start; c != quickEnd; ++c) {
        if (*c == '\n') {
            text = std::string_view(start, static_cast<std::size_t>(c - start));
            begin_ += text.size() + 1;
            return true;
        }
    }
    std::size_t searched = begin_ + static_cast<std::size_t>(quickEnd - start);
    for (;;) {
        const char* start = buffer_.data() + searched;
        const void* found = std::memchr(start, '\n', end_ - searched);
        if (found != nullptr) {
            const auto at =
                static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data());
            text = std::string_view(buffer_.data() + begin_, at - begin_);
            begin_ = at + 1;
            return true;
        }
        searched = end_ - begin_;
        if (!fill()) {
            if (begin_ == end_)
                return false;
            text = std::string_view(buffer_.data() + begin_, end_ - begin_);
            begin_ = end_;
            return true;
        }
        searched += begin_;
    }
}

bool VstlDxfTextReader::code(int& value) {
    std::string_view text;
    return line(text) && groupCode(text, value);
}

bool VstlDxfTextReader::coordinate(int expectedCode, double& value) {
    int found = 0;
    std::string_view text;
    return code(found) && found == expectedCode && line(text) && parseReal(text, value);
}

bool VstlDxfTextReader::next(VstlDxfItem& item) {
    if (failed_)
        return false;
    std::string_view text;
    if (!line(text))
        return false; // the end, between items
    int code = 0;
    if (!groupCode(text, code))
        return fail();
    // The item's storage is reused: its text and chunk keep what they have taken.
    item.code = static_cast<std::int16_t>(code);
    item.values[0] = item.values[1] = item.values[2] = 0;
    item.number = 0;
    item.text.clear();
    item.binary.clear();
    item.stub = nullptr;
    return value(code, item) || fail();
}

bool VstlDxfTextReader::value(int groupCode, VstlDxfItem& item) {
    std::string_view text;
    if (!line(text))
        return false;
    switch (pxutRbValueKind(groupCode)) {
    case PxRb::ValueKind::kPoint:
        return parseReal(text, item.values[0]) && coordinate(groupCode + 10, item.values[1]) &&
               coordinate(groupCode + 20, item.values[2]);
    case PxRb::ValueKind::kReal:
        return parseReal(text, item.values[0]);
    case PxRb::ValueKind::kInt16: {
        std::int16_t number16 = 0;
        if (!number(text, number16))
            return false;
        item.number = number16;
        return true;
    }
    case PxRb::ValueKind::kInt32:
        return number(text, item.number);
    case PxRb::ValueKind::kString:
        return unescape(text, item.text);
    case PxRb::ValueKind::kName:
        return name(text, item);
    case PxRb::ValueKind::kBinary:
        return parseHex(text, item.binary);
    case PxRb::ValueKind::kNone:
        return false;
    }
    return false;
}

bool VstlDxfTextReader::name(std::string_view text, VstlDxfItem& item) {
    std::uint64_t handle = 0;
    if (!number(text, handle, 16))
        return false;
    if (handle == 0 || database_ == nullptr)
        return true;
    PxDbObjectId id;
    if (database_->getPxDbObjectId(id, true, PxDbHandle(handle)) != Vstl::eOk)
        return false;
    item.stub = id.stub();
    return true;
}

std::string VstlDxfText::write(const std::vector<VstlDxfItem>& items,
                               const PxDbDatabase* database) {
    std::ostringstream out;
    {
        VstlDxfTextWriter writer(out, database);
        writer.write(items);
    }
    return std::move(out).str();
}

Vstl::ErrorStatus VstlDxfText::read(const std::string& text, PxDbDatabase* database,
                                    std::vector<VstlDxfItem>& items) {
    items.clear();
    std::istringstream in(text);
    VstlDxfTextReader reader(in, database);
    for (VstlDxfItem item; reader.next(item);)
        items.push_back(std::move(item));
    if (reader.failed()) {
        items.clear();
        return Vstl::eBadDxfFile;
    }
    return Vstl::eOk;
}
