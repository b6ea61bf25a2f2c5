#include "io/VstlDxfText.h"

#include "PxDbDatabase.h"
#include "PxDbStub.h"

#include <charconv>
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

void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
}

bool unescape(std::string_view text, std::string& out) {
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

template <typename T> void appendNumber(std::string& out, T value) {
    char text[kMaxRealText];
    auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

void appendHandle(std::string& out, const PxDbStub* stub, const PxDbDatabase* database) {
    if (stub == nullptr || stub->database != database) {
        out += '0';
        return;
    }
    char text[32];
    stub->handle.getIntoAsciiBuffer(text, sizeof text);
    out += text;
}

void appendHex(std::string& out, const std::vector<char>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
}

void appendCode(std::string& out, int code) {
    appendNumber(out, code);
    out += '\n';
}

template <typename T> bool number(std::string_view text, T& value, int base = 10) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value, base);
    return error == std::errc() && ptr == end && !text.empty();
}

bool parseReal(std::string_view text, double& value) {
    if (text.empty() || text.size() > kMaxRealText)
        return false;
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

void VstlDxfTextWriter::write(const VstlDxfItem& item) {
    std::string& out = buffer_;
    switch (pxutRbValueKind(item.code)) {
    case PxRb::ValueKind::kPoint:
        for (int i = 0; i < 3; ++i) {
            appendCode(out, item.code + 10 * i);
            appendNumber(out, item.values[i]);
            out += '\n';
        }
        break;
    case PxRb::ValueKind::kReal:
        appendCode(out, item.code);
        appendNumber(out, item.values[0]);
        out += '\n';
        break;
    case PxRb::ValueKind::kInt16:
    case PxRb::ValueKind::kInt32:
        appendCode(out, item.code);
        appendNumber(out, item.number);
        out += '\n';
        break;
    case PxRb::ValueKind::kString:
        appendCode(out, item.code);
        appendEscaped(out, item.text);
        out += '\n';
        break;
    case PxRb::ValueKind::kName:
        appendCode(out, item.code);
        appendHandle(out, item.stub, database_);
        out += '\n';
        break;
    case PxRb::ValueKind::kBinary:
        appendCode(out, item.code);
        appendHex(out, item.binary);
        out += '\n';
        break;
    case PxRb::ValueKind::kNone:
        break;
    }
    if (buffer_.size() >= kFlushSize)
        flush();
}

void VstlDxfTextWriter::write(const std::vector<VstlDxfItem>& items) {
    for (const VstlDxfItem& item : items)
        write(item);
}

bool VstlDxfTextWriter::flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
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

bool VstlDxfTextReader::code(int& value) {
    std::string_view text;
    return line(text) && number(text, value) && value >= -5 && value <= 1071;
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
    int groupCode = 0;
    if (!number(text, groupCode) || groupCode < -5 || groupCode > 1071)
        return fail();
    item = VstlDxfItem{};
    item.code = static_cast<std::int16_t>(groupCode);
    return value(groupCode, item) || fail();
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
