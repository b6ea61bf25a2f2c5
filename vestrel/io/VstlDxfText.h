// The text form of DXF items: per item a line with the group code and a line with the value
// (a point takes three such pairs, the codes of its y and z being 10 and 20 above its x).
// Texts escape backslash, line feed and carriage return as \\, \n and \r; ids are written
// as the handles of their objects; binary chunks as hexadecimal.
#pragma once

#include "io/VstlDxfItemFiler.h"

#include <string>
#include <vector>

class VstlDxfText {
public:
    static std::string write(const std::vector<VstlDxfItem>& items, const PxDbDatabase* database);
    // Parses text into items, reserving the stubs of the handles it names in database;
    // eBadDxfFile (and no items) for text that is not such a list.
    static Vstl::ErrorStatus read(const std::string& text, PxDbDatabase* database,
                                  std::vector<VstlDxfItem>& items);
};
