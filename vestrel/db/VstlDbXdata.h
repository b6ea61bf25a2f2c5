// Xdata chains: per application a 1001 node with the application name followed by items
// with codes 1000 to 1071.
#pragma once

#include "PxStatus.h"

#include <cstddef>

class PxDbDatabase;
struct PxResBuf;

// A copy of the whole chain, or of the named application's part (case-blind); null when
// there is none.
PxResBuf* vstlXdataCopy(const PxResBuf* xdata, const char* appName);
// The filed size in bytes, as counted against the limit.
std::size_t vstlXdataSize(const PxResBuf* xdata);
constexpr std::size_t kVstlXdataSizeLimit = 16383;
// eInvalidResBuf for a chain that does not start with an application or holds codes
// outside the xdata range; eRegappIdNotFound for an application the database does not have
// registered (only checked for an object in a database).
Vstl::ErrorStatus vstlXdataCheck(const PxResBuf* xdata, const PxDbDatabase* database);
// The existing xdata with every application of update replaced (or removed when it has no
// items); eXdataSizeExceeded when the result is too big.
Vstl::ErrorStatus vstlXdataMerge(const PxResBuf* existing, const PxResBuf* update,
                                 PxResBuf*& merged);
