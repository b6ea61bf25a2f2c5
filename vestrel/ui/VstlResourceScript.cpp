/*
 * Turns resource script text into a VstlResourceSet and writes such a set back as script text.
 * Reading takes two passes: Lexer runs the preprocessor lines and fills one token list and one
 * table of defines, included files among them, and Parser then walks the finished list and stores
 * dialogs, menus, bitmaps and strings. The parser needs an end token as the last entry, which
 * vstlReadResourceScript adds between the passes. The writer emits numbers instead of symbol names
 * and one general form for controls, chosen so that the reader gets the same values back.
 */
#include "ui/VstlResourceScript.h"

#include "base/VstlText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The symbols every script knows without including anything.
struct Symbol {
    const char* name;
    // Where long has 32 bits, a style with the top bit set, such as WS_POPUP, is negative here.
    // The later casts to DWORD bring the same bits back.
    long value;
};

// Stringizing the argument makes the spelling and the value come from one place, so an entry
// cannot pair a name with another constant's value.
#define VSTL_SYMBOL(name)                                                                          \
    { #name, static_cast < long>(name) }
// Searched from top to bottom with an exact, case-sensitive comparison, and only after the
// script's own defines, so a #define of the same name wins.
const Symbol kPredefinedSymbols[] = {
    VSTL_SYMBOL(IDOK),
    VSTL_SYMBOL(IDCANCEL),
    VSTL_SYMBOL(IDABORT),
    VSTL_SYMBOL(IDRETRY),
    VSTL_SYMBOL(IDIGNORE),
    VSTL_SYMBOL(IDYES),
    VSTL_SYMBOL(IDNO),
    VSTL_SYMBOL(IDC_STATIC),
    VSTL_SYMBOL(WS_OVERLAPPED),
    VSTL_SYMBOL(WS_TABSTOP),
    VSTL_SYMBOL(WS_GROUP),
    VSTL_SYMBOL(WS_THICKFRAME),
    VSTL_SYMBOL(WS_SYSMENU),
    VSTL_SYMBOL(WS_HSCROLL),
    VSTL_SYMBOL(WS_VSCROLL),
    VSTL_SYMBOL(WS_DLGFRAME),
    VSTL_SYMBOL(WS_BORDER),
    VSTL_SYMBOL(WS_CAPTION),
    VSTL_SYMBOL(WS_DISABLED),
    VSTL_SYMBOL(WS_VISIBLE),
    VSTL_SYMBOL(WS_CHILD),
    VSTL_SYMBOL(WS_POPUP),
    VSTL_SYMBOL(DS_ABSALIGN),
    VSTL_SYMBOL(DS_SYSMODAL),
    VSTL_SYMBOL(DS_3DLOOK),
    VSTL_SYMBOL(DS_FIXEDSYS),
    VSTL_SYMBOL(DS_NOFAILCREATE),
    VSTL_SYMBOL(DS_SETFONT),
    VSTL_SYMBOL(DS_MODALFRAME),
    VSTL_SYMBOL(DS_SETFOREGROUND),
    VSTL_SYMBOL(DS_CONTROL),
    VSTL_SYMBOL(DS_CENTER),
    VSTL_SYMBOL(DS_SHELLFONT),
    VSTL_SYMBOL(BS_PUSHBUTTON),
    VSTL_SYMBOL(BS_DEFPUSHBUTTON),
    VSTL_SYMBOL(BS_CHECKBOX),
    VSTL_SYMBOL(BS_AUTOCHECKBOX),
    VSTL_SYMBOL(BS_RADIOBUTTON),
    VSTL_SYMBOL(BS_3STATE),
    VSTL_SYMBOL(BS_AUTO3STATE),
    VSTL_SYMBOL(BS_GROUPBOX),
    VSTL_SYMBOL(BS_AUTORADIOBUTTON),
    VSTL_SYMBOL(BS_OWNERDRAW),
    VSTL_SYMBOL(BS_LEFTTEXT),
    VSTL_SYMBOL(BS_BITMAP),
    VSTL_SYMBOL(BS_LEFT),
    VSTL_SYMBOL(BS_RIGHT),
    VSTL_SYMBOL(BS_CENTER),
    VSTL_SYMBOL(BS_PUSHLIKE),
    VSTL_SYMBOL(BS_MULTILINE),
    VSTL_SYMBOL(BS_NOTIFY),
    VSTL_SYMBOL(BS_FLAT),
    VSTL_SYMBOL(SS_LEFT),
    VSTL_SYMBOL(SS_CENTER),
    VSTL_SYMBOL(SS_RIGHT),
    VSTL_SYMBOL(SS_ICON),
    VSTL_SYMBOL(SS_BLACKFRAME),
    VSTL_SYMBOL(SS_GRAYFRAME),
    VSTL_SYMBOL(SS_WHITEFRAME),
    VSTL_SYMBOL(SS_LEFTNOWORDWRAP),
    VSTL_SYMBOL(SS_BITMAP),
    VSTL_SYMBOL(SS_ETCHEDFRAME),
    VSTL_SYMBOL(SS_NOPREFIX),
    VSTL_SYMBOL(SS_NOTIFY),
    VSTL_SYMBOL(SS_CENTERIMAGE),
    VSTL_SYMBOL(SS_SUNKEN),
    VSTL_SYMBOL(ES_LEFT),
    VSTL_SYMBOL(ES_CENTER),
    VSTL_SYMBOL(ES_RIGHT),
    VSTL_SYMBOL(ES_MULTILINE),
    VSTL_SYMBOL(ES_UPPERCASE),
    VSTL_SYMBOL(ES_LOWERCASE),
    VSTL_SYMBOL(ES_PASSWORD),
    VSTL_SYMBOL(ES_AUTOVSCROLL),
    VSTL_SYMBOL(ES_AUTOHSCROLL),
    VSTL_SYMBOL(ES_NOHIDESEL),
    VSTL_SYMBOL(ES_READONLY),
    VSTL_SYMBOL(ES_WANTRETURN),
    VSTL_SYMBOL(ES_NUMBER),
    VSTL_SYMBOL(LBS_NOTIFY),
    VSTL_SYMBOL(LBS_SORT),
    VSTL_SYMBOL(LBS_NOREDRAW),
    VSTL_SYMBOL(LBS_MULTIPLESEL),
    VSTL_SYMBOL(LBS_USETABSTOPS),
    VSTL_SYMBOL(LBS_NOINTEGRALHEIGHT),
    VSTL_SYMBOL(LBS_WANTKEYBOARDINPUT),
    VSTL_SYMBOL(LBS_EXTENDEDSEL),
    VSTL_SYMBOL(LBS_DISABLENOSCROLL),
    VSTL_SYMBOL(LBS_NOSEL),
    VSTL_SYMBOL(LBS_STANDARD),
    VSTL_SYMBOL(CBS_SIMPLE),
    VSTL_SYMBOL(CBS_DROPDOWN),
    VSTL_SYMBOL(CBS_DROPDOWNLIST),
    VSTL_SYMBOL(CBS_AUTOHSCROLL),
    VSTL_SYMBOL(CBS_SORT),
    VSTL_SYMBOL(CBS_HASSTRINGS),
    VSTL_SYMBOL(CBS_NOINTEGRALHEIGHT),
    VSTL_SYMBOL(CBS_DISABLENOSCROLL),
    VSTL_SYMBOL(LVS_ICON),
    VSTL_SYMBOL(LVS_REPORT),
    VSTL_SYMBOL(LVS_SMALLICON),
    VSTL_SYMBOL(LVS_LIST),
    VSTL_SYMBOL(LVS_SINGLESEL),
    VSTL_SYMBOL(LVS_SHOWSELALWAYS),
    VSTL_SYMBOL(LVS_SORTASCENDING),
    VSTL_SYMBOL(LVS_SORTDESCENDING),
    VSTL_SYMBOL(LVS_SHAREIMAGELISTS),
    VSTL_SYMBOL(LVS_AUTOARRANGE),
    VSTL_SYMBOL(LVS_EDITLABELS),
    VSTL_SYMBOL(LVS_NOSCROLL),
    VSTL_SYMBOL(LVS_ALIGNLEFT),
    VSTL_SYMBOL(LVS_NOCOLUMNHEADER),
    VSTL_SYMBOL(LVS_NOSORTHEADER),
    VSTL_SYMBOL(TVS_HASBUTTONS),
    VSTL_SYMBOL(TVS_HASLINES),
    VSTL_SYMBOL(TVS_LINESATROOT),
    VSTL_SYMBOL(TVS_EDITLABELS),
    VSTL_SYMBOL(TVS_DISABLEDRAGDROP),
    VSTL_SYMBOL(TVS_SHOWSELALWAYS),
    VSTL_SYMBOL(TVS_FULLROWSELECT),
    VSTL_SYMBOL(TCS_TABS),
    VSTL_SYMBOL(TCS_MULTILINE),
    VSTL_SYMBOL(TCS_FIXEDWIDTH),
    VSTL_SYMBOL(TCS_FOCUSNEVER),
};
#undef VSTL_SYMBOL

// The control statements other than CONTROL: class, default style, and whether the text
// comes first.
struct ControlStatement {
    const char* keyword;
    VstlControlClass controlClass;
    // Holds only what sets the statement apart; control() adds WS_CHILD and WS_VISIBLE. LTEXT is
    // SS_LEFT | WS_GROUP = 0x00020000 here and becomes 0x50020000 in the control.
    DWORD style;
    // When false, control() goes straight to the id, as in EDITTEXT id, x, y, cx, cy.
    bool hasText;
};

const ControlStatement kControlStatements[] = {
    {"LTEXT", VstlControlClass::kStatic, SS_LEFT | WS_GROUP, true},
    {"RTEXT", VstlControlClass::kStatic, SS_RIGHT | WS_GROUP, true},
    {"CTEXT", VstlControlClass::kStatic, SS_CENTER | WS_GROUP, true},
    {"PUSHBUTTON", VstlControlClass::kButton, BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", VstlControlClass::kButton, BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"CHECKBOX", VstlControlClass::kButton, BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", VstlControlClass::kButton, BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"STATE3", VstlControlClass::kButton, BS_3STATE | WS_TABSTOP, true},
    {"AUTO3STATE", VstlControlClass::kButton, BS_AUTO3STATE | WS_TABSTOP, true},
    {"RADIOBUTTON", VstlControlClass::kButton, BS_RADIOBUTTON, true},
    {"AUTORADIOBUTTON", VstlControlClass::kButton, BS_AUTORADIOBUTTON, true},
    {"GROUPBOX", VstlControlClass::kButton, BS_GROUPBOX, true},
    {"EDITTEXT", VstlControlClass::kEdit, ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"LISTBOX", VstlControlClass::kListBox, LBS_NOTIFY | WS_BORDER, false},
    {"COMBOBOX", VstlControlClass::kComboBox, CBS_SIMPLE | WS_TABSTOP, false},
};

// Accepted after a resource type or STRINGTABLE and then dropped; nothing about them reaches the
// resource set.
const char* const kMemoryFlags[] = {"DISCARDABLE", "PRELOAD", "LOADONCALL", "MOVEABLE",
                                    "FIXED",       "PURE",    "IMPURE"};

enum class TokenKind { kWord, kNumber, kString, kPunct, kEnd };

// Each token keeps its own file and line because included files put their tokens into the same
// list. Strings are stored without quotes and with escapes resolved, and number has a meaning only
// for kNumber.
struct Token {
    TokenKind kind = TokenKind::kEnd;
    std::string text;
    long number = 0;
    std::string file;
    int line = 0;
};

// Reading stops at the first error; the error carries the place it was found.
struct ScriptError {
    // Complete text for the user, with the prefix from placeOf() already in it. The lexer returns
    // the error in an optional while the parser throws it; vstlReadResourceScript turns both into
    // result.error.
    std::string message;
};

std::string placeOf(const std::string& file, int line) {
    return fs::path(file).filename().string() + ":" + std::to_string(line) + ": ";
}

std::string toHex(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The unsigned type matters: a plain char may be negative from 0x80 upward, and the shift
    // would then give an index outside kDigits. Byte 0xB4 gives 'B' and '4'.
    for (unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

// The reverse of toHex(), so it takes the digits 0-9 and A-F. "424D" gives 4 * 16 + 2 = 66 and 4 *
// 16 + 13 = 77, the bytes "BM". On a bad digit the bytes decoded so far stay in the output, so a
// caller must not use them after a false result.
bool fromHex(const std::string& text, std::string& bytes) {
    auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    if (text.size() % 2 != 0)
        return false;
    bytes.clear();
    bytes.reserve(text.size() / 2);
    for (std::size_t at = 0; at < text.size(); at += 2) {
        const int high = digit(text[at]), low = digit(text[at + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes += static_cast<char>(high * 16 + low);
    }
    return true;
}

bool readFile(const std::string& path, std::string& text) {
    // Binary mode keeps bitmap bytes unchanged on Windows. Scripts therefore arrive with their
    // carriage returns, which Lexer::run() strips. An empty file counts as read and gives an empty
    // text.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Splits the script into tokens, running the preprocessor lines as it goes.
class Lexer {
public:
    Lexer(std::map<std::string, long>& defines, std::vector<Token>& tokens)
        : defines_(defines), tokens_(tokens) {}

    // Reads one file's text. An #include calls it again with a greater depth on the same object,
    // so defines, tokens and open conditions carry over from file to file.
    std::optional<ScriptError> run(const std::string& text, const std::string& file, int depth);

private:
    std::optional<ScriptError> directive(const std::string& line, const std::string& file,
                                         int lineNumber, int depth);
    std::optional<ScriptError> tokenizeLine(const std::string& line, const std::string& file,
                                            int lineNumber, bool& inComment);
    // Lines count only while every enclosing condition holds. With no condition open the stack is
    // empty and all_of yields true.
    bool active() const {
        return std::all_of(conditions_.begin(), conditions_.end(), [](bool on) { return on; });
    }
    std::optional<long> evaluate(const std::string& text) const;

    std::map<std::string, long>& defines_;
    std::vector<Token>& tokens_;
    // One entry for each open #if, #ifdef or #ifndef, the innermost last.
    std::vector<bool> conditions_;
};

// Accepts decimal, 0x hexadecimal and leading-zero octal, with an optional minus and any run of L
// or U suffixes: "0x10L" is 16 and "010" is 8. Empty text, a lone "-" or leftover characters such
// as "12ab" give no value.
std::optional<long> parseNumber(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    size_t at = 0;
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        at = 1;
    }
    char* end = nullptr;
    unsigned long value = std::strtoul(text.c_str() + at, &end, 0);
    if (end == text.c_str() + at)
        return std::nullopt;
    while (*end == 'L' || *end == 'l' || *end == 'U' || *end == 'u')
        ++end;
    if (*end != '\0')
        return std::nullopt;
    // Going through 32 bits gives the same result whether long has 32 or 64 bits: 0xFFFFFFFF
    // becomes -1 either way, and casting that to DWORD restores 0xFFFFFFFF.
    long result = static_cast<long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
    return negative ? -result : result;
}

// Resolves a single number or symbol, not an expression. Surrounding parentheses are peeled first,
// so "((5))" becomes "(5)" and then 5. The order is number, then the script's defines, then the
// predefined symbols.
std::optional<long> Lexer::evaluate(const std::string& text) const {
    std::string value = vstlTrim(text);
    while (value.size() >= 2 && value.front() == '(' && value.back() == ')')
        value = vstlTrim(value.substr(1, value.size() - 2));
    if (auto number = parseNumber(value))
        return number;
    auto found = defines_.find(value);
    if (found != defines_.end())
        return found->second;
    for (const Symbol& symbol : kPredefinedSymbols) {
        if (value == symbol.name)
            return symbol.value;
    }
    return std::nullopt;
}

std::optional<ScriptError> Lexer::run(const std::string& text, const std::string& file, int depth) {
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    // Local to this call, so a block comment left open in an included file does not reach into the
    // file that included it.
    bool inComment = false;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string trimmed = vstlTrim(line);
        // A '#' line inside a block comment is comment text, so it must not be run as a directive.
        if (!inComment && !trimmed.empty() && trimmed[0] == '#') {
            if (auto error = directive(trimmed, file, lineNumber, depth))
                return error;
            continue;
        }
        // Directives were handled above even while inactive, since the #endif that ends a skipped
        // region has to be seen. Skipped lines are not tokenized, so odd characters in them raise
        // no error.
        if (!active())
            continue;
        if (auto error = tokenizeLine(line, file, lineNumber, inComment))
            return error;
    }
    return std::nullopt;
}

std::optional<ScriptError> Lexer::directive(const std::string& line, const std::string& file,
                                            int lineNumber, int depth) {
    // Reading words after the '#' also allows blanks behind it, as in "#  define".
    std::istringstream words(line.substr(1));
    std::string keyword, name;
    words >> keyword >> name;
    std::string rest;
    std::getline(words, rest);
    auto fail = [&](const std::string& message) {
        return ScriptError{placeOf(file, lineNumber) + message};
    };
    // Pushed even inside a skipped region, so that the inner #endif closes this entry and not the
    // outer one. active() still stays false there because the outer entry is false.
    if (keyword == "ifdef" || keyword == "ifndef") {
        bool defined = defines_.count(name) != 0;
        conditions_.push_back(keyword == "ifdef" ? defined : !defined);
    } else if (keyword == "if") {
        // The word split off above is joined to the remainder again: "#if ( 1 )" was cut into "("
        // and " 1 )" and evaluates to 1. Whatever evaluate() cannot resolve counts as false.
        auto value = evaluate(name + rest);
        conditions_.push_back(value.value_or(0) != 0);
    } else if (keyword == "else") {
        if (conditions_.empty())
            return fail("#else without #if");
        // Flips only the innermost condition. Under a false outer condition either branch remains
        // skipped.
        conditions_.back() = !conditions_.back();
    } else if (keyword == "endif") {
        if (conditions_.empty())
            return fail("#endif without #if");
        // This has to come after the conditional directives, which must be tracked in skipped
        // regions too, and before #define and #include, so that a skipped region defines nothing
        // and opens no file.
        conditions_.pop_back();
    } else if (!active() || keyword == "pragma" || keyword == "undef") {
        return std::nullopt;
    } else if (keyword == "define") {
        if (name.empty())
            return fail("#define without a name");
        auto value = evaluate(rest);
        // A name with no value, or with one evaluate() cannot resolve, is stored as 0 and so still
        // counts for #ifdef. The value is fixed here, while uses in resource statements are looked
        // up only after the whole script is lexed; a name defined twice therefore has its last
        // value in all of them.
        defines_[name] = value.value_or(0);
    } else if (keyword == "include") {
        std::string included = vstlTrim(line.substr(line.find("include") + 7));
        if (included.size() < 2 || (included.front() != '"' && included.front() != '<'))
            return fail("#include needs a file name in quotes");
        // Takes off the opening and closing delimiter; quotes and angle brackets are treated alike
        // from here on.
        included = included.substr(1, included.size() - 2);
        // Relative to the file that holds the directive, not to the main script or the working
        // directory.
        fs::path path = fs::path(file).parent_path() / included;
        std::string text;
        // Ends the recursion when files include each other. The main script has depth 0, files
        // down to depth 17 can be read, and an #include inside one at depth 17 fails.
        if (depth > 16)
            return fail("#include nested too deeply");
        if (!readFile(path.string(), text))
            return fail("cannot open included file \"" + included + "\"");
        // Runs the file on the spot, so its tokens land exactly where the directive stood.
        return run(text, path.string(), depth + 1);
    } else {
        return fail("unknown directive #" + keyword);
    }
    return std::nullopt;
}

// Consumes one line from left to right, appending to tokens_. inComment goes in and out by
// reference, because a block comment can open on one line and close on a later one.
std::optional<ScriptError> Lexer::tokenizeLine(const std::string& line, const std::string& file,
                                               int lineNumber, bool& inComment) {
    size_t at = 0;
    auto push = [&](TokenKind kind, std::string text, long number = 0) {
        tokens_.push_back(Token{kind, std::move(text), number, file, lineNumber});
    };
    while (at < line.size()) {
        char ch = line[at];
        if (inComment) {
            size_t end = line.find("*/", at);
            if (end == std::string::npos)
                return std::nullopt;
            inComment = false;
            at = end + 2;
        } else if (std::isspace(static_cast<unsigned char>(ch))) {
            ++at;
        } else if (line.compare(at, 2, "//") == 0) {
            // A quoted text is consumed whole by its own branch below, so a "//" inside quotes
            // never gets here.
            return std::nullopt;
        } else if (line.compare(at, 2, "/*") == 0) {
            inComment = true;
            at += 2;
        } else if (ch == '"') {
            std::string text;
            ++at;
            bool closed = false;
            while (at < line.size()) {
                char c = line[at++];
                if (c == '"') {
                    // A doubled quote stands for one quote and does not end the text: "a""b" in
                    // the script is read as a"b.
                    if (at < line.size() && line[at] == '"') {
                        text += '"';
                        ++at;
                        continue;
                    }
                    closed = true;
                    break;
                }
                if (c == '\\' && at < line.size()) {
                    char escaped = line[at++];
                    text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                    continue;
                }
                text += c;
            }
            // A text has to close on the line where it opens.
            if (!closed)
                return ScriptError{placeOf(file, lineNumber) + "unterminated string"};
            push(TokenKind::kString, std::move(text));
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            size_t end = at;
            // Takes letters too, so that 0x1F and 10L stay in one piece. It also takes 12ab whole,
            // which parseNumber() then refuses.
            while (end < line.size() && std::isalnum(static_cast<unsigned char>(line[end])))
                ++end;
            std::string text = line.substr(at, end - at);
            auto number = parseNumber(text);
            if (!number)
                return ScriptError{placeOf(file, lineNumber) + "bad number '" + text + "'"};
            push(TokenKind::kNumber, text, *number);
            at = end;
        } else if (std::isalpha(static_cast<unsigned char>(ch)) || ch == '_') {
            size_t end = at;
            while (end < line.size() &&
                   (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_'))
                ++end;
            push(TokenKind::kWord, line.substr(at, end - at));
            // The minus sign is a token of its own here, so -1 arrives as two tokens and
            // Parser::number() joins them.
            at = end;
        } else if (std::string_view(",|-(){}+").find(ch) != std::string_view::npos) {
            push(TokenKind::kPunct, std::string(1, ch));
            ++at;
        } else {
            return ScriptError{placeOf(file, lineNumber) + "unexpected character '" +
                               std::string(1, ch) + "'"};
        }
    }
    return std::nullopt;
}

// Reads the resource statements from the tokens.
class Parser {
public:
    Parser(const std::vector<Token>& tokens, const std::map<std::string, long>& defines,
           VstlResourceSet& resources)
        : tokens_(tokens), defines_(defines), resources_(resources) {}

    void run();

private:
    // Clamped to the last token, so looking beyond the end keeps giving the end token. The list
    // must not be empty, or the index would be out of range.
    const Token& peek() const { return tokens_[std::min(at_, tokens_.size() - 1)]; }
    // The reference points into the token list, which does not change during parsing, so it stays
    // valid after further calls.
    const Token& next() { return tokens_[std::min(at_++, tokens_.size() - 1)]; }
    bool atEnd() const { return peek().kind == TokenKind::kEnd; }
    bool peekWord(const char* word) const {
        return peek().kind == TokenKind::kWord && vstlEqualsNoCase(peek().text, word);
    }
    bool peekPunct(char punct) const {
        return peek().kind == TokenKind::kPunct && peek().text[0] == punct;
    }
    [[noreturn]] void fail(const std::string& message) const;
    void expectComma();
    bool skipComma();
    void expectBegin();
    bool atBlockEnd();
    std::string expectString();
    long symbolValue(const Token& token) const;
    long number();
    DWORD styleExpression(DWORD defaults);
    VstlResourceId resourceId();
    std::string controlText();
    void skipMemoryFlags();

    void dialog(VstlResourceId id, bool extended);
    void dialogOptions(VstlDialogTemplate& dialog);
    VstlControlTemplate control();
    void menu(VstlResourceId id);
    std::vector<VstlMenuItemTemplate> menuItems();
    UINT menuOptions();
    void bitmap(VstlResourceId id);
    void stringTable();

    const std::vector<Token>& tokens_;
    const std::map<std::string, long>& defines_;
    VstlResourceSet& resources_;
    // Index of the next unread token; it can move past the end, as next() increments it without
    // limit.
    size_t at_ = 0;
};

// Reports the place of the next unread token. A caller that has already consumed the offending
// token steps back with --at_ first, so that the message names the right line.
void Parser::fail(const std::string& message) const {
    const Token& token = peek();
    throw ScriptError{placeOf(token.file, token.line) + message};
}

void Parser::expectComma() {
    if (!peekPunct(','))
        fail("expected ',' before '" + (atEnd() ? std::string("end of file") : peek().text) + "'");
    next();
}

bool Parser::skipComma() {
    if (!peekPunct(','))
        return false;
    next();
    return true;
}

void Parser::expectBegin() {
    if (peekWord("BEGIN") || peekPunct('{')) {
        next();
        return;
    }
    fail("expected BEGIN");
}

// Consumes the END or '}' when it returns true. Failing at the end of the script is what stops the
// block loops, which would otherwise go on asking for statements.
bool Parser::atBlockEnd() {
    if (atEnd())
        fail("missing END");
    if (peekWord("END") || peekPunct('}')) {
        next();
        return true;
    }
    return false;
}

std::string Parser::expectString() {
    if (peek().kind != TokenKind::kString)
        fail("expected a text in double quotes");
    return next().text;
}

// Looks in the defines before the predefined names. The token is already consumed when this is
// called, so the error takes its place from the token instead of using fail().
long Parser::symbolValue(const Token& token) const {
    auto found = defines_.find(token.text);
    if (found != defines_.end())
        return found->second;
    for (const Symbol& symbol : kPredefinedSymbols) {
        if (token.text == symbol.name)
            return symbol.value;
    }
    throw ScriptError{placeOf(token.file, token.line) + "unknown symbol '" + token.text + "'"};
}

// Reads an optional minus and then a literal, a symbol or a parenthesised expression. "-(1 | 2)"
// takes 1 | 2 = 3 from styleExpression() and returns -3.
long Parser::number() {
    bool negative = false;
    if (peekPunct('-')) {
        next();
        negative = true;
    }
    long value = 0;
    if (peekPunct('(')) {
        next();
        value = static_cast<long>(styleExpression(0));
        if (!peekPunct(')'))
            fail("expected ')'");
        next();
    } else if (peek().kind == TokenKind::kNumber) {
        value = next().number;
    } else if (peek().kind == TokenKind::kWord) {
        value = symbolValue(next());
    } else {
        fail("expected a number");
    }
    return negative ? -value : value;
}

// RC's style expressions: terms joined by '|' (or '+'), NOT clearing bits of the defaults.
DWORD Parser::styleExpression(DWORD defaults) {
    // Terms apply from left to right. With defaults 0x50000000, "NOT 0x10000000 | 0x00010000"
    // first leaves 0x40000000 and then gives 0x40010000. A '+' also sets bits instead of adding,
    // so 5 + 3 gives 7.
    DWORD style = defaults;
    do {
        if (peekWord("NOT")) {
            next();
            style &= ~static_cast<DWORD>(number());
        } else {
            style |= static_cast<DWORD>(number());
        }
    } while ((peekPunct('|') || peekPunct('+')) && (next(), true));
    // The comma expression in the loop condition consumes the operator and yields true, so an
    // operator must be followed by another term.
    return style;
}

// A number, or a word found in the script's defines, gives a numeric id. Another word becomes a
// name, and so does a quoted text, even when a define has the same spelling.
VstlResourceId Parser::resourceId() {
    VstlResourceId id;
    const Token& token = next();
    if (token.kind == TokenKind::kNumber) {
        id.number = static_cast<UINT>(token.number);
    } else if (token.kind == TokenKind::kWord || token.kind == TokenKind::kString) {
        auto found = defines_.find(token.text);
        if (token.kind == TokenKind::kWord && found != defines_.end())
            id.number = static_cast<UINT>(found->second);
        else
            id.name = token.text;
    } else {
        --at_;
        fail("expected a resource id");
    }
    return id;
}

// A control's text: a quoted text, or the id of an image resource.
std::string Parser::controlText() {
    if (peek().kind == TokenKind::kString)
        return next().text;
    VstlResourceId id = resourceId();
    // An image with the numeric id 101 is kept as the text "#101".
    return id.isNamed() ? id.name : "#" + std::to_string(id.number);
}

void Parser::skipMemoryFlags() {
    while (peek().kind == TokenKind::kWord &&
           std::any_of(std::begin(kMemoryFlags), std::end(kMemoryFlags),
                       [&](const char* flag) { return vstlEqualsNoCase(peek().text, flag); }))
        next();
}

void Parser::run() {
    while (!atEnd()) {
        // STRINGTABLE and LANGUAGE carry no id in front, so they are tested before resourceId(),
        // which would take the word as a resource name.
        if (peekWord("STRINGTABLE")) {
            next();
            stringTable();
            continue;
        }
        if (peekWord("LANGUAGE")) {
            next();
            number();
            expectComma();
            number();
            continue;
        }
        VstlResourceId id = resourceId();
        if (peek().kind != TokenKind::kWord)
            fail("expected a resource type after '" + id.text() + "'");
        std::string type = vstlToUpper(next().text);
        if (type == "DIALOG" || type == "DIALOGEX")
            dialog(id, type == "DIALOGEX");
        else if (type == "MENU")
            menu(id);
        else if (type == "BITMAP")
            bitmap(id);
        else {
            --at_;
            fail("unknown resource type '" + type + "'");
        }
    }
}

void Parser::dialog(VstlResourceId id, bool extended) {
    // Checked before the body is read, so the error points at the header of the second definition.
    if (resources_.findDialog(id) != nullptr)
        fail("dialog " + id.text() + " defined twice");
    VstlDialogTemplate dialog;
    dialog.id = id;
    skipMemoryFlags();
    dialog.x = static_cast<int>(number());
    expectComma();
    dialog.y = static_cast<int>(number());
    expectComma();
    dialog.cx = static_cast<int>(number());
    expectComma();
    dialog.cy = static_cast<int>(number());
    // Only the extended form has this fifth number; it is read to get past it and not kept.
    if (extended && skipComma())
        number(); // help id
    // Set before the options are read, because STYLE replaces the value and CAPTION adds to it.
    // The default is 0x80880000, and a CAPTION alone makes it 0x80C80000.
    dialog.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    dialogOptions(dialog);
    expectBegin();
    while (!atBlockEnd())
        dialog.controls.push_back(control());
    resources_.dialogs.push_back(std::move(dialog));
}

// Takes options in any order until a token that is none of them, and leaves that token for
// expectBegin().
void Parser::dialogOptions(VstlDialogTemplate& dialog) {
    for (;;) {
        if (peekWord("STYLE")) {
            next();
            dialog.style = styleExpression(0);
        } else if (peekWord("EXSTYLE")) {
            next();
            dialog.exStyle = styleExpression(0);
        } else if (peekWord("CAPTION")) {
            next();
            dialog.caption = expectString();
            // The order of options matters: a STYLE after CAPTION overwrites this bit pattern,
            // while a STYLE before it keeps it. vstlWriteResourceScript relies on the first case.
            dialog.style |= WS_CAPTION;
        } else if (peekWord("FONT")) {
            next();
            dialog.fontSize = static_cast<int>(number());
            expectComma();
            dialog.fontName = expectString();
            while (skipComma())
                number(); // weight, italic, character set
        } else if (peekWord("MENU") || peekWord("CLASS")) {
            // The id is parsed so that reading can go on, and then dropped.
            next();
            resourceId();
        } else if (peekWord("LANGUAGE")) {
            next();
            number();
            expectComma();
            number();
        } else {
            return;
        }
    }
}

// Handles the general CONTROL form, where class and style are spelled out, and the short
// statements, whose class and base style come from kControlStatements. In CONTROL the style comes
// before the rectangle, in the short forms after it.
VstlControlTemplate Parser::control() {
    if (peek().kind != TokenKind::kWord)
        fail("expected a control statement");
    std::string keyword = vstlToUpper(next().text);
    VstlControlTemplate control;
    auto readRect = [&] {
        control.x = static_cast<int>(number());
        expectComma();
        control.y = static_cast<int>(number());
        expectComma();
        control.cx = static_cast<int>(number());
        expectComma();
        control.cy = static_cast<int>(number());
    };
    if (keyword == "CONTROL") {
        control.text = controlText();
        expectComma();
        control.id = static_cast<int>(number());
        expectComma();
        std::string className = peek().kind == TokenKind::kString || peek().kind == TokenKind::kWord
                                    ? next().text
                                    : std::string();
        if (!vstlControlClassFromName(className, control.controlClass)) {
            --at_;
            fail("unknown control class '" + className + "'");
        }
        expectComma();
        // CONTROL also starts from a visible child, so a script has to write NOT WS_VISIBLE to get
        // a hidden one.
        control.style = styleExpression(WS_CHILD | WS_VISIBLE);
        expectComma();
        readRect();
        if (skipComma())
            control.exStyle = styleExpression(0);
        return control;
    }
    auto statement = std::find_if(std::begin(kControlStatements), std::end(kControlStatements),
                                  [&](const ControlStatement& s) { return keyword == s.keyword; });
    if (statement == std::end(kControlStatements)) {
        --at_;
        fail("unknown control statement '" + keyword + "'");
    }
    control.controlClass = statement->controlClass;
    if (statement->hasText) {
        control.text = controlText();
        expectComma();
    }
    control.id = static_cast<int>(number());
    expectComma();
    readRect();
    // The base style serves as the defaults of the expression, so a NOT in the script can clear
    // bits that come from the table.
    DWORD style = statement->style | WS_CHILD | WS_VISIBLE;
    if (skipComma())
        style = styleExpression(style);
    // A statement's own kind of button stays unless the style names another kind.
    control.style = style;
    if (skipComma())
        control.exStyle = styleExpression(0);
    return control;
}

void Parser::menu(VstlResourceId id) {
    if (resources_.findMenu(id) != nullptr)
        fail("menu " + id.text() + " defined twice");
    skipMemoryFlags();
    VstlMenuTemplate menu;
    menu.id = id;
    menu.items = menuItems();
    resources_.menus.push_back(std::move(menu));
}

// Reads one BEGIN ... END block and calls itself for each POPUP, so the nesting of the result
// follows the nesting of the script.
std::vector<VstlMenuItemTemplate> Parser::menuItems() {
    std::vector<VstlMenuItemTemplate> items;
    expectBegin();
    while (!atBlockEnd()) {
        VstlMenuItemTemplate item;
        if (peekWord("MENUITEM")) {
            next();
            if (peekWord("SEPARATOR")) {
                next();
                item.flags = MF_SEPARATOR;
            } else {
                item.text = expectString();
                expectComma();
                item.id = static_cast<UINT>(number());
                item.flags = menuOptions();
            }
        } else if (peekWord("POPUP")) {
            next();
            item.text = expectString();
            // Options stand between the popup's text and its block, so they must be read before
            // the nested call.
            item.flags = MF_POPUP | menuOptions();
            item.items = menuItems();
        } else {
            fail("expected MENUITEM or POPUP");
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Commas between options may be present or absent. MENUBREAK, MENUBARBREAK and HELP are consumed
// without setting a flag, and the first other token ends the list unread. ", GRAYED, CHECKED"
// gives 1 | 8 = 9.
UINT Parser::menuOptions() {
    UINT flags = 0;
    for (;;) {
        skipComma();
        if (peekWord("GRAYED"))
            flags |= MF_GRAYED;
        else if (peekWord("INACTIVE"))
            flags |= MF_DISABLED;
        else if (peekWord("CHECKED"))
            flags |= MF_CHECKED;
        else if (!peekWord("MENUBREAK") && !peekWord("MENUBARBREAK") && !peekWord("HELP"))
            return flags;
        next();
    }
}

// A bitmap is kept by its size: from the .bmp file's header, or given as width, height and
// bit count, then optionally the file's bytes as hexadecimal digits (the compiled form).
void Parser::bitmap(VstlResourceId id) {
    if (resources_.findBitmap(id) != nullptr)
        fail("bitmap " + id.text() + " defined twice");
    skipMemoryFlags();
    VstlBitmapResource bitmap;
    bitmap.id = id;
    // The first token tells the two forms apart: a quoted file name, or the width as a number.
    if (peek().kind != TokenKind::kString) {
        bitmap.width = static_cast<int>(number());
        expectComma();
        bitmap.height = static_cast<int>(number());
        expectComma();
        bitmap.bitCount = static_cast<int>(number());
        if (skipComma() && !fromHex(expectString(), bitmap.fileData))
            fail("bitmap " + id.text() + " has data that is not hexadecimal");
        resources_.bitmaps.push_back(bitmap);
        return;
    }
    // Kept because next() moves on: errors about the file should point at its name, and fail()
    // would report the token after it. Its file member is also the base for the relative path.
    const Token& fileToken = peek();
    std::string fileName = next().text;
    fs::path path = fs::path(fileToken.file).parent_path() / fileName;
    std::string data;
    if (!readFile(path.string(), data))
        throw ScriptError{placeOf(fileToken.file, fileToken.line) + "cannot open bitmap file \"" +
                          fileName + "\""};
    // Assembles a little-endian value byte by byte, whatever the byte order of the host. The bytes
    // 40 01 00 00 give 0x40 | 0x01 << 8 = 320. The cast to unsigned char keeps bytes from 0x80
    // upward from spreading sign bits.
    auto field = [&](size_t offset, size_t size) {
        std::uint32_t value = 0;
        for (size_t i = 0; i < size; ++i)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[offset + i]))
                     << (8 * i);
        return value;
    };
    // The last field read below ends at 28 + 2 = 30, so this size check keeps every access inside
    // the data.
    if (data.size() < 30 || data.compare(0, 2, "BM") != 0)
        throw ScriptError{placeOf(fileToken.file, fileToken.line) + "\"" + fileName +
                          "\" is not a bitmap file"};
    bitmap.width = static_cast<int>(static_cast<std::int32_t>(field(18, 4)));
    // A BMP file marks top-down rows with a negative height; only the size is wanted, so -200
    // becomes 200.
    bitmap.height = std::abs(static_cast<int>(static_cast<std::int32_t>(field(22, 4))));
    bitmap.bitCount = static_cast<int>(field(28, 2));
    // The whole file is kept, which lets the writer put it into the script as hexadecimal digits
    // and makes the written script independent of the .bmp file.
    bitmap.fileData = std::move(data);
    resources_.bitmaps.push_back(bitmap);
}

void Parser::stringTable() {
    skipMemoryFlags();
    expectBegin();
    while (!atBlockEnd()) {
        UINT id = static_cast<UINT>(number());
        skipComma();
        // All string tables of a script share one map, so an id may not appear again in a later
        // table either.
        if (resources_.strings.count(id) != 0)
            fail("string " + std::to_string(id) + " defined twice");
        resources_.strings[id] = expectString();
    }
}

// The counterpart of the string branch in tokenizeLine(). A newline has to be escaped because a
// quoted text cannot span lines, and a backslash because the reader would take it together with
// the next character. The text say "hi" is written as "say ""hi""".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"')
            out += "\"\"";
        else if (ch == '\\')
            out += "\\\\";
        else if (ch == '\n')
            out += "\\n";
        else if (ch == '\t')
            out += "\\t";
        else
            out += ch;
    }
    return out + "\"";
}

// The 0x prefix makes parseNumber() read the digits as hexadecimal.
std::string hex(DWORD value) {
    return vstlFormat("0x%X", static_cast<unsigned>(value));
}

// Names are quoted so that the reader takes them as names without looking them up in the defines.
std::string idText(const VstlResourceId& id) {
    return id.isNamed() ? quoted(id.name) : std::to_string(id.number);
}

void writeMenuItems(std::ostringstream& out, const std::vector<VstlMenuItemTemplate>& items,
                    const std::string& indent) {
    out << indent << "BEGIN\n";
    for (const VstlMenuItemTemplate& item : items) {
        std::string options;
        if (item.flags & MF_GRAYED)
            options += ", GRAYED";
        if (item.flags & MF_DISABLED)
            options += ", INACTIVE";
        if (item.flags & MF_CHECKED)
            options += ", CHECKED";
        if (item.flags & MF_SEPARATOR) {
            out << indent << "    MENUITEM SEPARATOR\n";
        } else if (item.flags & MF_POPUP) {
            out << indent << "    POPUP " << quoted(item.text) << options << "\n";
            writeMenuItems(out, item.items, indent + "    ");
        } else {
            // The unsigned id survives the round trip: 4294967295 is read as -1 in 32 bits and
            // cast to UINT again.
            out << indent << "    MENUITEM " << quoted(item.text) << ", " << item.id << options
                << "\n";
        }
    }
    out << indent << "END\n";
}

} // namespace

// fileName does not have to be opened here; it labels error messages and gives the directory from
// which relative includes and bitmap files are found.
VstlResourceScriptResult vstlReadResourceScript(const std::string& text,
                                                const std::string& fileName) {
    VstlResourceScriptResult result;
    std::map<std::string, long> defines;
    std::vector<Token> tokens;
    Lexer lexer(defines, tokens);
    if (auto error = lexer.run(text, fileName, 0)) {
        result.error = error->message;
        return result;
    }
    // Stops the parser and keeps the list from being empty, which peek() and next() depend on even
    // for a script without a single token.
    tokens.push_back(
        Token{TokenKind::kEnd, "", 0, fileName, tokens.empty() ? 1 : tokens.back().line});
    try {
        Parser(tokens, defines, result.resources).run();
    } catch (const ScriptError& error) {
        result.error = error.message;
        // Resources stored before the error are discarded, so a failed read does not hand out half
        // a script.
        result.resources = VstlResourceSet();
        return result;
    }
    result.ok = true;
    return result;
}

VstlResourceScriptResult vstlReadResourceScriptFile(const std::string& path) {
    std::string text;
    if (!readFile(path, text)) {
        VstlResourceScriptResult result;
        result.error = path + ": cannot open the resource script";
        return result;
    }
    // Passing the path on lets relative file names resolve against the script's own directory.
    return vstlReadResourceScript(text, path);
}

std::string vstlWriteResourceScript(const VstlResourceSet& resources) {
    std::ostringstream out;
    for (const VstlDialogTemplate& dialog : resources.dialogs) {
        // CAPTION is written before STYLE on purpose: reading CAPTION adds WS_CAPTION, and the
        // STYLE after it replaces the whole value, so a dialog without that style keeps its exact
        // bits.
        out << idText(dialog.id) << " DIALOGEX " << dialog.x << ", " << dialog.y << ", "
            << dialog.cx << ", " << dialog.cy << "\nCAPTION " << quoted(dialog.caption)
            << "\nSTYLE " << hex(dialog.style) << "\nEXSTYLE " << hex(dialog.exStyle) << "\n";
        out << "FONT " << dialog.fontSize << ", " << quoted(dialog.fontName) << "\nBEGIN\n";
        for (const VstlControlTemplate& control : dialog.controls) {
            // Every control takes the general CONTROL form, whatever statement it was read from.
            // The reader starts from WS_CHILD | WS_VISIBLE, so the leading NOT clears both before
            // the real style is added: 0x50000000 becomes 0, and then 0x40010000 comes back
            // exactly, still without WS_VISIBLE.
            out << "    CONTROL " << quoted(control.text) << ", " << control.id << ", "
                << quoted(vstlControlClassName(control.controlClass)) << ", NOT "
                << hex(WS_CHILD | WS_VISIBLE) << " | " << hex(control.style) << ", " << control.x
                << ", " << control.y << ", " << control.cx << ", " << control.cy << ", "
                << hex(control.exStyle) << "\n";
        }
        out << "END\n\n";
    }
    for (const VstlMenuTemplate& menu : resources.menus) {
        out << idText(menu.id) << " MENU\n";
        writeMenuItems(out, menu.items, "");
        out << "\n";
    }
    for (const VstlBitmapResource& bitmap : resources.bitmaps) {
        // Uses the numeric form of the statement, with the file's bytes added only when there are
        // some; bitmap() reads both variants.
        out << idText(bitmap.id) << " BITMAP " << bitmap.width << ", " << bitmap.height << ", "
            << bitmap.bitCount;
        if (!bitmap.fileData.empty())
            out << ", \"" << toHex(bitmap.fileData) << "\"";
        out << "\n";
    }
    if (!resources.strings.empty()) {
        out << "STRINGTABLE\nBEGIN\n";
        for (const auto& [id, text] : resources.strings)
            out << "    " << id << ", " << quoted(text) << "\n";
        out << "END\n";
    }
    return out.str();
}
