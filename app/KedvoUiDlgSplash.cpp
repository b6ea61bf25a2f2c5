/*
 * Shows a modeless window sized to a bitmap file's dimensions, with the non-empty texts stacked
 * below the picture area. The caller sets the texts first and then calls create(), which leads to
 * OnInitDialog: it opens the file, checks the headers and lays out the controls once. The file
 * stays open afterwards because each paint reads the colour table from it again. A width_ of 0
 * marks a bitmap that could not be used, and painting is then skipped.
 */
#include "app/KedvoUiDlgSplash.h"

#include "CBitmap.h"
#include "CDC.h"
#include "CWnd.h"
#include "afxdll.h"
#include "app/KedvoApp.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace {

// The text controls, in the order their texts are placed.
const int kTextIds[] = {IDC_KEDVO_SPLASH_TEXT1, IDC_KEDVO_SPLASH_TEXT2, IDC_KEDVO_SPLASH_TEXT3,
                        IDC_KEDVO_SPLASH_TEXT4};

const int kMargin = 10;
// Used only when the first text control is missing and cannot be measured.
const int kDefaultLineHeight = 5;

// A short read counts as failure; a count of 0 succeeds, as for a bitmap with no colour table.
bool readBytes(FILE* file, unsigned char* bytes, size_t count) {
    return std::fread(bytes, 1, count, file) == count;
}

// Low byte first, whatever the processor's own order: 0x42, 0x4d gives 0x4d42.
uint16_t word(const unsigned char* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

// Each byte is widened before the shift, so a top byte of 0x80 or more does not shift into the
// sign bit of an int.
uint32_t dword(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiDlgSplash, CPxUiDialog)
ON_WM_PAINT()
ON_WM_DESTROY()
END_MESSAGE_MAP()

KedvoUiDlgSplash::KedvoUiDlgSplash(const CString& bitmapPath, CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_SPLASH, parent, kedvoInstance()), bitmapPath_(bitmapPath) {}

// Closes the file if OnDestroy has not; OnDestroy sets file_ to null, so it is never closed twice.
KedvoUiDlgSplash::~KedvoUiDlgSplash() {
    if (file_ != nullptr)
        std::fclose(file_);
}

// Lines outside 0 to 3 are ignored. The texts are read only during OnInitDialog, so a call after
// create() changes nothing on screen.
void KedvoUiDlgSplash::setText(int line, const CString& text) {
    if (line >= 0 && line < 4)
        texts_[line] = text;
}

BOOL KedvoUiDlgSplash::create() {
    CPxModuleResourceOverride resources(kedvoInstance());
    return Create(IDD_KEDVO_SPLASH, m_pParentWnd);
}

BOOL KedvoUiDlgSplash::OnInitDialog() {
    CPxUiDialog::OnInitDialog();
    file_ = std::fopen(bitmapPath_, "rb");
    // Without a usable bitmap the window still opens, but keeps its template layout and shows none
    // of the texts.
    if (file_ == nullptr || !readHeaders())
        return TRUE;
    width_ = infoHeader_.width;
    // A negative height marks a bitmap stored top row first; only its size matters for the layout.
    height_ = std::abs(infoHeader_.height);
    if (CWnd* picture = GetDlgItem(IDC_KEDVO_SPLASH_PICTURE))
        picture->MoveWindow(kMargin, kMargin, width_, height_);
    layOutTexts();
    return TRUE;
}

// The 14-byte file header and the information header that follows it.
bool KedvoUiDlgSplash::readHeaders() {
    unsigned char file[14];
    unsigned char info[40];
    if (!readBytes(file_, file, sizeof file) || !readBytes(file_, info, sizeof info))
        return false;
    // Fields are decoded one by one because the compiler pads FileHeader after its 16-bit type, so
    // it does not match the 14 stored bytes.
    fileHeader_ = {word(file), dword(file + 2), dword(file + 6), dword(file + 10)};
    if (fileHeader_.type != 0x4d42)
        return false;
    infoHeader_.size = dword(info);
    infoHeader_.width = static_cast<int32_t>(dword(info + 4));
    infoHeader_.height = static_cast<int32_t>(dword(info + 8));
    infoHeader_.planes = word(info + 12);
    infoHeader_.bitCount = word(info + 14);
    infoHeader_.compression = dword(info + 16);
    infoHeader_.sizeImage = dword(info + 20);
    infoHeader_.xPelsPerMeter = static_cast<int32_t>(dword(info + 24));
    infoHeader_.yPelsPerMeter = static_cast<int32_t>(dword(info + 28));
    infoHeader_.clrUsed = dword(info + 32);
    infoHeader_.clrImportant = dword(info + 36);
    // Longer headers pass, since their first 40 bytes have this same layout; paintBitmap uses the
    // stored size to skip the rest.
    return infoHeader_.size >= sizeof info && infoHeader_.width > 0 && infoHeader_.height != 0;
}

// Each text that is not empty goes on its own line below the picture; empty ones take no room.
// The window then fits the picture and the lines, and is centred.
void KedvoUiDlgSplash::layOutTexts() {
    int lineHeight = kDefaultLineHeight;
    if (CWnd* first = GetDlgItem(IDC_KEDVO_SPLASH_TEXT1)) {
        CRect client;
        first->GetClientRect(&client);
        lineHeight = client.Height();
    }
    int placed = 0;
    for (int line = 0; line < 4; ++line) {
        CWnd* control = GetDlgItem(kTextIds[line]);
        if (control == nullptr)
            continue;
        if (texts_[line].IsEmpty()) {
            control->MoveWindow(0, 0, 0, 0);
            continue;
        }
        // Counting placed lines and not the index closes the gaps: with height_ 200 and lines of
        // 20, the second text shown sits at y = 230 even if an empty one came between.
        control->MoveWindow(kMargin, height_ + kMargin + lineHeight * placed, width_, lineHeight);
        control->SetWindowText(texts_[line]);
        ++placed;
    }
    // With a 300 by 200 bitmap and two lines of 20, the window becomes 330 by 270.
    MoveWindow(0, 0, width_ + 3 * kMargin, height_ + lineHeight * placed + 3 * kMargin);
    CenterWindow();
}

void KedvoUiDlgSplash::OnPaint() {
    // Constructed even when nothing is drawn, because it validates the window; otherwise WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    if (width_ > 0)
        paintBitmap(dc);
}

// The bitmap at 1:1 in the picture control's rectangle, through a palette made from the file's
// colour table.
void KedvoUiDlgSplash::paintBitmap(CDC& dc) {
    uint32_t colours = infoHeader_.clrUsed;
    // A stored count of 0 means a full table at these depths: 8 bits give 256 colours. At 24 bits
    // it stays 0 and the table is empty.
    if (colours == 0 && infoHeader_.bitCount <= 8)
        colours = 1u << infoHeader_.bitCount;
    std::vector<unsigned char> table(colours * 4);
    // The table follows both headers, at byte 54 for a 40-byte information header.
    std::fseek(file_, static_cast<long>(sizeof(unsigned char) * 14 + infoHeader_.size), SEEK_SET);
    if (!readBytes(file_, table.data(), table.size()))
        colours = 0;

    // LOGPALETTE ends in an array with one entry declared, so the further entries need room
    // allocated behind it.
    std::vector<unsigned char> storage(sizeof(LOGPALETTE) + colours * sizeof(PALETTEENTRY));
    auto* logical = new (storage.data()) LOGPALETTE;
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(colours);
    for (uint32_t index = 0; index < colours; ++index) {
        const unsigned char* quad = &table[index * 4];
        // The file stores blue, green, red; the palette wants red first.
        logical->palPalEntry[index] = {quad[2], quad[1], quad[0], 0};
    }
    CPalette palette;
    palette.CreatePalette(logical);
    CPalette* previous = dc.SelectPalette(&palette, FALSE);
    dc.RealizePalette();

    CRect rect;
    if (CWnd* picture = GetDlgItem(IDC_KEDVO_SPLASH_PICTURE)) {
        picture->GetWindowRect(&rect);
        // The paint context uses client coordinates, while GetWindowRect returns screen ones.
        ScreenToClient(&rect);
    }
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(width_, height_);
    dc.DrawBitmap(bitmap, rect.left, rect.top, width_, height_);
    // The old palette goes back before the local one is destroyed, as a selected palette must not
    // be deleted.
    dc.SelectPalette(previous, FALSE);
}

void KedvoUiDlgSplash::OnDestroy() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}
