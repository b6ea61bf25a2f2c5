// Writes a database as the bytes of a drawing file (layout in VstlDwgFormat.h).
#pragma once

#include "PxDbDatabase.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class PxRxClass;
class VstlDwgFileFiler;

class VstlDwgWriter {
public:
    // The file of database as it is now, recorded with the drawing version code version and
    // the file history history (the one the file is to carry, not the database's own).
    // The preview (VstlDwgPreview.h), when there is one, goes ahead of the drawing.
    static std::vector<std::uint8_t> write(const PxDbDatabase& database, PxDb::DwgVersion version,
                                           const PxDbDatabase::FileHistory& history,
                                           const std::vector<std::uint8_t>& preview = {});

private:
    struct ClassEntry {
        std::string name;
        std::string dxfName;
        std::string appName;
        std::int32_t proxyFlags = 0;
        bool entity = false;
    };

    VstlDwgWriter(const PxDbDatabase& database, VstlDwgFileFiler& filer)
        : database_(database), filer_(filer) {}
    void collectClasses();
    void writeClasses();
    void writeObjects();
    void writeObject(const PxDbStub& stub, VstlDwgFileFiler& fields);
    static ClassEntry classOf(const PxDbObject* object);
    // The index of the object's class in the class table, adding the class when it is new.
    std::uint32_t classIndexOf(const PxDbObject* object);

    const PxDbDatabase& database_;
    VstlDwgFileFiler& filer_;
    std::vector<ClassEntry> classes_;
    std::unordered_map<std::string, std::uint32_t> classIndex_;
    // The index of each runtime class met, for the objects that file as their own class.
    std::unordered_map<const PxRxClass*, std::uint32_t> runtimeClassIndex_;
    std::vector<const PxDbStub*> objects_;
    std::vector<std::uint32_t> objectClass_;
};
