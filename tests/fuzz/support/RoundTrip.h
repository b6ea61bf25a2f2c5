// The oracle of the fuzz targets: whatever a reader accepts is written and read again, and the
// second reading compares equal to the first through both file formats.
#pragma once

#include "PxDbDatabase.h"

#include <cstdint>
#include <string>
#include <vector>

// The drawing file of a database with a fixed file history, so two databases with the same
// content give the same bytes.
std::vector<std::uint8_t> fuzzDwgBytes(const PxDbDatabase& database);
std::string fuzzDxfText(PxDbDatabase& database);

// Writes database in both formats, reads each back and compares; aborts (after saying what
// differs) when a reading fails or a second writing differs from the first.
void fuzzCheckRoundTrip(PxDbDatabase& database);
