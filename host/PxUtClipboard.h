// The clipboard: the text the last copy put there. The windowed host shares it with the
// system's clipboard; the console host keeps it for the session, and a script writes it to a
// file with the "@copy FILE" dialog action.
#pragma once

#include "CString.h"

// Replaces the clipboard's text.
void pxutSetClipboardText(const char* text);
// The clipboard's text; empty when nothing was copied.
CString pxutClipboardText();
