#include "LibraryExports.h"

#include <cstdio>
#include <cxxabi.h>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The names of the interface that carry the internal prefix for historical reasons: the status
// namespace and its text, the drawing view and the tab control's setter.
const char* const kPublicVstlNames[] = {"Vstl::", "vstlErrorStatusText", "pxedGetVstlDwgView",
                                        "SetVstlTabPointer"};

// What the compiler puts before a class's name in the names it makes for it.
const char* const kGeneratedPrefixes[] = {"typeinfo name for ",
                                          "typeinfo for ",
                                          "vtable for ",
                                          "VTT for ",
                                          "construction vtable for ",
                                          "non-virtual thunk to ",
                                          "virtual thunk to ",
                                          "covariant return thunk to ",
                                          "guard variable for "};

// Words that may open a demangled name before the name itself (a template function's result).
const std::set<std::string> kLeadingWords = {"void",   "bool",  "char",     "int",
                                             "long",   "short", "unsigned", "signed",
                                             "double", "float", "const",    "operator"};

// Names exported besides the interface's: the standard library's instantiations for the host's
// own types, the front ends' entry point, and the ones the linker defines.
const std::set<std::string> kOtherExports = {"std",    "__gnu_cxx", "vestrelFrontEndServices",
                                             "_init",  "_fini",     "__bss_start",
                                             "_edata", "_end"};

std::string withoutInternalExceptions(std::string name) {
    for (const char* allowed : kPublicVstlNames) {
        const std::string text = allowed;
        for (std::size_t at = name.find(text); at != std::string::npos; at = name.find(text))
            name.erase(at, text.size());
    }
    return name;
}

std::string withoutGeneratedPrefixes(std::string name) {
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const char* prefix : kGeneratedPrefixes) {
            if (name.starts_with(prefix)) {
                name.erase(0, std::string(prefix).size());
                stripped = true;
            }
        }
    }
    return name;
}

// The outermost name the exported one belongs to: its class, namespace or function.
std::string outermostName(const std::string& name) {
    static const std::regex identifier("[A-Za-z_][A-Za-z0-9_]*");
    for (auto word = std::sregex_iterator(name.begin(), name.end(), identifier);
         word != std::sregex_iterator(); ++word) {
        if (kLeadingWords.count(word->str()) == 0)
            return word->str();
    }
    return std::string();
}

std::string demangled(const std::string& symbol) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : symbol;
}

} // namespace

std::set<std::string> identifiersOfHeaders(const fs::path& folder) {
    static const std::regex identifier("[A-Za-z_][A-Za-z0-9_]*");
    std::set<std::string> identifiers;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".h")
            continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string content = text.str();
        for (auto word = std::sregex_iterator(content.begin(), content.end(), identifier);
             word != std::sregex_iterator(); ++word)
            identifiers.insert(word->str());
    }
    return identifiers;
}

std::vector<std::string> exportedNames(const fs::path& library) {
    std::vector<std::string> names;
    const std::string command = "nm -D --defined-only '" + library.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return names;
    char line[8192];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        // "ADDRESS TYPE NAME"
        std::istringstream fields(line);
        std::string address, type, symbol;
        if (fields >> address >> type >> symbol)
            names.push_back(demangled(symbol));
    }
    return names;
}

std::vector<std::string> exportFaults(const std::vector<std::string>& exported,
                                      const std::set<std::string>& hostIdentifiers) {
    static const std::regex internal("[Vv]stl");
    std::vector<std::string> faults;
    for (const std::string& name : exported) {
        if (std::regex_search(withoutInternalExceptions(name), internal)) {
            faults.push_back(name + ": internal name exported");
            continue;
        }
        const std::string outermost = outermostName(withoutGeneratedPrefixes(name));
        if (!outermost.empty() && kOtherExports.count(outermost) == 0 &&
            hostIdentifiers.count(outermost) == 0)
            faults.push_back(name + ": " + outermost + " is not declared in host/");
    }
    return faults;
}
