// The drawing file's filer: fields as in memory, but ids as the handles of their objects, so
// that the bytes stay meaningful after the databases are gone. Reading a handle reserves its
// stub in the database being read (the object may come later in the file).
//
// An object's record keeps its ids apart from its other fields: the fields' bytes, then the
// ids in the order they were filed, each with its kind. A class that is not loaded can then
// still tell which objects it refers to, and its bytes stay the same whatever the ids become.
#pragma once

#include "db/VstlDbMemoryFiler.h"

#include "PxDbObjectId.h"

#include <cstddef>

class PxDbDatabase;

struct VstlFiledReference {
    PxDb::ObjectIdKind kind = PxDb::ObjectIdKind::kSoftPointer;
    PxDbObjectId id;
};

class VstlDwgFileFiler : public VstlDbMemoryFiler {
public:
    // A filer that writes ids of database.
    explicit VstlDwgFileFiler(const PxDbDatabase* database)
        : VstlDbMemoryFiler(PxDb::kFileFiler), database_(database) {}
    // A filer that reads bytes into database.
    VstlDwgFileFiler(PxDbDatabase* database, std::vector<std::uint8_t> bytes)
        : VstlDbMemoryFiler(PxDb::kFileFiler, std::move(bytes)), database_(database),
          readInto_(database) {}
    // A filer that reads count bytes at data (which outlive it) into database.
    VstlDwgFileFiler(PxDbDatabase* database, const std::uint8_t* data, std::size_t count)
        : VstlDbMemoryFiler(PxDb::kFileFiler, data, count), database_(database),
          readInto_(database) {}

    Vstl::ErrorStatus dwgVersion(PxDb::DwgVersion& version,
                                 PxDb::MaintenanceReleaseVersion& maintenance) const override;
    void setDwgVersion(PxDb::DwgVersion version) { version_ = version; }

    // From now on ids go to (and come from) the reference list instead of the bytes; a
    // reading filer is given the list it reads.
    void keepReferencesApart(std::vector<VstlFiledReference> references = {}) {
        apart_ = true;
        references_ = std::move(references);
        nextReference_ = 0;
    }
    const std::vector<VstlFiledReference>& references() const { return references_; }
    std::vector<VstlFiledReference> takeReferences() { return std::move(references_); }
    // How many of the references have been read.
    std::size_t referencesRead() const { return nextReference_; }

    // A reference list as bytes: count, then per reference its kind and handle; ids of other
    // databases are written as null.
    void writeReferences(const std::vector<VstlFiledReference>& references);
    // Reads such a list into the database being read.
    Vstl::ErrorStatus readReferences(std::vector<VstlFiledReference>& references);

    // A text with a NUL byte in it cannot be written back as it is: it is refused, or cut at
    // the NUL under a repairing field check.
    Vstl::ErrorStatus readString(CString& value) override;
    using VstlDbMemoryFiler::readString;

    Vstl::ErrorStatus readHardOwnershipId(PxDbObjectId* id) override {
        return readId(id, PxDb::ObjectIdKind::kHardOwnership);
    }
    Vstl::ErrorStatus writeHardOwnershipId(const PxDbObjectId& id) override {
        return writeId(id, PxDb::ObjectIdKind::kHardOwnership);
    }
    Vstl::ErrorStatus readSoftOwnershipId(PxDbObjectId* id) override {
        return readId(id, PxDb::ObjectIdKind::kSoftOwnership);
    }
    Vstl::ErrorStatus writeSoftOwnershipId(const PxDbObjectId& id) override {
        return writeId(id, PxDb::ObjectIdKind::kSoftOwnership);
    }
    Vstl::ErrorStatus readHardPointerId(PxDbObjectId* id) override {
        return readId(id, PxDb::ObjectIdKind::kHardPointer);
    }
    Vstl::ErrorStatus writeHardPointerId(const PxDbObjectId& id) override {
        return writeId(id, PxDb::ObjectIdKind::kHardPointer);
    }
    Vstl::ErrorStatus readSoftPointerId(PxDbObjectId* id) override {
        return readId(id, PxDb::ObjectIdKind::kSoftPointer);
    }
    Vstl::ErrorStatus writeSoftPointerId(const PxDbObjectId& id) override {
        return writeId(id, PxDb::ObjectIdKind::kSoftPointer);
    }

    // Appends raw bytes at the end (an object's record inside the file's stream).
    void append(const std::vector<std::uint8_t>& bytes) { writeBytes(bytes.data(), size(bytes)); }
    static std::uint32_t size(const std::vector<std::uint8_t>& bytes) {
        return static_cast<std::uint32_t>(bytes.size());
    }

private:
    Vstl::ErrorStatus readId(PxDbObjectId* id, PxDb::ObjectIdKind kind);
    Vstl::ErrorStatus writeId(const PxDbObjectId& id, PxDb::ObjectIdKind kind);
    Vstl::ErrorStatus idOfHandle(std::uint64_t value, PxDbObjectId* id);
    bool ours(const PxDbObjectId& id) const;

    const PxDbDatabase* database_;
    PxDbDatabase* readInto_ = nullptr;
    PxDb::DwgVersion version_ = PxDb::kDwgCurrent;
    bool apart_ = false;
    std::vector<VstlFiledReference> references_;
    std::size_t nextReference_ = 0;
};
