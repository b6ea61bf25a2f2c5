// The splash window shown while the module starts: a picture read from a bitmap file beside the
// module, with up to four lines of text below it.
#pragma once

#include "CPxUiDialog.h"
#include "CString.h"

#include <cstdint>
#include <cstdio>

class CDC;

class KedvoUiDlgSplash : public CPxUiDialog {
public:
    // The headers at the start of a device-independent bitmap file, as stored (little-endian).
    struct FileHeader {
        uint16_t type = 0;
        uint32_t size = 0;
        uint32_t reserved = 0;
        uint32_t offBits = 0;
    };
    struct InfoHeader {
        uint32_t size = 0;
        int32_t width = 0;
        int32_t height = 0;
        uint16_t planes = 0;
        uint16_t bitCount = 0;
        uint32_t compression = 0;
        uint32_t sizeImage = 0;
        int32_t xPelsPerMeter = 0;
        int32_t yPelsPerMeter = 0;
        uint32_t clrUsed = 0;
        uint32_t clrImportant = 0;
    };

    KedvoUiDlgSplash(const CString& bitmapPath, CWnd* parent);
    ~KedvoUiDlgSplash() override;

    void setText(int line, const CString& text);
    // Creates the window modeless, with the module's resources current.
    BOOL create();

    int bitmapWidth() const { return width_; }
    int bitmapHeight() const { return height_; }

protected:
    BOOL OnInitDialog() override;
    void OnPaint();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    bool readHeaders();
    void layOutTexts();
    void paintBitmap(CDC& dc);

    CString bitmapPath_;
    CString texts_[4];
    FILE* file_ = nullptr;
    FileHeader fileHeader_;
    InfoHeader infoHeader_;
    int width_ = 0;
    int height_ = 0;
};
