// The style of the logo entity: the label written beside the logo, the text style of that
// label and whether the logo's wedges are filled. Styles live by name in the
// "KEDVO_VEMTA_LOGO_STYLES" dictionary of the drawing's named object dictionary.
#pragma once

#include "dbclasses/KedvoDbDictRecord.h"

class PxDbDatabase;

class KedvoDbVemtaLogoStyle : public KedvoDbDictRecord {
    PXRX_DECLARE_MEMBERS(KedvoDbVemtaLogoStyle)

    static constexpr const char* kDictionaryName = "KEDVO_VEMTA_LOGO_STYLES";
    // A label has at most this many characters.
    static constexpr int kMaxLabelLength = 255;

    KedvoDbVemtaLogoStyle();
    ~KedvoDbVemtaLogoStyle() override = default;

    // The style under the standard name in the database's style dictionary, made (with the
    // dictionary) when missing; the null id when it cannot be had.
    static PxDbObjectId getStandardStyle(PxDbDatabase* database);
    // The key of the standard style.
    static const char* standardStyleName();

    virtual void setDatabaseDefaults(PxDbDatabase* database);

    bool isSolidFill() const;
    Vstl::ErrorStatus setSolidFill(bool solidFill);
    const char* label() const;
    // A label of more than kMaxLabelLength characters is refused with eStringTooLong.
    Vstl::ErrorStatus setLabel(const char* label);
    PxDbObjectId textStyleId() const;
    Vstl::ErrorStatus setTextStyleId(PxDbObjectId textStyleId);

    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;

private:
    bool m_solidFill = true;
    CString m_label;
    PxDbObjectId m_textStyleId;
};
