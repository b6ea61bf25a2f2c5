// Reads the bytes of a drawing file (layout in VstlDwgFormat.h) into an empty database.
// Everything is validated; on any fault the database is emptied again and the fault's status
// returned.
#pragma once

#include "PxDbDatabase.h"
#include "PxDbProxyObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "io/VstlDwgFileFiler.h"

class PxRxClass;

class VstlDwgReader {
public:
    static Vstl::ErrorStatus read(PxDbDatabase& database, const std::vector<std::uint8_t>& bytes);
    // The same for the count bytes at data. Now and then the reader tells release how many
    // bytes from the start it is done with: they are not read again.
    static Vstl::ErrorStatus read(PxDbDatabase& database, const std::uint8_t* data,
                                  std::size_t count,
                                  const std::function<void(std::size_t)>& release = {});
    // Whether a file of fileSize bytes starting with the available bytes can be a drawing
    // file (magic, format version and recorded length), before the rest of it is read.
    static Vstl::ErrorStatus checkHeader(const std::uint8_t* bytes, std::size_t available,
                                         std::uint64_t fileSize);

private:
    struct ClassEntry {
        CString name;
        CString dxfName;
        CString appName;
        std::int32_t proxyFlags = 0;
        bool entity = false;
        // Null when the class is not registered: its objects become proxies.
        const PxRxClass* rxClass = nullptr;
        // The type of the objects the class makes, once one was found to be a database object.
        const std::type_info* objectType = nullptr;
    };

    // An object's record: its fields without the ids (inside the file's bytes); its ids are
    // in references_.
    struct Record {
        const std::uint8_t* fields = nullptr;
        std::size_t size = 0;
    };

    VstlDwgReader(PxDbDatabase& database, VstlDwgFileFiler& filer)
        : database_(database), filer_(filer) {}
    static Vstl::ErrorStatus checkPreamble(const std::uint8_t* bytes, std::size_t count,
                                           PxDb::DwgVersion& version);
    Vstl::ErrorStatus readAll();
    Vstl::ErrorStatus readClasses();
    Vstl::ErrorStatus readObjects();
    Vstl::ErrorStatus readObject();
    Vstl::ErrorStatus readFields(PxDbObject* object, const ClassEntry& entry, const Record& record);
    Vstl::ErrorStatus readFields(PxDbObject* object, const ClassEntry& entry,
                                 VstlDwgFileFiler& filer, std::size_t size,
                                 std::size_t numReferences);
    static std::unique_ptr<PxDbObject> newObject(ClassEntry& entry);
    // What a proxy of the class keeps of its original.
    static PxDbProxyData proxyDataOf(const ClassEntry& entry);
    static const PxRxClass* registeredClass(const char* name, bool entity);

    PxDbDatabase& database_;
    VstlDwgFileFiler& filer_;
    std::vector<ClassEntry> classes_;
    // The ids of the object being read, in one buffer for all of them.
    std::vector<VstlFiledReference> references_;
    std::function<void(std::size_t)> release_;
    // Files of the first format version keep ids among the fields.
    bool inlineIds_ = false;
};
