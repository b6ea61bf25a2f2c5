// The preview of a drawing file: the host paints the plan view of the file's model space that
// the file keeps into a window.
#pragma once

#include "PxTypes.h"

class CPalette;

// Paints the preview SAVE stored in the drawing file (its model space seen from above, fitted
// into the window's client area with its proportions kept) without reading the drawing. The
// window's text then tells what it shows: "Preview: N entities, M display items", or
// "Preview: none stored" over an empty picture for a file saved without one. With a palette
// the painting selects and realises it first. False when the name is null, the file is not a
// drawing file (or its preview is damaged) or the window does not exist; the window is left
// as it was.
bool pxdbDisplayPreviewFromDwg(const char* fileName, HWND window, CPalette* palette = nullptr);
