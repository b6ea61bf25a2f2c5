// Reading a custom class's own DXF section: after its subclass marker, each item is offered to
// the class until one is not the class's; that one is pushed back for whatever reads next.
//
//     const auto take = [&](const PxResBuf& item, Vstl::ErrorStatus&) {
//         if (item.restype != kDescriptionCode)
//             return false;
//         setDescription(item.resval.string);
//         return true;
//     };
//     return kedvoReadSubclassItems(filer, kSubclass, take);
#pragma once

#include "PxResBuf.h"
#include "PxStatus.h"

#include <functional>

class PxDbDxfFiler;

// take answers whether the item was the class's; a status it sets other than eOk ends the read
// with that status. Without the marker nothing is read. eBadDxfSequence for an item that cannot
// be read.
using KedvoTakeDxfItem = std::function<bool(const PxResBuf& item, Vstl::ErrorStatus& status)>;
Vstl::ErrorStatus kedvoReadSubclassItems(PxDbDxfFiler* filer, const char* subclass,
                                         const KedvoTakeDxfItem& take);
