// A whole drawing as DXF items:
//   0 SECTION, 2 HEADER, the database's own part, 0 ENDSEC,
//   0 SECTION, 2 CLASSES, per class 0 CLASS with 1 name, 2 DXF name, 3 application,
//     90 proxy flags and 290 entity class, 0 ENDSEC,
//   0 SECTION, 2 OBJECTS, per object 0 and its class name, 999 "erased" for an erased one,
//     then its own items (handle, common part, each class's subclass data, xdata), 0 ENDSEC,
//   0 EOF.
// Objects of classes the runtime does not know are read as proxies that keep their items; they
// are written back under their own class.
#pragma once

#include "PxDbDatabase.h"
#include "io/VstlDxfItemFiler.h"
#include "io/VstlDxfProxyData.h"

#include <iosfwd>
#include <map>
#include <string>
#include <typeinfo>

class VstlDxfDrawing {
public:
    static Vstl::ErrorStatus write(const PxDbDatabase& database, VstlDxfItemFiler& filer);
    // Reads into an empty database; on failure the database is emptied again.
    static Vstl::ErrorStatus read(PxDbDatabase& database, VstlDxfItemFiler& filer);

private:
    explicit VstlDxfDrawing(PxDbDatabase& database, VstlDxfItemFiler& filer)
        : database_(database), filer_(filer) {}
    Vstl::ErrorStatus readAll();
    bool readSectionStart(const char* name);
    bool readObjectStart(const char* name);
    Vstl::ErrorStatus readHeader();
    Vstl::ErrorStatus readClasses();
    Vstl::ErrorStatus readObjects();
    Vstl::ErrorStatus readObject(const std::string& className);
    // The object of the handle item next; null (with the status) when it is damaged.
    std::unique_ptr<PxDbObject> readObjectOf(const std::string& className, Vstl::ErrorStatus& es);
    // What the class made, as a database object; null when it is none.
    PxDbObject* asObject(PxRxObject* made);

    PxDbDatabase& database_;
    VstlDxfItemFiler& filer_;
    std::map<std::string, const PxRxClass*> classes_;
    // The classes of the file that are not registered: their objects become proxies.
    std::map<std::string, VstlDxfProxyData::Original> unknown_;
    // The class name of the object read last and what it was found to be.
    std::string lastClassName_;
    std::map<std::string, const PxRxClass*>::const_iterator lastClass_ = classes_.end();
    std::map<std::string, VstlDxfProxyData::Original>::const_iterator lastUnknown_ = unknown_.end();
    // The type of the last object the class made, once it was found to be a database object.
    const std::type_info* lastObjectType_ = nullptr;
};

// Reads a drawing from DXF text into an empty database (the DXF reader's whole path, from text
// to objects); on failure the database is left empty.
Vstl::ErrorStatus vstlDxfReadText(PxDbDatabase& database, const std::string& text);
// The same from a stream, read as the objects are made.
Vstl::ErrorStatus vstlDxfReadStream(PxDbDatabase& database, std::istream& in);
// Writes the drawing as DXF text into a stream as its objects are filed.
Vstl::ErrorStatus vstlDxfWriteStream(PxDbDatabase& database, std::ostream& out);
