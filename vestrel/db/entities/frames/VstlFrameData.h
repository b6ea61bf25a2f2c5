// Filing of an item's bytes: DWG as a count and the bytes, DXF as binary chunks (group 1004).
#pragma once

#include "PxDbDwgFiler.h"
#include "PxDbDxfFiler.h"
#include "PxResBuf.h"

#include <cstdint>
#include <vector>

void vstlDwgOutBytes(PxDbDwgFiler* filer, const void* data, std::uint32_t size);
// Reads what vstlDwgOutBytes wrote; the filer's status.
Vstl::ErrorStatus vstlDwgInBytes(PxDbDwgFiler* filer, std::vector<std::uint8_t>& bytes);
void vstlDxfOutBytes(PxDbDxfFiler* filer, const void* data, std::uint32_t size);
// Appends the chunk of a 1004 item; false for any other item.
bool vstlDxfInBytes(const PxResBuf& item, std::vector<std::uint8_t>& bytes);
