// Feeds arbitrary bytes to the drawing file reader. The length field and the checksum are set
// to match the input, so that the fuzzer reaches the contents instead of stopping at the
// checksum. Every input must give a status, never a crash, and leave no object behind on
// failure; whatever it accepts must survive a round trip through both formats.
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "RoundTrip.h"
#include "io/VstlDwgFormat.h"
#include "io/VstlDwgReader.h"

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialised = (PxDbObject::desc(), true);
    (void)initialised;
    std::vector<std::uint8_t> bytes(data, data + size);
    if (bytes.size() >= VstlDwgFormat::kPreambleSize) {
        const std::uint64_t length = bytes.size() + VstlDwgFormat::kChecksumSize;
        std::memcpy(bytes.data() + 12, &length, sizeof length);
        const std::uint32_t crc = VstlDwgFormat::crc32(bytes.data(), bytes.size());
        const auto* crcBytes = reinterpret_cast<const std::uint8_t*>(&crc);
        bytes.insert(bytes.end(), crcBytes, crcBytes + sizeof crc);
    }
    PxDbDatabase database(false, true);
    if (VstlDwgReader::read(database, bytes) != Vstl::eOk) {
        if (database.approxNumObjects() != 0)
            std::abort();
        return 0;
    }
    fuzzCheckRoundTrip(database);
    return 0;
}
