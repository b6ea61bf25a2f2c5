#include "CBitmap.h"

#include "ui/PxBitmapHandle.h"
#include "ui/VstlResources.h"

#include <vector>

struct PxPaletteHandle {
    std::vector<PALETTEENTRY> entries;
};

namespace {

BOOL loadBitmap(CBitmap& bitmap, const VstlResourceId& id) {
    const VstlBitmapResource* resource = vstlFindBitmap(id);
    if (resource == nullptr || bitmap.m_hObject != nullptr)
        return FALSE;
    bitmap.m_hObject = new PxBitmapHandle{id.text(), resource->width, resource->height,
                                          resource->bitCount, resource->fileData};
    return TRUE;
}

} // namespace

CBitmap::~CBitmap() {
    DeleteObject();
}

BOOL CBitmap::LoadBitmap(UINT id) {
    VstlResourceId resourceId;
    resourceId.number = id;
    return loadBitmap(*this, resourceId);
}

BOOL CBitmap::LoadBitmap(LPCTSTR name) {
    return loadBitmap(*this, VstlResourceId::fromName(name));
}

BOOL CBitmap::CreateCompatibleBitmap(int width, int height) {
    if (m_hObject != nullptr || width < 0 || height < 0)
        return FALSE;
    m_hObject = new PxBitmapHandle{"memory", width, height, 32, std::string()};
    return TRUE;
}

BOOL CBitmap::Attach(HBITMAP bitmap) {
    if (m_hObject != nullptr || bitmap == nullptr)
        return FALSE;
    // Ownership passes to this object, so no other CBitmap may keep the same handle, or it would
    // be deleted twice.
    m_hObject = bitmap;
    return TRUE;
}

HBITMAP CBitmap::Detach() {
    // The caller now owns the record; the destructor no longer deletes it.
    HBITMAP bitmap = m_hObject;
    m_hObject = nullptr;
    return bitmap;
}

int CBitmap::GetBitmap(BITMAP* info) const {
    if (info == nullptr || m_hObject == nullptr)
        return 0;
    info->bmWidth = m_hObject->width;
    info->bmHeight = m_hObject->height;
    info->bmBitsPixel = static_cast<WORD>(m_hObject->bitCount);
    // Rows are rounded up to whole 16-bit words: 5 pixels of 24 bits are 120 bits, (120 + 15) / 16
    // = 8 words, so 16 bytes.
    info->bmWidthBytes = ((m_hObject->width * m_hObject->bitCount + 15) / 16) * 2;
    return static_cast<int>(sizeof(BITMAP));
}

CSize CBitmap::GetSize() const {
    return m_hObject != nullptr ? CSize(m_hObject->width, m_hObject->height) : CSize();
}

CString CBitmap::GetName() const {
    return m_hObject != nullptr ? CString(m_hObject->name) : CString();
}

BOOL CBitmap::DeleteObject() {
    if (m_hObject == nullptr)
        return FALSE;
    delete m_hObject;
    m_hObject = nullptr;
    return TRUE;
}

CPalette::~CPalette() {
    DeleteObject();
}

BOOL CPalette::CreatePalette(const LOGPALETTE* palette) {
    if (palette == nullptr || m_hObject != nullptr || palette->palVersion != 0x300)
        return FALSE;
    m_hObject = new PxPaletteHandle{std::vector<PALETTEENTRY>(
        palette->palPalEntry, palette->palPalEntry + palette->palNumEntries)};
    return TRUE;
}

int CPalette::GetEntryCount() const {
    return m_hObject != nullptr ? static_cast<int>(m_hObject->entries.size()) : 0;
}

BOOL CPalette::DeleteObject() {
    if (m_hObject == nullptr)
        return FALSE;
    delete m_hObject;
    m_hObject = nullptr;
    return TRUE;
}
