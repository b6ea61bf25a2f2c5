/*
 * Offers completions for a partly typed reply by judging from the prompt's wording what is being
 * asked for. candidates() picks one source: command names, files, system variables, records of the
 * current drawing's tables, or the keywords in the prompt's brackets. vstlCompletions() then keeps
 * what starts with the typed text, ignoring case, and returns it sorted.
 */
#include "ed/VstlCompletion.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbSymbolTable.h"
#include "PxDbSymbolTableRecord.h"
#include "base/VstlText.h"
#include "ed/VstlCommandHelp.h"
#include "ed/VstlSystemVariables.h"
#include "ed/commands/VstlCommandSupport.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

bool startsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && vstlEqualsNoCase(text.substr(0, start.size()), start);
}

// Looks for the word anywhere in the prompt and in either case, so "Layers" mentions "layer" as
// well.
bool mentions(std::string_view prompt, std::string_view word) {
    return vstlToUpper(prompt).find(vstlToUpper(word)) != std::string::npos;
}

// The names of a symbol table's records; anonymous blocks ("*Model_Space") are left out.
template <typename Table> std::vector<std::string> recordNames() {
    std::vector<std::string> names;
    PxDbDatabase* database = vstlCurrentDatabase();
    Table* table = nullptr;
    // Without a drawing or a readable table the list is empty and nothing has been opened. Past
    // this point the table, each record and the iterator must all be released again.
    if (database == nullptr || database->getSymbolTable(table, PxDb::kForRead) != Vstl::eOk)
        return names;
    PxDbSymbolTableIterator* it = nullptr;
    if (table->newIterator(it) == Vstl::eOk) {
        for (; !it->done(); it->step()) {
            PxDbSymbolTableRecord* record = nullptr;
            if (it->getRecord(record, PxDb::kForRead) != Vstl::eOk)
                continue;
            const char* name = nullptr;
            // The name is copied into the list before its record is closed.
            if (record->getName(name) == Vstl::eOk && name != nullptr && *name != '*')
                names.emplace_back(name);
            record->close();
        }
        delete it;
    }
    table->close();
    return names;
}

// The keywords of "Enter an option [?/Make/Set]: ".
std::vector<std::string> keywordsOf(std::string_view prompt) {
    std::vector<std::string> keywords;
    // Searching from the end picks the last bracket: the sample prompt above gives "?", "Make" and
    // "Set". A prompt without a closed pair gives no keywords.
    size_t open = prompt.rfind('[');
    size_t close = prompt.rfind(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return keywords;
    std::string_view list = prompt.substr(open + 1, close - open - 1);
    for (size_t start = 0; start <= list.size();) {
        // Without a further slash the end becomes the length of the list, so the last keyword is
        // taken and the next start lies past the end. Empty entries, as in "A//B", are skipped.
        size_t end = std::min(list.find('/', start), list.size());
        if (end > start)
            keywords.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return keywords;
}

// Entries of the typed folder whose names start with the typed rest.
std::vector<std::string> fileNames(std::string_view typed) {
    std::vector<std::string> names;
    const std::string text(typed);
    // "parts/pl" is split into the folder "parts/" and the start "pl". The folder is put back in
    // front of each result, because vstlCompletions() compares with the whole typed text.
    const size_t slash = text.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : text.substr(0, slash + 1);
    const std::string start = slash == std::string::npos ? text : text.substr(slash + 1);
    std::error_code error;
    // With the error code a folder that cannot be opened gives no names instead of an exception.
    for (const fs::directory_entry& entry :
         fs::directory_iterator(folder.empty() ? "." : folder, error)) {
        std::string name = entry.path().filename().string();
        // Case counts here, unlike in the later filter. Names with a leading dot appear only once
        // the dot has been typed.
        if (name.rfind(start, 0) != 0 || (start.empty() && name[0] == '.'))
            continue;
        names.push_back(folder + name + (entry.is_directory(error) ? "/" : ""));
    }
    return names;
}

// The first match decides, so the order matters: a prompt for a "block file" offers files, not
// block names.
std::vector<std::string> candidates(std::string_view prompt, std::string_view typed) {
    if (prompt.ends_with("Command: "))
        return vstlTypeableCommandNames();
    if (mentions(prompt, "file") || mentions(prompt, "drawing") || mentions(prompt, "module"))
        return fileNames(typed);
    if (mentions(prompt, "variable"))
        return vstlSystemVariableNames();
    if (mentions(prompt, "layer"))
        return recordNames<PxDbLayerTable>();
    if (mentions(prompt, "block"))
        return recordNames<PxDbBlockTable>();
    if (mentions(prompt, "style"))
        return recordNames<PxDbTextStyleTable>();
    return keywordsOf(prompt);
}

} // namespace

std::vector<std::string> vstlCompletions(std::string_view prompt, std::string_view typed) {
    std::vector<std::string> matches;
    for (std::string& candidate : candidates(prompt, typed)) {
        if (startsWithNoCase(candidate, typed))
            matches.push_back(std::move(candidate));
    }
    // Comparing in upper case puts "arc" before "BOX"; a plain comparison would put every capital
    // first.
    std::sort(matches.begin(), matches.end(), [](const std::string& a, const std::string& b) {
        return vstlToUpper(a) < vstlToUpper(b);
    });
    matches.erase(std::unique(matches.begin(), matches.end()), matches.end());
    return matches;
}
