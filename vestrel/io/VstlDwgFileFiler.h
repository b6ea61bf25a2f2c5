// The drawing file's filer: fields as in memory, but ids as the handles of their objects, so
// that the bytes stay meaningful after the databases are gone. Reading a handle reserves its
// stub in the database being read (the object may come later in the file).
#pragma once

#include "db/VstlDbMemoryFiler.h"

class PxDbDatabase;

class VstlDwgFileFiler : public VstlDbMemoryFiler {
public:
    // A filer that writes ids of database.
    explicit VstlDwgFileFiler(const PxDbDatabase* database)
        : VstlDbMemoryFiler(PxDb::kFileFiler), database_(database) {}
    // A filer that reads bytes into database.
    VstlDwgFileFiler(PxDbDatabase* database, std::vector<std::uint8_t> bytes)
        : VstlDbMemoryFiler(PxDb::kFileFiler, std::move(bytes)), database_(database),
          readInto_(database) {}

    Vstl::ErrorStatus dwgVersion(PxDb::DwgVersion& version,
                                 PxDb::MaintenanceReleaseVersion& maintenance) const override;
    void setDwgVersion(PxDb::DwgVersion version) { version_ = version; }

    Vstl::ErrorStatus readHardOwnershipId(PxDbObjectId* id) override { return readId(id); }
    Vstl::ErrorStatus writeHardOwnershipId(const PxDbObjectId& id) override { return writeId(id); }
    Vstl::ErrorStatus readSoftOwnershipId(PxDbObjectId* id) override { return readId(id); }
    Vstl::ErrorStatus writeSoftOwnershipId(const PxDbObjectId& id) override { return writeId(id); }
    Vstl::ErrorStatus readHardPointerId(PxDbObjectId* id) override { return readId(id); }
    Vstl::ErrorStatus writeHardPointerId(const PxDbObjectId& id) override { return writeId(id); }
    Vstl::ErrorStatus readSoftPointerId(PxDbObjectId* id) override { return readId(id); }
    Vstl::ErrorStatus writeSoftPointerId(const PxDbObjectId& id) override { return writeId(id); }

    // Appends raw bytes at the end (an object's record inside the file's stream).
    void append(const std::vector<std::uint8_t>& bytes) { writeBytes(bytes.data(), size(bytes)); }
    static std::uint32_t size(const std::vector<std::uint8_t>& bytes) {
        return static_cast<std::uint32_t>(bytes.size());
    }

private:
    Vstl::ErrorStatus readId(PxDbObjectId* id);
    Vstl::ErrorStatus writeId(const PxDbObjectId& id);

    const PxDbDatabase* database_;
    PxDbDatabase* readInto_ = nullptr;
    PxDb::DwgVersion version_ = PxDb::kDwgCurrent;
};
