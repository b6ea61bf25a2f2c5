// The preview of a drawing file: the host paints a plan view of the file's model space into a
// window.
#pragma once

#include "VstlTypes.h"

class CPalette;

// Reads the drawing file and paints its model space seen from above, fitted into the window's
// client area with its proportions kept. The window's text then tells what it shows:
// "Preview: N entities, M display items". With a palette the painting selects and realises
// it first. False when the name is null, the file cannot be read or the window does not
// exist; the window is left as it was.
bool pxdbDisplayPreviewFromDwg(const char* fileName, HWND window, CPalette* palette = nullptr);
