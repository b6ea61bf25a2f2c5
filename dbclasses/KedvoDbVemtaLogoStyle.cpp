#include "dbclasses/KedvoDbVemtaLogoStyle.h"

#include "dbclasses/KedvoDxfSubclassItems.h"

#include <cstdint>

#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbDwgFiler.h"
#include "PxDbDxfFiler.h"
#include "PxDbMain.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "util/KedvoTools.h"

PXRX_DXF_DEFINE_MEMBERS(KedvoDbVemtaLogoStyle, KedvoDbDictRecord, 23, 0, 0,
                        "KEDVO_VEMTA_LOGO_STYLE", "Kedvo")

namespace {
constexpr const char* kSubclass = "KedvoDbVemtaLogoStyle";
constexpr const char* kDefaultLabel = "Corvanta";
constexpr std::int16_t kClassVersion = 0;
constexpr int kLabelCode = 1;
constexpr int kSolidFillCode = 70;
constexpr int kTextStyleCode = 340;

// Characters, not bytes: a UTF-8 continuation byte does not start one.
int characterCount(const char* text) {
    int count = 0;
    for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
        if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

PxDbObjectId idOfItem(const PxResBuf& item) {
    return PxDbObjectId(
        reinterpret_cast<PxDbStub*>(static_cast<std::intptr_t>(item.resval.name[0])));
}

PxDbObjectId lookUpStandardStyle(PxDbDatabase* database) {
    PxDbObjectId id;
    PxDbDictionary* styles =
        KedvoTools::openNamedDictionary(KedvoDbVemtaLogoStyle::kDictionaryName, database);
    if (styles == nullptr)
        return id;
    if (styles->getAt(KedvoDbVemtaLogoStyle::standardStyleName(), id) != Vstl::eOk)
        id = PxDbObjectId::kNull;
    styles->close();
    return id;
}

PxDbObjectId addStandardStyle(PxDbDatabase* database) {
    PxDbDictionary* named = nullptr;
    Vstl::ErrorStatus es =
        pxdbOpenObject(named, database->namedObjectsDictionaryId(), PxDb::kForWrite);
    if (es != Vstl::eOk) {
        pxutPrintf("\nZEV ERROR: %s", vstlErrorStatusText(es));
        return PxDbObjectId::kNull;
    }
    PxDbDictionary* styles =
        KedvoTools::openOrCreateSubDictionary(KedvoDbVemtaLogoStyle::kDictionaryName, named);
    named->close();
    if (styles == nullptr)
        return PxDbObjectId::kNull;
    auto* style = new KedvoDbVemtaLogoStyle;
    PxDbObjectId id;
    es = styles->setAt(KedvoDbVemtaLogoStyle::standardStyleName(), style, id);
    styles->close();
    if (es != Vstl::eOk) {
        pxutPrintf("\nERROR: Could not add new KedvoDbVemtaLogoStyle (%s)",
                   vstlErrorStatusText(es));
        delete style;
        return PxDbObjectId::kNull;
    }
    style->setDatabaseDefaults(database);
    style->close();
    return id;
}
} // namespace

KedvoDbVemtaLogoStyle::KedvoDbVemtaLogoStyle() : m_label(kDefaultLabel) {}

const char* KedvoDbVemtaLogoStyle::standardStyleName() {
    return pxdbGetReservedString(PxDb::kReservedStandard, false);
}

PxDbObjectId KedvoDbVemtaLogoStyle::getStandardStyle(PxDbDatabase* database) {
    if (database == nullptr)
        return PxDbObjectId::kNull;
    const PxDbObjectId id = lookUpStandardStyle(database);
    return id.isNull() ? addStandardStyle(database) : id;
}

void KedvoDbVemtaLogoStyle::setDatabaseDefaults(PxDbDatabase* database) {
    if (!isWriteEnabled() || !m_textStyleId.isNull())
        return;
    if (database == nullptr)
        database = this->database();
    if (database != nullptr)
        setTextStyleId(database->textstyle());
}

bool KedvoDbVemtaLogoStyle::isSolidFill() const {
    assertReadEnabled();
    return m_solidFill;
}

Vstl::ErrorStatus KedvoDbVemtaLogoStyle::setSolidFill(bool solidFill) {
    if (solidFill == m_solidFill)
        return Vstl::eOk;
    if (const Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    m_solidFill = solidFill;
    return Vstl::eOk;
}

const char* KedvoDbVemtaLogoStyle::label() const {
    assertReadEnabled();
    return m_label;
}

Vstl::ErrorStatus KedvoDbVemtaLogoStyle::setLabel(const char* label) {
    if (characterCount(label) > kMaxLabelLength)
        return Vstl::eStringTooLong;
    if (m_label == CString(label))
        return Vstl::eOk;
    if (const Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    m_label = label;
    return Vstl::eOk;
}

PxDbObjectId KedvoDbVemtaLogoStyle::textStyleId() const {
    assertReadEnabled();
    return m_textStyleId;
}

Vstl::ErrorStatus KedvoDbVemtaLogoStyle::setTextStyleId(PxDbObjectId textStyleId) {
    if (textStyleId == m_textStyleId)
        return Vstl::eOk;
    if (const Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    m_textStyleId = textStyleId;
    return Vstl::eOk;
}

Vstl::ErrorStatus KedvoDbVemtaLogoStyle::dwgOutFields(PxDbDwgFiler* filer) const {
    if (const Vstl::ErrorStatus es = KedvoDbDictRecord::dwgOutFields(filer); es != Vstl::eOk)
        return es;
    filer->writeInt16(kClassVersion);
    filer->writeString(m_label);
    filer->writeBool(m_solidFill);
    filer->writeHardPointerId(m_textStyleId);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoDbVemtaLogoStyle::dwgInFields(PxDbDwgFiler* filer) {
    if (const Vstl::ErrorStatus es = KedvoDbDictRecord::dwgInFields(filer); es != Vstl::eOk)
        return es;
    std::int16_t version = 0;
    filer->readInt16(&version);
    if (version > kClassVersion)
        return Vstl::eMakeMeProxy;
    char* label = nullptr;
    filer->readString(&label);
    const bool fits = characterCount(label) <= kMaxLabelLength;
    if (fits)
        m_label = label;
    pxutDelBuffer(label);
    if (!fits)
        return Vstl::eStringTooLong;
    filer->readBool(&m_solidFill);
    filer->readHardPointerId(&m_textStyleId);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoDbVemtaLogoStyle::dxfOutFields(PxDbDxfFiler* filer) const {
    if (const Vstl::ErrorStatus es = KedvoDbDictRecord::dxfOutFields(filer); es != Vstl::eOk)
        return es;
    filer->writeSubclassMarker(kSubclass);
    filer->writeString(kLabelCode, m_label);
    filer->writeInt16(kSolidFillCode, m_solidFill ? 1 : 0);
    filer->writeObjectId(kTextStyleCode, m_textStyleId);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoDbVemtaLogoStyle::dxfInFields(PxDbDxfFiler* filer) {
    if (const Vstl::ErrorStatus es = KedvoDbDictRecord::dxfInFields(filer); es != Vstl::eOk)
        return es;
    const auto take = [&](const PxResBuf& item, Vstl::ErrorStatus& status) {
        if (item.restype == kSolidFillCode) {
            setSolidFill(item.resval.int16 != 0);
        } else if (item.restype == kLabelCode) {
            status = setLabel(item.resval.string);
        } else if (item.restype == kTextStyleCode) {
            if (const PxDbObjectId id = idOfItem(item); !id.isNull())
                setTextStyleId(id);
        } else {
            return false;
        }
        return true;
    };
    return kedvoReadSubclassItems(filer, kSubclass, take);
}
