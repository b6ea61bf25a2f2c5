/*
 * Checks a byte string class: construction, comparison, extraction, searching, editing,
 * tokenizing, direct buffer access, printf formatting, operators and hashing. Many tests are
 * tables whose rows pair a call with its expected result, and the call's text is printed when a
 * row fails. expectOutcomes compares results already computed, while expectEdits and similar loops
 * apply a function to a new string for each row, so no row sees another's changes. Several cases
 * pass a string its own text, which must be read before the buffer is changed.
 */
#include "CString.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Reduces a comparison result to -1, 0 or 1, because its size carries no promise. For 31 the two
// tests give 1 - 0 = 1, and for -31 they give 0 - 1 = -1.
int sign(int value) {
    return (value > 0) - (value < 0);
}

// One result of a call, the call written out for the failure message, and the hand-worked
// expectation.
struct Outcome {
    const char* call;
    // Holds the finished value, so the call has run by the time the table is built.
    CString result;
    const char* expected;
};

void expectOutcomes(const std::vector<Outcome>& outcomes) {
    for (const Outcome& outcome : outcomes)
        EXPECT_EQ(outcome.result.str(), outcome.expected) << outcome.call;
}

using Edit = std::function<void(CString&)>;

struct EditCase {
    const char* input;
    const char* call;
    // Changes the string in place. Whatever the edit returns is dropped, which suits calls tested
    // for their text alone.
    Edit edit;
    const char* expected;
};

void expectEdits(const std::vector<EditCase>& cases) {
    for (const EditCase& c : cases) {
        // Each row starts from its own string made from input, since the edit alters it.
        CString text(c.input);
        c.edit(text);
        EXPECT_EQ(text.str(), c.expected) << '"' << c.input << "\"." << c.call;
    }
}

} // namespace

TEST(CStringConstruction, NullAndCountsGiveEmptyText) {
    // A null pointer and a zero or negative count both give an empty text. The cast on the first
    // row picks the const char* constructor, which a bare nullptr could leave ambiguous.
    expectOutcomes({
        {"null pointer", CString(static_cast<const char*>(nullptr)), ""},
        {"null pointer with length", CString(nullptr, 4), ""},
        {"prefix of a text", CString("abcdef", 3), "abc"},
        {"negative length", CString("abc", -1), ""},
        {"repeated char", CString('x', 3), "xxx"},
        {"char repeated no times", CString('x', 0), ""},
        {"char repeated negative times", CString('x', -2), ""},
        {"string view", CString(std::string_view("abcdef").substr(2, 2)), "cd"},
    });
}

TEST(CStringCompare, OrdersBytesOrFoldsAsciiCase) {
    struct Case {
        const char* left;
        const char* right;
        // Expected signs, not exact values: the first is for the byte order, the second for the
        // order after ASCII letters are folded.
        int compare;
        int compareNoCase;
    };
    const Case cases[] = {
        {"a", "B", 1, -1}, // 'a' 0x61 > 'B' 0x42, but 'a' < 'b'
        {"Zeta", "alpha", -1, 1},
        {"abc", "ABC", 1, 0},
        {"_", "A", 1, -1}, // '_' 0x5F lies between the upper and the lower case letters
        {"abc", "abcd", -1, -1},
        {"", "", 0, 0},
        {"\xC3\xA9", "z", 1, 1},          // bytes compare unsigned: 0xC3 > 'z'
        {"\xC3\x89", "\xC3\xA9", -1, -1}, // only ASCII letters fold
    };
    for (const Case& c : cases) {
        const CString left(c.left);
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
        EXPECT_EQ(sign(left.Compare(c.right)), c.compare);
        EXPECT_EQ(sign(left.CompareNoCase(c.right)), c.compareNoCase);
        // The operators must agree with Compare. Some lines put the C text on the left, which
        // needs overloads of its own or a conversion, and "right > left" has to give the same
        // answer as "left < right".
        EXPECT_EQ(left < c.right, c.compare < 0);
        EXPECT_EQ(c.right > left, c.compare < 0);
        EXPECT_EQ(left >= CString(c.right), c.compare >= 0);
        EXPECT_EQ(left == c.right, c.compare == 0);
        EXPECT_EQ(c.right != left, c.compare != 0);
    }
}

TEST(CStringCompare, NullStandsForTheEmptyText) {
    EXPECT_EQ(CString().Compare(nullptr), 0);
    EXPECT_GT(CString("a").Compare(nullptr), 0);
    EXPECT_GT(CString("a").CompareNoCase(nullptr), 0);
    // The cast makes this a comparison with a null C text, not with the null pointer constant.
    EXPECT_TRUE(CString() == static_cast<const char*>(nullptr));
}

TEST(CStringCompare, CollateInTheCLocaleOrdersLikeCompare) {
    // A program starts in the C locale, where collation follows byte values: 'B' is 0x42 and 'a'
    // is 0x61, so "B" comes first. A test that called setlocale earlier in the same process could
    // change this.
    EXPECT_LT(CString("B").Collate("a"), 0);
    EXPECT_EQ(CString("same").Collate("same"), 0);
}

TEST(CStringExtract, ClampsOutOfRangeArguments) {
    const CString s("abcdef");
    // A negative start moves to 0 without shortening the count, so Mid(-1, 3) gives "abc" and not
    // "ab". A negative count gives nothing, and a count that runs past the end stops at the last
    // character, as in Mid(4, 10).
    expectOutcomes({
        {"Left(2)", s.Left(2), "ab"},
        {"Left(-1)", s.Left(-1), ""},
        {"Left(10)", s.Left(10), "abcdef"},
        {"Right(2)", s.Right(2), "ef"},
        {"Right(-3)", s.Right(-3), ""},
        {"Right(99)", s.Right(99), "abcdef"},
        {"Mid(2)", s.Mid(2), "cdef"},
        {"Mid(-2)", s.Mid(-2), "abcdef"},
        {"Mid(6)", s.Mid(6), ""},
        {"Mid(9)", s.Mid(9), ""},
        {"Mid(1, 3)", s.Mid(1, 3), "bcd"},
        {"Mid(-1, 3)", s.Mid(-1, 3), "abc"},
        {"Mid(4, 10)", s.Mid(4, 10), "ef"},
        {"Mid(2, -1)", s.Mid(2, -1), ""},
        {"Mid(7, 2)", s.Mid(7, 2), ""},
    });
}

TEST(CStringSearch, FindsFromAStartAndReportsMinusOne) {
    // With two copies of "abc", 'b' is at 1 and 4, so a start of 2 skips the first match.
    const CString s("abcabc");
    struct Case {
        const char* call;
        int found;
        int expected;
    };
    // A start equal to the length 6 is allowed: a character is not found there, but the empty text
    // matches at 6. Beyond that, at 7, even the empty text gives -1. Negative starts and a null
    // pattern also give -1.
    const Case cases[] = {
        {"Find('b')", s.Find('b'), 1},
        {"Find('b', 2)", s.Find('b', 2), 4},
        {"Find('b', 5)", s.Find('b', 5), -1},
        {"Find('a', 6)", s.Find('a', 6), -1},
        {"Find('a', -1)", s.Find('a', -1), -1},
        {"Find(\"bc\", 2)", s.Find("bc", 2), 4},
        {"Find(\"bc\", 5)", s.Find("bc", 5), -1},
        {"Find(\"abcd\")", s.Find("abcd"), -1},
        {"Find(\"\", 6)", s.Find("", 6), 6},
        {"Find(\"\", 7)", s.Find("", 7), -1},
        {"Find(nullptr)", s.Find(static_cast<const char*>(nullptr)), -1},
        {"ReverseFind('a')", s.ReverseFind('a'), 3},
        {"ReverseFind('z')", s.ReverseFind('z'), -1},
        {"FindOneOf(\"xc\")", s.FindOneOf("xc"), 2},
        {"FindOneOf(\"\")", s.FindOneOf(""), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.call;
}

TEST(CStringSearch, SpansStopAtTheFirstCharacterOutsideOrInsideTheSet) {
    const CString s("aabbcab");
    // A span begins at the first character and ends before the one that breaks it, so the later
    // "ab" behind 'c' is not picked up. An empty set for SpanExcluding stops nothing and returns
    // the whole text.
    expectOutcomes({
        {"SpanIncluding(\"ab\")", s.SpanIncluding("ab"), "aabb"},
        {"SpanIncluding(\"z\")", s.SpanIncluding("z"), ""},
        {"SpanIncluding(\"abc\")", s.SpanIncluding("abc"), "aabbcab"},
        {"SpanExcluding(\"c\")", s.SpanExcluding("c"), "aabb"},
        {"SpanExcluding(\"\")", s.SpanExcluding(""), "aabbcab"},
    });
}

TEST(CStringEdit, TrimsWhiteSpaceACharOrASet) {
    // Trimming works inwards from the ends and halts at the first character outside the set, so
    // the inner space of "x y" and the inner '-' of "h-i" survive. The order of characters in a
    // set does not matter, and an empty set trims nothing, not even white space.
    expectEdits({
        {" \t x y \r\n", "Trim()", [](CString& s) { s.Trim(); }, "x y"},
        {" \t x y \r\n", "TrimLeft()", [](CString& s) { s.TrimLeft(); }, "x y \r\n"},
        {" \t x y \r\n", "TrimRight()", [](CString& s) { s.TrimRight(); }, " \t x y"},
        {"\v\f", "Trim()", [](CString& s) { s.Trim(); }, ""},
        {"xxhixx", "Trim('x')", [](CString& s) { s.Trim('x'); }, "hi"},
        {"xxhixx", "TrimLeft('x')", [](CString& s) { s.TrimLeft('x'); }, "hixx"},
        {"xxhixx", "TrimRight('x')", [](CString& s) { s.TrimRight('x'); }, "xxhi"},
        {"-=h-i=-", "Trim(\"-=\")", [](CString& s) { s.Trim("-="); }, "h-i"},
        {"-=h-i=-", "TrimLeft(\"=-\")", [](CString& s) { s.TrimLeft("=-"); }, "h-i=-"},
        {" hi ", "TrimRight(\"\")", [](CString& s) { s.TrimRight(""); }, " hi "},
        {"xxxx", "Trim('x')", [](CString& s) { s.Trim('x'); }, ""},
    });
}

TEST(CStringEdit, ReplaceAndRemoveCountWhatTheyChanged) {
    struct Case {
        const char* input;
        const char* call;
        // Returns the number of changes, so the text and the count are both checked from a single
        // call.
        std::function<int(CString&)> edit;
        int count;
        const char* expected;
    };
    // Matches are taken from the left without overlap: "aaa" with "aa" gives one match and leaves
    // the last 'a', hence "ba". Inserted text is not searched again, or "ab" to "abab" would never
    // finish. Replacing a character by itself counts as no change, an empty pattern matches
    // nothing, and a null replacement deletes.
    const Case cases[] = {
        {"a.b.c", "Replace('.', '/')", [](CString& s) { return s.Replace('.', '/'); }, 2, "a/b/c"},
        {"aaa", "Replace('a', 'a')", [](CString& s) { return s.Replace('a', 'a'); }, 0, "aaa"},
        {"aaaa", "Replace(\"aa\", \"b\")", [](CString& s) { return s.Replace("aa", "b"); }, 2,
         "bb"},
        {"aaa", "Replace(\"aa\", \"b\")", [](CString& s) { return s.Replace("aa", "b"); }, 1, "ba"},
        {"abab", "Replace(\"ab\", \"abab\")", [](CString& s) { return s.Replace("ab", "abab"); }, 2,
         "abababab"},
        {"hello", "Replace(\"\", \"x\")", [](CString& s) { return s.Replace("", "x"); }, 0,
         "hello"},
        {"one two", "Replace(\"two\", nullptr)",
         [](CString& s) { return s.Replace("two", nullptr); }, 1, "one "},
        {"xyz", "Replace(\"q\", \"r\")", [](CString& s) { return s.Replace("q", "r"); }, 0, "xyz"},
        {"banana", "Remove('a')", [](CString& s) { return s.Remove('a'); }, 3, "bnn"},
        {"abc", "Replace(own text, \"<>\")",
         [](CString& s) { return s.Replace(s.GetString(), "<>"); }, 1, "<>"},
    };
    for (const Case& c : cases) {
        CString text(c.input);
        // The count is checked first because this call also performs the edit that the next line
        // inspects.
        EXPECT_EQ(c.edit(text), c.count) << c.call;
        EXPECT_EQ(text.str(), c.expected) << c.call;
    }
}

TEST(CStringEdit, InsertAndDeleteClampTheirIndexAndReturnTheNewLength) {
    struct Case {
        const char* input;
        const char* call;
        std::function<int(CString&)> edit;
        const char* expected;
    };
    // Indexes below 0 act as 0, and an insertion beyond the end appends. Inserting the string's
    // own text at 1 splits "abc" into "a" and "bc" around the old "abc", giving "aabcbc" with
    // length 6. Deleting with a negative count, or from beyond the end, changes nothing, and
    // Delete without a count takes one character.
    const Case cases[] = {
        {"abc", "Insert(1, 'X')", [](CString& s) { return s.Insert(1, 'X'); }, "aXbc"},
        {"abc", "Insert(-5, \"<\")", [](CString& s) { return s.Insert(-5, "<"); }, "<abc"},
        {"abc", "Insert(99, \">>\")", [](CString& s) { return s.Insert(99, ">>"); }, "abc>>"},
        {"abc", "Insert(1, own text)", [](CString& s) { return s.Insert(1, s.GetString()); },
         "aabcbc"},
        {"abcdef", "Delete(1, 2)", [](CString& s) { return s.Delete(1, 2); }, "adef"},
        {"abcdef", "Delete(4, 10)", [](CString& s) { return s.Delete(4, 10); }, "abcd"},
        {"abcdef", "Delete(-1)", [](CString& s) { return s.Delete(-1); }, "bcdef"},
        {"abcdef", "Delete(10)", [](CString& s) { return s.Delete(10); }, "abcdef"},
        {"abcdef", "Delete(2, -1)", [](CString& s) { return s.Delete(2, -1); }, "abcdef"},
    };
    for (const Case& c : cases) {
        CString text(c.input);
        // The expected length comes from the expected text, which works because none of these
        // texts holds a NUL.
        EXPECT_EQ(c.edit(text), static_cast<int>(std::strlen(c.expected))) << c.call;
        EXPECT_EQ(text.str(), c.expected) << c.call;
    }
}

TEST(CStringEdit, CaseAndReversalKeepMultiByteCharactersWhole) {
    // Reversal moves whole UTF-8 sequences: 61, C3 A9, E2 82 AC becomes E2 82 AC, C3 A9, 61, where
    // a plain byte reversal would leave invalid text. The expected literal is split before its
    // final 'a' because a hex escape would swallow that letter as another digit. Case changes
    // touch ASCII letters and pass other bytes through.
    expectEdits({
        {"abc", "MakeReverse()", [](CString& s) { s.MakeReverse(); }, "cba"},
        // a, e-acute (C3 A9), euro sign (E2 82 AC)
        {"a\xC3\xA9\xE2\x82\xAC", "MakeReverse()", [](CString& s) { s.MakeReverse(); },
         "\xE2\x82\xAC\xC3\xA9"
         "a"},
        {"Mix \xC3\xA9 1", "MakeUpper()", [](CString& s) { s.MakeUpper(); }, "MIX \xC3\xA9 1"},
        {"\xC3\x89T\xC3\x89", "MakeLower()", [](CString& s) { s.MakeLower(); },
         "\xC3\x89t\xC3\x89"},
        {"a", "MakeLower().MakeReverse().MakeUpper()",
         [](CString& s) { s.MakeLower().MakeReverse().MakeUpper(); }, "A"},
    });
}

TEST(CStringTokenize, WalksTokensAndEndsWithMinusOne) {
    const CString s(",,one, two;;three,");
    std::vector<std::string> tokens;
    std::vector<int> starts;
    int start = 0;
    // The first call comes before the loop because start tells whether a token was found. Testing
    // it at the top keeps the empty result of the final call out of the list.
    CString token = s.Tokenize(",;", start);
    while (start != -1) {
        tokens.push_back(token.str());
        starts.push_back(start);
        token = s.Tokenize(",;", start);
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"one", " two", "three"}));
    // After a token, start points just past the delimiter that ended it: "one" ends before index
    // 5, giving 6, and " two" before 10, giving 11. The second ';' is then skipped, and "three"
    // ends before 17, giving 18, the length. The next call finds nothing and sets -1.
    EXPECT_EQ(starts, (std::vector<int>{6, 11, 18}));
    EXPECT_TRUE(token.IsEmpty());
}

TEST(CStringTokenize, EdgeCasesEndTheWalk) {
    int start = 0;
    // Skipping the delimiters uses up the text, so the very first call ends the walk.
    EXPECT_EQ(CString(",;,").Tokenize(",;", start).str(), "");
    EXPECT_EQ(start, -1);

    start = 1;
    // With no delimiters the rest of the text is one token, "bc" from index 1. It still counts as
    // found, so start must not be -1 until the following call.
    EXPECT_EQ(CString("abc").Tokenize("", start).str(), "bc");
    EXPECT_NE(start, -1);
    EXPECT_EQ(CString("abc").Tokenize("", start).str(), "");
    EXPECT_EQ(start, -1);

    // A negative start ends the walk at once and is not moved up to 0.
    start = -3;
    EXPECT_EQ(CString("abc").Tokenize(",", start).str(), "");
    EXPECT_EQ(start, -1);
}

TEST(CStringBuffer, ReleaseBufferEndsTheTextAtTheFirstNulOrAtTheGivenLength) {
    CString written("abc");
    // GetBuffer(10) leaves room for 10 characters and the closing NUL, so the 6 bytes copied here
    // fit. The string learns its new length from ReleaseBuffer.
    std::strcpy(written.GetBuffer(10), "hello");
    written.ReleaseBuffer();
    EXPECT_EQ(written.str(), "hello");
    EXPECT_EQ(written.GetLength(), 5);

    CString untouched("abc");
    // Asking for a larger buffer keeps the old text and its NUL, so releasing without a write
    // restores "abc".
    untouched.GetBuffer(10);
    untouched.ReleaseBuffer();
    EXPECT_EQ(untouched.str(), "abc");

    CString counted("abc");
    // These five bytes bring no NUL, so the length is given to ReleaseBuffer explicitly and the
    // text is cut to "vwx".
    std::memcpy(counted.GetBuffer(5), "vwxyz", 5);
    counted.ReleaseBuffer(3);
    EXPECT_EQ(counted.str(), "vwx");

    CString inPlace("xyz");
    inPlace.GetBuffer()[0] = 'X';
    inPlace.ReleaseBuffer();
    EXPECT_EQ(inPlace.str(), "Xyz");

    CString printed;
    // The size passed is 33 because snprintf counts the closing NUL, which comes on top of the 32
    // characters requested.
    std::snprintf(printed.GetBuffer(32), 33, "%d-%d", 12, 34);
    printed.ReleaseBuffer();
    EXPECT_EQ(printed.str(), "12-34");

    CString tooLong("abc");
    tooLong.GetBuffer(4);
    // A length beyond the requested buffer is cut to the 4 characters asked for, so the string
    // cannot claim bytes outside it.
    tooLong.ReleaseBuffer(99);
    EXPECT_EQ(tooLong.GetLength(), 4);
}

TEST(CStringBuffer, GetBufferSetLengthSetsTheLengthAtOnce) {
    CString s("ab");
    // The length is 4 from here on, so no ReleaseBuffer follows. Indexes 2 and 3 are new and get
    // written before the text is read.
    char* buffer = s.GetBufferSetLength(4);
    buffer[2] = 'c';
    buffer[3] = 'd';
    EXPECT_EQ(s.str(), "abcd");
    // A smaller length cuts the text at once.
    s.GetBufferSetLength(1);
    EXPECT_EQ(s.str(), "a");
}

namespace {

// Lets an expected result be written as one expression by passing its variable arguments to
// FormatV. The attribute makes the compiler check them against the format: parameter 1 is the
// format and the arguments begin at 2.
__attribute__((format(printf, 1, 2))) CString printed(const char* format, ...) {
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    // Each va_start needs its va_end in the same function, so this comes before the return.
    va_end(args);
    return text;
}

} // namespace

TEST(CStringFormat, FollowsCPrintf) {
    // %g keeps six significant digits and turns to exponent form when the exponent is below -4 or
    // at least 6: 0.0001 and 100000 stay plain, 0.00001 and 1234567 do not. The %ld and %lu rows
    // need a 64-bit long, and "0x1234" and "(nil)" are how glibc prints pointers. A width only
    // pads: "%2d" prints 123 in full.
    expectOutcomes({
        {"%s", printed("%s", "abc"), "abc"},
        {"%d", printed("%d", -42), "-42"},
        {"%ld", printed("%ld", -1234567890123L), "-1234567890123"},
        {"%lu", printed("%lu", 4294967296UL), "4294967296"},
        {"%lx", printed("%lx", 0xdeadbeefUL), "deadbeef"},
        {"%8lx", printed("%8lx", 0x1fUL), "      1f"},
        {"%u", printed("%u", 4294967295U), "4294967295"},
        {"%hu", printed("%hu", static_cast<unsigned short>(65535)), "65535"},
        {"%02hX small", printed("%02hX", static_cast<unsigned short>(0xA)), "0A"},
        {"%02hX wide", printed("%02hX", static_cast<unsigned short>(0xBEEF)), "BEEF"},
        {"%g small", printed("%g", 0.0001), "0.0001"},
        {"%g smaller", printed("%g", 0.00001), "1e-05"},
        {"%g large", printed("%g", 1234567.0), "1.23457e+06"},
        {"%g six digits", printed("%g", 100000.0), "100000"},
        {"%g fraction", printed("%g", 2.5), "2.5"},
        {"%.15g tenth", printed("%.15g", 0.1), "0.1"},
        {"%.15g third", printed("%.15g", 1.0 / 3.0), "0.333333333333333"},
        {"%.15g large", printed("%.15g", 123456789012345678.0), "1.23456789012346e+17"},
        {"%lf", printed("%lf", 3.14159), "3.141590"},
        {"%lf negative", printed("%lf", -0.5), "-0.500000"},
        {"%c", printed("%c", 'x'), "x"},
        {"%p", printed("%p", reinterpret_cast<void*>(0x1234)), "0x1234"},
        {"%p null", printed("%p", static_cast<void*>(nullptr)), "(nil)"},
        {"%-15s", printed("%-15s|", "abc"), "abc            |"},
        {"%-18s", printed("%-18s|", "Kedvo"), "Kedvo             |"},
        {"%20s", printed("%20s", "right"), "               right"},
        {"%2d one digit", printed("%2d", 5), " 5"},
        {"%2d three digits", printed("%2d", 123), "123"},
        // The width counts bytes: "\xC3\xA9t\xC3\xA9" is three characters in five bytes.
        {"%-8s UTF-8", printed("%-8s|", "\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9   |"},
        {"mixed", printed("\n%s: %d of %u%%", "Kedvo", 3, 7U), "\nKedvo: 3 of 7%"},
    });
}

TEST(CStringFormat, MayFormatItsOwnTextAndHasNoLengthLimit) {
    CString s("abc");
    // Both arguments point into the buffer that Format is about to replace, so the new text must
    // be complete before the old one is overwritten or freed.
    s.Format("%s-%s", static_cast<LPCTSTR>(s), s.GetString());
    EXPECT_EQ(s.str(), "abc-abc");

    s.AppendFormat("[%s]", s.GetString());
    EXPECT_EQ(s.str(), "abc-abc[abc-abc]");

    // Far longer than a typical fixed buffer; with '<' and '>' the result has 5002 characters.
    const std::string longText(5000, 'q');
    s.Format("<%s>", longText.c_str());
    EXPECT_EQ(s.GetLength(), 5002);
    EXPECT_EQ(s.Right(2).str(), "q>");
}

TEST(CStringOperators, ConcatenateInEitherOrder) {
    const CString b("b");
    EXPECT_EQ(('a' + b + 'c').str(), "abc");
    EXPECT_EQ(("<" + b + ">").str(), "<b>");
    EXPECT_EQ((b + b).str(), "bb");

    CString grown("x");
    // Appending itself doubles "x" to "xx", and the next line doubles it to "xxxx" through a raw
    // pointer. Growth may move the storage, so that pointer must not be read after the old buffer
    // is gone.
    grown += grown;
    grown += grown.GetString();
    grown += '!';
    EXPECT_EQ(grown.str(), "xxxx!");

    CString assigned("abcdef");
    // The source starts at index 2 of the string's own buffer, so source and target overlap and
    // the copy must allow for that.
    assigned = assigned.GetString() + 2;
    EXPECT_EQ(assigned.str(), "cdef");
    assigned = 'z';
    EXPECT_EQ(assigned.str(), "z");
}

TEST(CStringOperators, IndexTypesAndTheCTextConversionDoNotClash) {
    const CString s("abc");
    // Because the string also converts to const char*, an index could go to the built-in subscript
    // on that pointer as well. The three index types check that overload resolution stays
    // unambiguous; a clash would stop the test from compiling.
    EXPECT_EQ(s[1], 'b');
    EXPECT_EQ(s[std::size_t{2}], 'c');
    EXPECT_EQ(s[INT_PTR{0}], 'a');
    EXPECT_EQ(std::strlen(s), 3U);
    char copy[8];
    // Arguments passed through an ellipsis get no conversion to const char*, so the cast is
    // required here, unlike in the strlen call above.
    std::snprintf(copy, sizeof copy, "%s", static_cast<LPCTSTR>(s));
    EXPECT_STREQ(copy, "abc");
}

TEST(CStringHash, EqualTextsFindTheSameEntry) {
    // The map relies on the hash and on operator== agreeing: equal texts must hash alike however
    // they were built, or the second "key" would open a new entry. "Key" differs in case and gets
    // its own, so there are 2 entries.
    std::unordered_map<CString, int> counts;
    ++counts[CString("key")];
    ++counts[CString(std::string("k") + "ey")];
    ++counts[CString("Key")];
    EXPECT_EQ(counts.size(), 2U);
    EXPECT_EQ(counts[CString("key")], 2);
}
