// The contents of a new drawing: symbol tables with their standard records, the named
// object dictionary with its standard dictionaries, layouts, and the header variables that
// name them.
#pragma once

#include "db/PxDbDatabaseAccess.h"

class __attribute__((visibility("hidden"))) PxDbDatabase::Access::DefaultDrawing {
public:
    static constexpr const char* kGroupDictionary = "VSTL_GROUP";
    static constexpr const char* kMlineStyleDictionary = "VSTL_MLINESTYLE";
    static constexpr const char* kLayoutDictionary = "VSTL_LAYOUT";
    static constexpr const char* kPlotSettingsDictionary = "VSTL_PLOTSETTINGS";
    static constexpr const char* kPlotStyleNameDictionary = "VSTL_PLOTSTYLENAME";
    static constexpr const char* kHostApplication = "VESTREL";

    static void build(PxDbDatabase& database);
};

// The name the host's own code knows it by.
using VstlDbDefaultDrawing = PxDbDatabase::Access::DefaultDrawing;
