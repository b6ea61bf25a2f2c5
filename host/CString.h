// CString: the host's text string, a value holding UTF-8 text.
//
// Lengths, indices and counts are in bytes, as in the C library's string functions; a
// multi-byte character is never split by MakeReverse, and case changes and case-blind
// comparisons fold ASCII letters only, so UTF-8 sequences pass through untouched. Every
// `const char*` argument may be null and then stands for the empty text.
#pragma once

#include "PxTypes.h"

#include <compare>
#include <concepts>
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* text);
    CString(const char* text, int length);
    explicit CString(char ch, int repeat = 1);
    CString(std::string_view text) : text_(text) {}
    CString(std::string text) : text_(std::move(text)) {}

    CString& operator=(const char* text);
    CString& operator=(char ch);

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    // A template so that an index of any integer type beats the built-in subscript that the
    // conversion to `LPCTSTR` would otherwise offer.
    template <std::integral Index> char operator[](Index index) const {
        return GetAt(static_cast<int>(index));
    }
    const char* GetString() const { return text_.c_str(); }
    operator LPCTSTR() const { return text_.c_str(); }
    std::string str() const { return text_; }

    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);
    void Append(const char* text) { *this += text; }
    void AppendChar(char ch) { *this += ch; }

    friend CString operator+(const CString& left, const CString& right);
    friend CString operator+(const CString& left, const char* right);
    friend CString operator+(const char* left, const CString& right);
    friend CString operator+(const CString& left, char right);
    friend CString operator+(char left, const CString& right);

    // The operators order byte by byte, as Compare does; the others follow from these two.
    friend bool operator==(const CString& left, const CString& right) {
        return left.text_ == right.text_;
    }
    friend bool operator==(const CString& left, const char* right);
    friend std::strong_ordering operator<=>(const CString& left, const CString& right) {
        return left.text_ <=> right.text_;
    }
    friend std::strong_ordering operator<=>(const CString& left, const char* right);

    // <0, 0 or >0. Compare orders bytes as unsigned values (strcmp); CompareNoCase folds
    // ASCII letters to lower case first (stricmp), so "_" sorts before "A" there but after it
    // in Compare; Collate follows the current C locale (strcoll).
    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;
    int Collate(const char* other) const;

    // Out-of-range arguments are clamped: a negative start or count counts as 0, a count
    // beyond the end stops at the end.
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    // -1 when not found or when `start` lies outside the text.
    int Find(char ch, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Without an argument these remove white space; otherwise the character, or every
    // character of the set.
    CString& Trim();
    CString& Trim(char target);
    CString& Trim(const char* targets);
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(const char* targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(const char* targets);

    // These return the number of replacements or removals.
    int Replace(char oldChar, char newChar);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    // These return the new length; the index is clamped to the text.
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    // printf formatting; a format that printf rejects gives the empty text. An argument may
    // be this string's own text.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    // Direct access for C-style writers. GetBuffer makes room for at least `minLength` bytes
    // (and the terminating NUL after them); until ReleaseBuffer the length is the buffer's.
    // ReleaseBuffer(-1) ends the text at its first NUL; a given length is clamped to the
    // buffer.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // The next token from `start`, skipping leading delimiters; `start` moves past the
    // token's delimiter. At the end the result is empty and `start` becomes -1. Without
    // delimiters the token is the rest of the text.
    CString Tokenize(const char* delimiters, int& start) const;

private:
    std::string text_;
};

template <> struct std::hash<CString> {
    std::size_t operator()(const CString& text) const noexcept {
        return std::hash<std::string_view>{}(
            std::string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())));
    }
};
