// Feeds arbitrary text to the DXF reader, from text to objects. Every input must give a
// status, never a crash, and leave no object behind on failure; whatever the reader accepts must
// survive a round trip through both formats.
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "RoundTrip.h"
#include "io/VstlDxfDrawing.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialised = (PxDbObject::desc(), true);
    (void)initialised;
    const std::string text(reinterpret_cast<const char*>(data), size);
    PxDbDatabase database(false, true);
    if (vstlDxfReadText(database, text) != Vstl::eOk) {
        if (database.approxNumObjects() != 0)
            std::abort();
        return 0;
    }
    fuzzCheckRoundTrip(database);
    return 0;
}
