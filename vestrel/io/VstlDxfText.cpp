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

// The end of a group code at the start of [c, stop): an optional minus and decimal digits naming
// a code from -5 to 1071, just what from_chars reads as an int in that range, read without its
// generality. Null when there is none.
const char* groupCodeEnd(const char* c, const char* stop, int& value) {
    constexpr int kFirst = -5;
    constexpr int kLast = 1071;
    const bool negative = c != stop && *c == '-';
    c += negative ? 1 : 0;
    const char* const digits = c;
    int magnitude = 0;
    for (; c != stop; ++c) {
        const auto digit = static_cast<unsigned>(*c - '0');
        if (digit > 9)
            break;
        magnitude = magnitude * 10 + static_cast<int>(digit);
        if (magnitude > kLast) // more digits only make it larger
            return nullptr;
    }
    if (c == digits)
        return nullptr;
    value = negative ? -magnitude : magnitude;
    return value >= kFirst ? c : nullptr;
}

bool groupCode(std::string_view text, int& value) {
    return groupCodeEnd(text.data(), text.data() + text.size(), value) == text.data() + text.size();
}

template <typename T> bool number(std::string_view text, T& value, int base = 10) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value, base);
    return error == std::errc() && ptr == end && !text.empty();
}

// The end of a whole number of at most 15 digits, optionally negative, at the start of
// [c, stop): such a number is exactly the double of its digits (as from_chars reads it, "-0" as
// minus zero), read without a search for the nearest double. Null when there is none.
const char* smallWholeNumberEnd(const char* c, const char* stop, double& value) {
    constexpr std::ptrdiff_t kMaxExactDigits = 15;
    const bool negative = c != stop && *c == '-';
    c += negative ? 1 : 0;
    const char* const first = c;
    std::uint64_t digits = 0;
    for (; c != stop && c - first < kMaxExactDigits; ++c) {
        const auto digit = static_cast<unsigned>(*c - '0');
        if (digit > 9)
            break;
        digits = digits * 10 + digit;
    }
    if (c == first)
        return nullptr;
    value = negative ? -static_cast<double>(digits) : static_cast<double>(digits);
    return c;
}

bool smallWholeNumber(std::string_view text, double& value) {
    const char* const end = text.data() + text.size();
    return smallWholeNumberEnd(text.data(), end, value) == end;
}

// The end of a real at the start of [start, stop) as the exact parser reads it (a line of it
// must not be longer than a sound real); null when there is none.
const char* realEnd(const char* start, const char* stop, double& value) {
    const char* end = smallWholeNumberEnd(start, stop, value);
    if (end != nullptr && (end == stop || *end == '\n'))
        return end;
    auto [ptr, error] = std::from_chars(start, stop, value);
    if (error != std::errc() || ptr - start > static_cast<std::ptrdiff_t>(kMaxRealText))
        return nullptr;
    return ptr;
}

template <typename T>
const char* numberEnd(const char* start, const char* stop, T& value, int base = 10) {
    auto [ptr, error] = std::from_chars(start, stop, value, base);
    return error == std::errc() ? ptr : nullptr;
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
    std::size_t searched = begin_;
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

// A line that holds one number alone is read where it lies: endOf reads from the line's start
// and says where the number ends. The line is taken when that is its end; otherwise (the line
// is not just such a number, or goes on beyond what the buffer holds) nothing is taken and
// the answer is false.
template <typename EndOf> bool VstlDxfTextReader::numberInPlace(EndOf endOf) {
    keepAhead();
    const char* const start = buffer_.data() + begin_;
    const char* const stop = buffer_.data() + end_;
    const char* const end = endOf(start, stop);
    if (end == nullptr)
        return false;
    if (end != stop && *end == '\n') {
        begin_ += static_cast<std::size_t>(end - start) + 1;
        return true;
    }
    if (end == stop && endOfStream_) {
        begin_ = end_;
        return true;
    }
    return false;
}

bool VstlDxfTextReader::code(int& value) {
    if (numberInPlace(
            [&](const char* c, const char* stop) { return groupCodeEnd(c, stop, value); }))
        return true;
    std::string_view text;
    return line(text) && groupCode(text, value);
}

bool VstlDxfTextReader::real(double& value) {
    if (numberInPlace([&](const char* c, const char* stop) { return realEnd(c, stop, value); }))
        return true;
    std::string_view text;
    return line(text) && parseReal(text, value);
}

template <typename T> bool VstlDxfTextReader::integer(T& value, int base) {
    if (numberInPlace(
            [&](const char* c, const char* stop) { return numberEnd(c, stop, value, base); }))
        return true;
    std::string_view text;
    return line(text) && number(text, value, base);
}

bool VstlDxfTextReader::coordinate(int expectedCode, double& value) {
    int found = 0;
    return code(found) && found == expectedCode && real(value);
}

bool VstlDxfTextReader::next(VstlDxfItem& item) {
    if (failed_)
        return false;
    keepAhead();
    if (begin_ == end_)
        return false; // the end, between items
    int groupCode = 0;
    if (!code(groupCode))
        return fail();
    item.code = static_cast<std::int16_t>(groupCode);
    return value(groupCode, item) || fail();
}

bool VstlDxfTextReader::value(int groupCode, VstlDxfItem& item) {
    std::string_view text;
    switch (pxutRbValueKind(groupCode)) {
    case PxRb::ValueKind::kPoint:
        return real(item.values[0]) && coordinate(groupCode + 10, item.values[1]) &&
               coordinate(groupCode + 20, item.values[2]);
    case PxRb::ValueKind::kReal:
        return real(item.values[0]);
    case PxRb::ValueKind::kInt16: {
        std::int16_t number16 = 0;
        if (!integer(number16))
            return false;
        item.number = number16;
        return true;
    }
    case PxRb::ValueKind::kInt32:
        return integer(item.number);
    case PxRb::ValueKind::kString:
        return line(text) && unescape(text, item.text);
    case PxRb::ValueKind::kName:
        return name(item);
    case PxRb::ValueKind::kBinary:
        return line(text) && parseHex(text, item.binary);
    case PxRb::ValueKind::kNone:
        return false;
    }
    return false;
}

bool VstlDxfTextReader::name(VstlDxfItem& item) {
    std::uint64_t handle = 0;
    if (!integer(handle, 16))
        return false;
    if (handle == 0 || database_ == nullptr)
        return true;
    // A handle names the same stub for the whole reading.
    KnownHandle& known = known_[handle % kKnownHandles];
    if (known.handle != handle) {
        PxDbObjectId id;
        if (database_->getPxDbObjectId(id, true, PxDbHandle(handle)) != Vstl::eOk)
            return false;
        known = {handle, id.stub()};
    }
    item.stub = known.stub;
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
    for (VstlDxfItem item; reader.next(item); item = VstlDxfItem{})
        items.push_back(std::move(item));
    if (reader.failed()) {
        items.clear();
        return Vstl::eBadDxfFile;
    }
    return Vstl::eOk;
}
