// The host's window classes: windows, dialogs, data exchange, the standard controls, menus,
// bitmaps, device contexts and message boxes.
#pragma once

#include "CBitmap.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CMenu.h"
#include "CRect.h"
#include "CStatic.h"
#include "CWnd.h"
#include "afxdll.h"

// A message box owned by the topmost open dialog (or the drawing view); the caption is the
// host's name. Returns the id of the button pressed.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = UINT(-1));
// A string of the string table of the current resource handle and the resource chain.
BOOL AfxLoadString(UINT id, CString& text);

// Suspends the host's main thread for the given time when a person watches the session (a
// terminal or a window); in a session that shows nothing (a script, piped input) it returns
// at once.
void Sleep(DWORD milliseconds);
