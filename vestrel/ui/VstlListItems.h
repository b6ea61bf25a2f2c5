// The item list shared by list boxes and combo boxes. Internal to the host.
#pragma once

#include "CString.h"
#include "ui/PxWindowHandle.h"

namespace vstl_list {

bool valid(HWND list, int index);
// Inserts at index (-1: the end; sorted lists find their place by text, case-blind).
int insert(HWND list, int index, LPCTSTR text, bool sorted);
int remove(HWND list, UINT index);
void clear(HWND list);
// First item after startAfter (wrapping) whose text starts with / equals text, case-blind.
int find(HWND list, int startAfter, LPCTSTR text, bool exact);
int setCurrent(HWND list, int index);

} // namespace vstl_list
