/*
 * Keeps one table from file path to loaded drawing for the whole process. It holds weak pointers,
 * so a drawing lives only as long as someone outside shares it. Loading looks in the table before
 * going to disk; inside a reload scope, the first request for a path reads the file and later ones
 * share that copy.
 */
#include "xref/VstlXrefFiles.h"

#include "PxDbDatabase.h"

#include <map>
#include <set>

namespace {

std::map<std::string, std::weak_ptr<PxDbDatabase>>& loadedFiles() {
    static std::map<std::string, std::weak_ptr<PxDbDatabase>> files;
    return files;
}

// The reload that runs (scopes nest): the files read again in it.
struct Reload {
    int depth = 0;
    std::set<std::string> files;
};

Reload& reload() {
    static Reload running;
    return running;
}

std::shared_ptr<PxDbDatabase> readFile(const std::string& path, Vstl::ErrorStatus& es) {
    auto database = std::make_shared<PxDbDatabase>(false, true);
    es = database->readDwgFile(path.c_str());
    // A failed read leaves the table entry alone, so the drawing loaded earlier can still be
    // found.
    if (es != Vstl::eOk)
        return nullptr;
    loadedFiles()[path] = database;
    if (reload().depth > 0)
        reload().files.insert(path);
    return database;
}

} // namespace

VstlXrefReloadScope::VstlXrefReloadScope() {
    // Only the outermost scope clears the list; a nested one must not make files already read in
    // this reload be read again.
    if (reload().depth++ == 0)
        reload().files.clear();
}

VstlXrefReloadScope::~VstlXrefReloadScope() {
    --reload().depth;
}

std::shared_ptr<PxDbDatabase> vstlLoadXrefFile(const std::string& path, Vstl::ErrorStatus& es) {
    if (reload().depth > 0 && reload().files.count(path) == 0)
        return readFile(path, es);
    if (auto found = loadedFiles().find(path); found != loadedFiles().end()) {
        if (std::shared_ptr<PxDbDatabase> loaded = found->second.lock()) {
            es = Vstl::eOk;
            return loaded;
        }
    }
    return readFile(path, es);
}

std::shared_ptr<PxDbDatabase> vstlReloadXrefFile(const std::string& path, Vstl::ErrorStatus& es) {
    return readFile(path, es);
}

std::shared_ptr<PxDbDatabase> vstlLoadedXrefFile(const std::string& path) {
    auto found = loadedFiles().find(path);
    return found != loadedFiles().end() ? found->second.lock() : nullptr;
}

std::string vstlXrefFileOf(const PxDbDatabase* database) {
    for (const auto& [path, loaded] : loadedFiles()) {
        if (loaded.lock().get() == database)
            return path;
    }
    return std::string();
}
