// Basic types of the host's programming interface and of its window-system layer.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using TCHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPTSTR = char*;
using LPCTSTR = const char*;
using LPVOID = void*;

// Host text is UTF-8; the text macro is kept so code reads as on every host.
#ifndef _T
#define _T(text) text
#endif

// A module's instance handle: the address at which the module is loaded.
using HINSTANCE = struct PxModuleInstance*;
using HMODULE = HINSTANCE;
// Window-system handles: opaque, owned by the host's dialog system.
using HWND = struct PxWindowHandle*;
using HMENU = struct PxMenuHandle*;
using HBITMAP = struct PxBitmapHandle*;
using HDC = struct PxDeviceContextHandle*;

// Integer type of the host's legacy interfaces (entity names, result buffers).
using PxInt32 = std::int32_t;

// A legacy entity name (what the command-line input functions return for an entity) and a
// point of the input functions, x, y and z.
using PxName = long[2];
using PxPoint = double[3];
