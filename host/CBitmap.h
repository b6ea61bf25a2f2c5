// Drawing objects: CGdiObject and its bitmaps and palettes. A bitmap from a module's resources
// keeps its name and size; drawing it records the drawing in the device context.
#pragma once

#include "CObject.h"
#include "CRect.h"
#include "CString.h"

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 0;
    LPVOID bmBits = nullptr;
};

struct PALETTEENTRY {
    BYTE peRed = 0;
    BYTE peGreen = 0;
    BYTE peBlue = 0;
    BYTE peFlags = 0;
};
struct LOGPALETTE {
    WORD palVersion = 0x300;
    WORD palNumEntries = 0;
    PALETTEENTRY palPalEntry[1];
};

using HPALETTE = struct PxPaletteHandle*;

class CGdiObject : public CObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual BOOL DeleteObject() = 0;
};

class CBitmap : public CGdiObject {
public:
    ~CBitmap() override;
    HBITMAP m_hObject = nullptr;
    operator HBITMAP() const { return m_hObject; }
    HBITMAP GetSafeHandle() const { return m_hObject; }

    // From the current resource handle and the resource chain.
    BOOL LoadBitmap(UINT id);
    BOOL LoadBitmap(LPCTSTR name);
    // A bitmap made in memory (the name tells drawings of it apart).
    BOOL CreateCompatibleBitmap(int width, int height);
    BOOL Attach(HBITMAP bitmap);
    HBITMAP Detach();
    int GetBitmap(BITMAP* info) const;
    CSize GetSize() const;
    CString GetName() const;
    BOOL DeleteObject() override;
};

class CPalette : public CGdiObject {
public:
    ~CPalette() override;
    HPALETTE m_hObject = nullptr;
    BOOL CreatePalette(const LOGPALETTE* palette);
    int GetEntryCount() const;
    BOOL DeleteObject() override;
};
