// The resource script reader and writer. A script is RC-style text: dialogs (DIALOG and
// DIALOGEX with STYLE, EXSTYLE, CAPTION, FONT and controls by statement or by class), menus
// with popups and separators, bitmaps (a .bmp file, or width, height and bit count), a string
// table, and #include / #define for the ids of a resource.h. Reading never throws: a bad
// script gives "file:line: message". Internal to the host and the resource compiler.
#pragma once

#include "ui/VstlResourceTypes.h"

#include <string>

struct VstlResourceScriptResult {
    bool ok = false;
    std::string error; // "Kedvo.rc:12: unknown symbol 'IDC_X'"
    VstlResourceSet resources;
};

// Reads the script text; includes and bitmap files are found beside fileName.
VstlResourceScriptResult vstlReadResourceScript(const std::string& text,
                                                const std::string& fileName);
VstlResourceScriptResult vstlReadResourceScriptFile(const std::string& path);
// The compiled form: a script with every symbol resolved and every bitmap given by its size,
// which vstlReadResourceScript reads back to the same resources.
std::string vstlWriteResourceScript(const VstlResourceSet& resources);
