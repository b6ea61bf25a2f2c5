/*
 * Checks by comparing serialised output, not objects. The first drawing bytes and DXF text serve
 * as references, and the copy read from each must serialise to the same again. A refused reading
 * or a mismatch ends the process through abort, which a fuzzer records as a crash.
 */
#include "RoundTrip.h"

#include "io/VstlDwgReader.h"
#include "io/VstlDwgWriter.h"
#include "io/VstlDxfDrawing.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// The default status serves the mismatches, where no call failed and the message alone tells what
// differs.
[[noreturn]] void fail(const char* what, Vstl::ErrorStatus es = Vstl::eOk) {
    std::fprintf(stderr, "round trip: %s (%s)\n", what, vstlErrorStatusText(es));
    std::abort();
}

} // namespace

std::vector<std::uint8_t> fuzzDwgBytes(const PxDbDatabase& database) {
    const PxDbDatabase::FileHistory history;
    return VstlDwgWriter::write(database, PxDb::kDwgCurrent, history);
}

std::string fuzzDxfText(PxDbDatabase& database) {
    std::ostringstream out;
    if (Vstl::ErrorStatus es = vstlDxfWriteStream(database, out); es != Vstl::eOk)
        fail("the DXF writer refused what the reader accepted", es);
    return out.str();
}

void fuzzCheckRoundTrip(PxDbDatabase& database) {
    const std::vector<std::uint8_t> bytes = fuzzDwgBytes(database);
    PxDbDatabase fromDwg(false, true);
    if (Vstl::ErrorStatus es = VstlDwgReader::read(fromDwg, bytes); es != Vstl::eOk)
        fail("the drawing file written is refused", es);
    if (fuzzDwgBytes(fromDwg) != bytes)
        fail("the drawing read back from its file is written differently");

    const std::string text = fuzzDxfText(database);
    PxDbDatabase fromDxf(false, true);
    if (Vstl::ErrorStatus es = vstlDxfReadText(fromDxf, text); es != Vstl::eOk)
        fail("the DXF file written is refused", es);
    if (fuzzDxfText(fromDxf) != text)
        fail("the drawing read back from its DXF file is written differently");
    // Catches what DXF loses in a stable way: both texts would still agree, but the bytes would
    // not.
    if (fuzzDwgBytes(fromDxf) != bytes)
        fail("the drawing read back from its DXF file differs from the one read");
}
