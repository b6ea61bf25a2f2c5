/*
 * Writes DXF items as lines of text and parses such text back into the same kind of items. Both
 * directions choose the form of a value from its group code, so each case in write has its
 * counterpart in Parser::parseItem. The text is cut into lines first, and the parser then walks
 * them pair by pair, a code and its value. The first pair that does not fit ends the parse, and
 * the read fails as a whole.
 */
#include "io/VstlDxfText.h"

#include "PxDbDatabase.h"
#include "PxDbStub.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

// A raw line break within a value would shift the pairing of code and value lines for the rest of
// the text. The backslash is doubled so that a literal backslash followed by n is not read back as
// a line feed.
std::string escape(const std::string& text) {
    std::string out;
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
    return out;
}

// Accepts just the three escapes that escape writes. Any other one fails, as does a single
// backslash at the end.
bool unescape(const std::string& text, std::string& out) {
    out.clear();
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

// 17 significant digits are enough for a double to be read back as exactly the same value. The
// longest result has 24 characters, such as -1.2345678901234567e-308, which is also within
// parseReal's limit of 40.
std::string real(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

void pair(std::string& out, int code, const std::string& value) {
    out += std::to_string(code);
    out += '\n';
    out += value;
    out += '\n';
}

// A handle has meaning only within its own database, so a stub of another one is written as 0,
// like a null stub. Parser::name takes 0 as no object.
std::string handleOf(const PxDbStub* stub, const PxDbDatabase* database) {
    if (stub == nullptr || stub->database != database)
        return "0";
    char text[32];
    stub->handle.getIntoAsciiBuffer(text, sizeof text);
    return text;
}

std::string hex(const std::vector<char>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : bytes) {
        // char may be signed, and a negative value would give a negative index. As unsigned, the
        // byte 0xE9 gives digits 14 and 9, hence E9.
        const auto byte = static_cast<unsigned char>(c);
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

// Splits text into lines; a final line feed ends the last line.
std::vector<std::string> lines(const std::string& text) {
    // Empty lines are kept, because an item's text may be empty: a line "a" followed by an empty
    // line gives two entries. A last line without a line feed counts as well.
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The whole text must be the number. from_chars skips no leading spaces and takes no plus sign,
// and a value too large for T is an error and is not cut down.
template <typename T> bool number(const std::string& text, T& value, int base = 10) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value, base);
    return error == std::errc() && ptr == end && !text.empty();
}

bool parseReal(const std::string& text, double& value) {
    if (text.empty() || text.size() > 40)
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so 1.5x ends early and is refused.
    return end == text.c_str() + text.size();
}

bool parseHex(const std::string& text, std::vector<char>& bytes) {
    // Two digits make a byte, so an odd count is refused. The limit allows chunks of up to 32767
    // bytes.
    if (text.size() % 2 != 0 || text.size() > 2 * 32767)
        return false;
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        if (!number(text.substr(i, 2), value, 16))
            return false;
        bytes.push_back(static_cast<char>(value));
    }
    return true;
}

// Walks the lines with next_, which stands on the code line of the next pair and moves by two. An
// item takes one pair, a point three.
class Parser {
public:
    Parser(const std::string& text, PxDbDatabase* database)
        : lines_(lines(text)), database_(database) {}

    bool parse(std::vector<VstlDxfItem>& items) {
        // With an even number of lines, each code line has a value line after it. The reads of
        // lines_[next_ + 1] rely on this and make no test of their own.
        if (lines_.size() % 2 != 0)
            return false;
        while (next_ < lines_.size()) {
            VstlDxfItem item;
            if (!parseItem(item))
                return false;
            items.push_back(std::move(item));
        }
        return true;
    }

private:
    bool code(int& value) {
        // The bound on next_ is needed within a point, whose second or third pair may be missing
        // at the end of the text. The range of codes also lets parseItem narrow the code to 16
        // bits without loss.
        return next_ < lines_.size() && number(lines_[next_], value) && value >= -5 &&
               value <= 1071;
    }

    bool coordinate(int expectedCode, double& value) {
        int found = 0;
        if (!code(found) || found != expectedCode || !parseReal(lines_[next_ + 1], value))
            return false;
        next_ += 2;
        return true;
    }

    bool parseItem(VstlDxfItem& item) {
        int groupCode = 0;
        if (!code(groupCode))
            return false;
        item.code = static_cast<std::int16_t>(groupCode);
        const std::string& value = lines_[next_ + 1];
        switch (pxutRbValueKind(groupCode)) {
        case PxRb::ValueKind::kPoint:
            // The operands run from left to right and each moves next_ on, so x, y and z must
            // follow one another. A point with code 11 needs 11, 21 and 31 in this order.
            return coordinate(groupCode, item.values[0]) &&
                   coordinate(groupCode + 10, item.values[1]) &&
                   coordinate(groupCode + 20, item.values[2]);
        case PxRb::ValueKind::kReal:
            next_ += 2;
            return parseReal(value, item.values[0]);
        case PxRb::ValueKind::kInt16: {
            next_ += 2;
            // Parsed as 16 bits first, so that 40000 is refused here although item.number could
            // hold it.
            std::int16_t number16 = 0;
            if (!number(value, number16))
                return false;
            item.number = number16;
            return true;
        }
        case PxRb::ValueKind::kInt32:
            next_ += 2;
            return number(value, item.number);
        case PxRb::ValueKind::kString:
            next_ += 2;
            return unescape(value, item.text);
        case PxRb::ValueKind::kName:
            next_ += 2;
            return name(value, item);
        case PxRb::ValueKind::kBinary:
            next_ += 2;
            return parseHex(value, item.binary);
        case PxRb::ValueKind::kNone:
            return false;
        }
        return false;
    }

    bool name(const std::string& value, VstlDxfItem& item) {
        std::uint64_t handle = 0;
        if (!number(value, handle, 16))
            return false;
        // The handle 0 stands for no object, and without a database there is nothing to look it up
        // in. Both succeed and leave the item's stub as it was.
        if (handle == 0 || database_ == nullptr)
            return true;
        PxDbObjectId id;
        // The true asks for a stub to be made for an unknown handle, so an id may name an object
        // that is read later.
        if (database_->getPxDbObjectId(id, true, PxDbHandle(handle)) != Vstl::eOk)
            return false;
        item.stub = id.stub();
        return true;
    }

    std::vector<std::string> lines_;
    PxDbDatabase* database_;
    std::size_t next_ = 0;
};

} // namespace

std::string VstlDxfText::write(const std::vector<VstlDxfItem>& items,
                               const PxDbDatabase* database) {
    std::string out;
    for (const VstlDxfItem& item : items) {
        switch (pxutRbValueKind(item.code)) {
        case PxRb::ValueKind::kPoint:
            for (int i = 0; i < 3; ++i)
                pair(out, item.code + 10 * i, real(item.values[i]));
            break;
        case PxRb::ValueKind::kReal:
            pair(out, item.code, real(item.values[0]));
            break;
        case PxRb::ValueKind::kInt16:
        case PxRb::ValueKind::kInt32:
            pair(out, item.code, std::to_string(item.number));
            break;
        case PxRb::ValueKind::kString:
            pair(out, item.code, escape(item.text));
            break;
        case PxRb::ValueKind::kName:
            pair(out, item.code, handleOf(item.stub, database));
            break;
        case PxRb::ValueKind::kBinary:
            pair(out, item.code, hex(item.binary));
            break;
        // Nothing is written for a code without a kind of value; parseItem would refuse the pair.
        case PxRb::ValueKind::kNone:
            break;
        }
    }
    return out;
}

Vstl::ErrorStatus VstlDxfText::read(const std::string& text, PxDbDatabase* database,
                                    std::vector<VstlDxfItem>& items) {
    items.clear();
    Parser parser(text, database);
    if (!parser.parse(items)) {
        // Items parsed before the error are dropped, so that a caller does not take a part for the
        // whole.
        items.clear();
        return Vstl::eBadDxfFile;
    }
    return Vstl::eOk;
}
