/*
 * Implements a string class with int positions on top of one std::string, text_. Text arguments
 * mostly pass through viewOf, which makes null an empty string, and failed searches return -1. The
 * extracting methods clamp positions and counts to the text instead of failing. Positions and
 * lengths count bytes, not characters, and case changes touch ASCII letters alone.
 */
#include "CString.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view viewOf(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

// Reduces a comparison result of any size to -1, 0 or 1.
int signOf(int value) {
    return (value > 0) - (value < 0);
}

// Compares instead of subtracting, since an unsigned difference would wrap: 3 and 5 give 0 - 1 =
// -1.
int orderOf(std::size_t left, std::size_t right) {
    return (left > right) - (left < right);
}

int toInt(std::size_t value) {
    return static_cast<int>(value);
}

int indexOf(std::size_t found) {
    return found == std::string::npos ? -1 : toInt(found);
}

// Bytes outside A to Z pass unchanged, so multi-byte UTF-8 characters survive.
char asciiLower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

char asciiUpper(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// UTF-8 continuation bytes have 10 as their top bits: 0xA9 & 0xC0 is 0x80, while the lead byte
// 0xC3 gives 0xC0.
bool isContinuationByte(char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

__attribute__((format(printf, 1, 0))) std::string formatted(const char* format, va_list args) {
    if (!format)
        return {};
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // real pass. For "%d" with 42 it returns 2; the buffer gets 3 bytes for the terminator and is
    // then cut to 2. An error or an empty result gives an empty string.
    va_list probe;
    va_copy(probe, args);
    const int needed = std::vsnprintf(nullptr, 0, format, probe);
    va_end(probe);
    if (needed <= 0)
        return {};
    std::string text(static_cast<std::size_t>(needed) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(needed));
    return text;
}

} // namespace

CString::CString(const char* text) : text_(viewOf(text)) {}

// Copies exactly length bytes, zero bytes included, so text must have that many. A length of zero
// or less gives an empty string.
CString::CString(const char* text, int length)
    : text_(text && length > 0 ? std::string(text, static_cast<std::size_t>(length))
                               : std::string()) {}

CString::CString(char ch, int repeat) : text_(static_cast<std::size_t>(std::max(repeat, 0)), ch) {}

CString& CString::operator=(const char* text) {
    // Through a copy: the text may point into this string.
    text_ = std::string(viewOf(text));
    return *this;
}

CString& CString::operator=(char ch) {
    text_.assign(1, ch);
    return *this;
}

// The index must lie in 0 to GetLength() - 1; the assert tests this only in builds without NDEBUG.
char CString::GetAt(int index) const {
    assert(index >= 0 && index < GetLength() && "CString index out of range");
    return text_[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char ch) {
    assert(index >= 0 && index < GetLength() && "CString index out of range");
    text_[static_cast<std::size_t>(index)] = ch;
}

CString& CString::operator+=(const CString& text) {
    text_ += text.text_;
    return *this;
}

CString& CString::operator+=(const char* text) {
    // Copied first, because growing text_ may move the buffer that text points into.
    text_ += std::string(viewOf(text));
    return *this;
}

CString& CString::operator+=(char ch) {
    text_ += ch;
    return *this;
}

CString operator+(const CString& left, const CString& right) {
    return CString(left.text_ + right.text_);
}

CString operator+(const CString& left, const char* right) {
    CString result(left);
    result += right;
    return result;
}

CString operator+(const char* left, const CString& right) {
    CString result(left);
    result += right;
    return result;
}

CString operator+(const CString& left, char right) {
    CString result(left);
    result += right;
    return result;
}

CString operator+(char left, const CString& right) {
    CString result(left);
    result += right;
    return result;
}

bool operator==(const CString& left, const char* right) {
    return left.text_ == viewOf(right);
}

std::strong_ordering operator<=>(const CString& left, const char* right) {
    return std::string_view(left.text_) <=> viewOf(right);
}

int CString::Compare(const char* other) const {
    return signOf(text_.compare(viewOf(other)));
}

// Compares the common length byte by byte, as unsigned values so that bytes from 0x80 up sort
// after ASCII; then the shorter string comes first. "abc" against "ABCD" matches for 3 bytes, and
// 3 against 4 gives -1.
int CString::CompareNoCase(const char* other) const {
    const std::string_view right = viewOf(other);
    const std::size_t common = std::min(text_.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto a = static_cast<unsigned char>(asciiLower(text_[i]));
        const auto b = static_cast<unsigned char>(asciiLower(right[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    return orderOf(text_.size(), right.size());
}

// The order depends on the C locale in force, and strcoll reads only up to the first zero byte.
int CString::Collate(const char* other) const {
    return signOf(std::strcoll(text_.c_str(), other ? other : ""));
}

CString CString::Left(int count) const {
    return CString(text_.substr(0, static_cast<std::size_t>(std::clamp(count, 0, GetLength()))));
}

// For "hello" and 2, the text from position 5 - 2 = 3 is kept: "lo".
CString CString::Right(int count) const {
    const int kept = std::clamp(count, 0, GetLength());
    return CString(text_.substr(static_cast<std::size_t>(GetLength() - kept)));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

// On "hello", Mid(3, 10) keeps 2 bytes, "lo". A negative first becomes 0 without shortening count,
// so Mid(-1, 2) is "he".
CString CString::Mid(int first, int count) const {
    const int from = std::clamp(first, 0, GetLength());
    const int kept = std::clamp(count, 0, GetLength() - from);
    return CString(text_.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(kept)));
}

int CString::Find(char ch, int start) const {
    if (start < 0 || start >= GetLength())
        return -1;
    return indexOf(text_.find(ch, static_cast<std::size_t>(start)));
}

// Unlike the search for a char, start may equal the length, so an empty text is found at the end:
// on "abc" from 3 it gives 3.
int CString::Find(const char* text, int start) const {
    if (!text || start < 0 || start > GetLength())
        return -1;
    return indexOf(text_.find(text, static_cast<std::size_t>(start)));
}

int CString::ReverseFind(char ch) const {
    return indexOf(text_.rfind(ch));
}

int CString::FindOneOf(const char* charSet) const {
    const std::string_view set = viewOf(charSet);
    return set.empty() ? -1 : indexOf(text_.find_first_of(set));
}

CString CString::SpanIncluding(const char* charSet) const {
    const std::string_view set = viewOf(charSet);
    // If every byte is in the set, the search gives npos and substr keeps the whole text.
    return set.empty() ? CString() : CString(text_.substr(0, text_.find_first_not_of(set)));
}

CString CString::SpanExcluding(const char* charSet) const {
    const std::string_view set = viewOf(charSet);
    return CString(text_.substr(0, set.empty() ? text_.size() : text_.find_first_of(set)));
}

CString& CString::MakeUpper() {
    std::transform(text_.begin(), text_.end(), text_.begin(), asciiUpper);
    return *this;
}

CString& CString::MakeLower() {
    std::transform(text_.begin(), text_.end(), text_.begin(), asciiLower);
    return *this;
}

CString& CString::MakeReverse() {
    // Reverses characters, not bytes: each lead byte keeps its continuation bytes after it.
    std::string reversed(text_.size(), '\0');
    // Fills the result from the back, one character at a time. For the bytes 61 C3 A9, 61 goes to
    // position 2 and the pair C3 A9 to position 0, still in order.
    std::size_t end = text_.size();
    for (std::size_t begin = 0; begin < text_.size();) {
        std::size_t next = begin + 1;
        while (next < text_.size() && isContinuationByte(text_[next]))
            ++next;
        end -= next - begin;
        std::copy(text_.begin() + static_cast<std::ptrdiff_t>(begin),
                  text_.begin() + static_cast<std::ptrdiff_t>(next),
                  reversed.begin() + static_cast<std::ptrdiff_t>(end));
        begin = next;
    }
    text_ = std::move(reversed);
    return *this;
}

CString& CString::Trim() {
    // Trimming the right end first leaves fewer bytes to move when the left end is erased.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char target) {
    return TrimRight(target).TrimLeft(target);
}

CString& CString::Trim(const char* targets) {
    return TrimRight(targets).TrimLeft(targets);
}

CString& CString::TrimLeft() {
    // data() can serve as a C string here because the view covers a whole literal, which ends in a
    // zero byte.
    return TrimLeft(kWhiteSpace.data());
}

CString& CString::TrimLeft(char target) {
    // A target of '\0' makes an empty set, so nothing is trimmed.
    const char targets[] = {target, '\0'};
    return TrimLeft(targets);
}

CString& CString::TrimLeft(const char* targets) {
    const std::string_view set = viewOf(targets);
    // If all bytes are in the set, npos is cut to the size and the whole text goes.
    if (!set.empty())
        text_.erase(0, std::min(text_.find_first_not_of(set), text_.size()));
    return *this;
}

CString& CString::TrimRight() {
    return TrimRight(kWhiteSpace.data());
}

CString& CString::TrimRight(char target) {
    const char targets[] = {target, '\0'};
    return TrimRight(targets);
}

CString& CString::TrimRight(const char* targets) {
    const std::string_view set = viewOf(targets);
    if (!set.empty()) {
        const std::size_t last = text_.find_last_not_of(set);
        // For "ab" and two trailing spaces, last is 1 and the text is erased from 2. Without a
        // byte to keep, it is erased from 0.
        text_.erase(last == std::string::npos ? 0 : last + 1);
    }
    return *this;
}

int CString::Replace(char oldChar, char newChar) {
    if (oldChar == newChar)
        return 0;
    int count = 0;
    for (char& ch : text_) {
        if (ch == oldChar) {
            ch = newChar;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText) {
    // Copies first: either text may point into this string.
    const std::string from(viewOf(oldText));
    const std::string to(viewOf(newText));
    if (from.empty())
        return 0;
    std::string result;
    int count = 0;
    std::size_t begin = 0;
    // Searches the old text and resumes behind each match, so inserted text is not searched again:
    // replacing "aa" by "a" in "aaa" gives "aa" and a count of 1.
    for (std::size_t found = text_.find(from); found != std::string::npos;
         found = text_.find(from, begin)) {
        result.append(text_, begin, found - begin).append(to);
        begin = found + from.size();
        ++count;
    }
    if (count > 0)
        text_ = result.append(text_, begin);
    return count;
}

int CString::Remove(char ch) {
    return toInt(std::erase(text_, ch));
}

int CString::Insert(int index, char ch) {
    // A zero byte makes an empty text here, so nothing is inserted.
    const char text[] = {ch, '\0'};
    return Insert(index, text);
}

int CString::Insert(int index, const char* text) {
    const std::string inserted(viewOf(text));
    text_.insert(static_cast<std::size_t>(std::clamp(index, 0, GetLength())), inserted);
    return GetLength();
}

int CString::Delete(int index, int count) {
    const int from = std::max(index, 0);
    // On "hello", index 3 and count 10 remove 2 bytes. An index past the end makes this negative
    // and nothing is erased.
    const int removed = std::min(std::max(count, 0), GetLength() - from);
    if (removed > 0)
        text_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(removed));
    return GetLength();
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args) {
    // The new text is complete before text_ changes, so an argument may point into this string.
    text_ = formatted(format, args);
}

void CString::AppendFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::AppendFormatV(const char* format, va_list args) {
    text_ += formatted(format, args);
}

// Grows the text to minLength with zero bytes but does not shrink it. The caller writes into the
// buffer and then calls ReleaseBuffer to set the real length.
char* CString::GetBuffer(int minLength) {
    if (minLength > GetLength())
        text_.resize(static_cast<std::size_t>(minLength));
    return text_.data();
}

char* CString::GetBufferSetLength(int length) {
    text_.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text_.data();
}

void CString::ReleaseBuffer(int newLength) {
    // A negative newLength means up to the first zero byte: after GetBuffer(10) and writing
    // "hello" with its terminator, the length becomes 5. A length beyond the buffer, or no zero
    // byte, leaves the size as it is.
    const std::size_t length =
        newLength < 0 ? text_.find('\0') : static_cast<std::size_t>(newLength);
    text_.resize(std::min(length, text_.size()));
}

// start carries the position from call to call and becomes -1 when no token is left, which tells
// the end from a token. On "a,,b" with ",", start 0 gives "a" and start 2; the next call skips the
// comma, gives "b" and start 5; the third gives -1.
CString CString::Tokenize(const char* delimiters, int& start) const {
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    const std::string_view set = viewOf(delimiters);
    if (set.empty()) {
        const CString rest = Mid(start);
        // Past the end, so the next call reports that no token is left.
        start = GetLength() + 1;
        return rest;
    }
    const std::size_t from = text_.find_first_not_of(set, static_cast<std::size_t>(start));
    if (from == std::string::npos) {
        start = -1;
        return CString();
    }
    const std::size_t until = std::min(text_.find_first_of(set, from), text_.size());
    start = toInt(until) + 1;
    return CString(text_.substr(from, until - from));
}
