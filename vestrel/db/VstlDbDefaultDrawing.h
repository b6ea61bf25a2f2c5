// The contents of a new drawing: symbol tables with their standard records, the named
// object dictionary with its standard dictionaries, layouts, and the header variables that
// name them.
#pragma once

class PxDbDatabase;

class VstlDbDefaultDrawing {
public:
    static constexpr const char* kGroupDictionary = "VSTL_GROUP";
    static constexpr const char* kMlineStyleDictionary = "VSTL_MLINESTYLE";
    static constexpr const char* kLayoutDictionary = "VSTL_LAYOUT";
    static constexpr const char* kPlotSettingsDictionary = "VSTL_PLOTSETTINGS";
    static constexpr const char* kPlotStyleNameDictionary = "VSTL_PLOTSTYLENAME";
    static constexpr const char* kHostApplication = "VESTREL";

    static void build(PxDbDatabase& database);
};
