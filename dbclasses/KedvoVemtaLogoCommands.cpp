#include "dbclasses/KedvoVemtaLogoCommands.h"

#include <iterator>

#include "CWnd.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "dbclasses/KedvoDbVemtaLogo.h"
#include "dbclasses/KedvoDbVemtaLogoStyle.h"
#include "dbclasses/KedvoUiDlgGenericDefId.h"
#include "util/KedvoKeywordArray.h"
#include "util/KedvoModuleInstance.h"
#include "util/KedvoPromptTools.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrDist.h"
#include "util/KedvoUiPrEntity.h"
#include "util/KedvoUiPrKeyWord.h"
#include "util/KedvoUiPrPoint.h"
#include "util/KedvoUiPrString.h"
#include "util/SdStrObjIdList.h"

namespace KedvoVemtaLogoCommands {

namespace {

constexpr const char* kReferencePrompt =
    "Select an arbitrary entity to reference (or RETURN for NONE)";

PxDbDatabase* workingDatabase() {
    return pxdbHostApplicationServices()->workingDatabase();
}

// Runs the handler of the keyword the user picks from the menu.
void runKeywordMenu(const char* format, const char* const* keywords, void (*const* handlers)(),
                    int count) {
    KedvoKeywordArray keywordArray(kedvoInstance());
    for (int i = 0; i < count; ++i)
        keywordArray.addKeyword(keywords[i], keywords[i]);
    CString options, list, message;
    message.Format(format, keywordArray.optionsDisplay(options));
    KedvoUiPrKeyWord prompt(message, keywordArray.keywordList(list));
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return;
    int index = -1;
    if (keywordArray.findKeyword(prompt.keyWordPicked(), index) && index >= 0 && index < count)
        handlers[index]();
}

// Places a new logo in the current UCS and appends it to the current space.
void appendLogo(KedvoDbVemtaLogo* logo) {
    PxDbDatabase* database = workingDatabase();
    KedvoTools::transformToUcs(logo, database);
    KedvoTools::addToCurrentSpaceAndClose(logo);
}

// The style stored under name in the dictionary, made with the label and fill when missing.
PxDbObjectId hardwireStyle(PxDbDictionary* styles, const char* name, const char* label,
                           bool solidFill) {
    PxDbObjectId id;
    if (styles->getAt(name, id) == Vstl::eOk)
        return id;
    auto* style = new KedvoDbVemtaLogoStyle;
    style->setLabel(label);
    style->setSolidFill(solidFill);
    const Vstl::ErrorStatus es = styles->setAt(name, style, id);
    if (es != Vstl::eOk) {
        KedvoTools::alertErrorStatus(es);
        delete style;
        return PxDbObjectId::kNull;
    }
    style->close();
    return id;
}

struct HardwireCase {
    const char* aecLabel;
    const char* gisLabel;
    PxGePoint3d firstLocation;
    double firstScale;
    PxGePoint3d secondLocation;
};

void addHardwireLogo(const PxGePoint3d& location, double scale, PxDbObjectId styleId) {
    auto* logo = new KedvoDbVemtaLogo;
    logo->setLocation(location);
    logo->setScale(PxGeScale3d(scale));
    if (!styleId.isNull())
        logo->setStyleId(styleId);
    appendLogo(logo);
}

void runHardwireTest(const HardwireCase& test) {
    PxDbDatabase* database = workingDatabase();
    PxDbDictionary* named = nullptr;
    const Vstl::ErrorStatus es =
        pxdbOpenObject(named, database->namedObjectsDictionaryId(), PxDb::kForWrite);
    if (es != Vstl::eOk) {
        pxutPrintf("\nZEV ERROR: %s", vstlErrorStatusText(es));
        return;
    }
    PxDbDictionary* styles =
        KedvoTools::openOrCreateSubDictionary(KedvoDbVemtaLogoStyle::kDictionaryName, named);
    named->close();
    if (styles == nullptr) {
        pxutPrintf("\nHardwire test failed!");
        return;
    }
    const PxDbObjectId aec = hardwireStyle(styles, "AEC", test.aecLabel, true);
    const PxDbObjectId gis = hardwireStyle(styles, "GIS", test.gisLabel, false);
    styles->close();
    addHardwireLogo(test.firstLocation, test.firstScale, aec);
    addHardwireLogo(test.secondLocation, 1.0, gis);
}

KedvoDbVemtaLogoStyle* openStyleForWrite(PxDbObjectId styleId) {
    KedvoDbVemtaLogoStyle* style = nullptr;
    const Vstl::ErrorStatus es = pxdbOpenObject(style, styleId, PxDb::kForWrite);
    if (es != Vstl::eOk) {
        pxutPrintf("\nZEV ERROR: %s", vstlErrorStatusText(es));
        return nullptr;
    }
    return style;
}

} // namespace

bool chooseStyle(PxDbObjectId& styleId) {
    PxDbDatabase* database = workingDatabase();
    KedvoDbVemtaLogoStyle::getStandardStyle(database);
    const PxDbObjectId dictionaryId =
        KedvoTools::getNamedDictionaryId(KedvoDbVemtaLogoStyle::kDictionaryName, database);
    SdStrObjIdList styles;
    KedvoTools::collectDictionaryEntries(dictionaryId, styles, KedvoDbVemtaLogoStyle::desc());
    if (styles.length() == 0) {
        AfxMessageBox("There are no Vemta Logo Styles to choose from.", MB_ICONWARNING);
        return false;
    }
    KedvoUiDlgGenericDefId dialog(pxedGetVstlDwgView(), styles, styleId);
    dialog.title = "Corvanta Logo Styles";
    if (dialog.DoModal() != IDOK)
        return false;
    styleId = dialog.selectedId();
    return true;
}

void logoOptions() {
    static const char* const kKeywords[] = {"Add", "Modify", "Styles"};
    static void (*const kHandlers[])() = {addLogo, modifyLogo, styleOptions};
    runKeywordMenu("Vemta Logo options %s", kKeywords, kHandlers,
                   static_cast<int>(std::size(kKeywords)));
}

void styleOptions() {
    static const char* const kKeywords[] = {"Add", "Modify"};
    static void (*const kHandlers[])() = {addStyle, modifyStyle};
    runKeywordMenu("Vemta Logo Style options %s", kKeywords, kHandlers,
                   static_cast<int>(std::size(kKeywords)));
}

void addLogo() {
    PxDbObjectId styleId;
    if (!chooseStyle(styleId))
        return;
    KedvoUiPrPoint locationPrompt("Location");
    if (locationPrompt.execute() != KedvoUiPrBase::kOk)
        return;
    KedvoUiPrDistDef scalePrompt("Scale ", KedvoUiPrDist::kNoNegNoZero, locationPrompt.value(),
                                 1.0);
    if (scalePrompt.execute() != KedvoUiPrBase::kOk)
        return;
    KedvoUiPrEntity referencePrompt(kReferencePrompt, nullptr);
    referencePrompt.setAllowNone(true);
    const KedvoUiPrBase::PromptResult picked = referencePrompt.execute();
    if (picked == KedvoUiPrBase::kCancel)
        return;

    auto* logo = new KedvoDbVemtaLogo;
    logo->setLocation(locationPrompt.value());
    if (!styleId.isNull())
        logo->setStyleId(styleId);
    logo->setScale(PxGeScale3d(scalePrompt.value()));
    if (picked == KedvoUiPrBase::kOk)
        logo->setArbitraryReferenceId(referencePrompt.objectId());
    appendLogo(logo);
}

void modifyLogo() {
    KedvoUiPrEntity logoPrompt("Select Vemta Logo to modify", nullptr);
    logoPrompt.addAllowedClass(KedvoDbVemtaLogo::desc());
    logoPrompt.setCheckLockedLayer(true);
    if (logoPrompt.execute() != KedvoUiPrBase::kOk)
        return;
    KedvoDbVemtaLogo* logo = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(logo, logoPrompt.objectId(), PxDb::kForRead);
    if (es != Vstl::eOk) {
        pxutPrintf("\nZEV ERROR: %s", vstlErrorStatusText(es));
        return;
    }
    PxDbObjectId styleId = logo->styleId();
    const PxGeScale3d current = logo->scale();
    PxDbObjectId referenceId = logo->arbitraryReferenceId();
    logo->close();

    if (!chooseStyle(styleId))
        return;
    const char* const kScalePrompts[] = {"Scale X ", "Scale Y ", "Scale Z "};
    PxGeScale3d scale = current;
    for (int axis = 0; axis < 3; ++axis) {
        KedvoUiPrDistDef prompt(kScalePrompts[axis], KedvoUiPrDist::kNoNegNoZero, current[axis]);
        if (prompt.execute() != KedvoUiPrBase::kOk)
            return;
        scale[axis] = prompt.value();
    }
    KedvoUiPrEntity referencePrompt(kReferencePrompt, "Same");
    referencePrompt.setAllowNone(true);
    const KedvoUiPrBase::PromptResult picked = referencePrompt.execute();
    if (picked == KedvoUiPrBase::kOk)
        referenceId = referencePrompt.objectId();
    else if (picked != KedvoUiPrBase::kNone)
        return;

    es = pxdbOpenObject(logo, logoPrompt.objectId(), PxDb::kForWrite);
    if (es != Vstl::eOk) {
        KedvoTools::printErrorStatus(es);
        return;
    }
    logo->setStyleId(styleId);
    logo->setScale(scale);
    if (!referenceId.isNull()) {
        if (es = logo->setArbitraryReferenceId(referenceId); es != Vstl::eOk)
            KedvoTools::printErrorStatus(es);
    }
    logo->close();
}

void addStyle() {
    KedvoUiPrString namePrompt("Logo Style Name", false);
    if (namePrompt.execute() != KedvoUiPrBase::kOk)
        return;
    KedvoUiPrString labelPrompt("Label", true);
    if (labelPrompt.execute() != KedvoUiPrBase::kOk)
        return;
    const CString name = namePrompt.value();
    if (!pxdbSNValid(name, false)) {
        pxedAlert("Invalid symbol name!");
        return;
    }
    bool solidFill = true;
    if (KedvoTools::promptYesNo("Use solid fill ", true, solidFill) != KedvoUiPrBase::kOk)
        return;
    PxDbDictionary* styles = KedvoTools::openOrCreateNamedDictionary(
        KedvoDbVemtaLogoStyle::kDictionaryName, workingDatabase());
    if (styles == nullptr)
        return;
    if (styles->has(name)) {
        AfxMessageBox("Sorry, there is already an entry with that name.", MB_ICONERROR);
        styles->close();
        return;
    }
    auto* style = new KedvoDbVemtaLogoStyle;
    Vstl::ErrorStatus es = style->setLabel(labelPrompt.value());
    style->setSolidFill(solidFill);
    PxDbObjectId id;
    if (es == Vstl::eOk)
        es = styles->setAt(name, style, id);
    if (es != Vstl::eOk) {
        KedvoTools::alertErrorStatus(es);
        delete style;
    } else {
        AfxMessageBox("Added Logo Style successfully!", MB_ICONWARNING);
        style->close();
    }
    styles->close();
}

void modifyStyle() {
    PxDbObjectId styleId;
    if (!chooseStyle(styleId))
        return;
    KedvoDbVemtaLogoStyle* style = openStyleForWrite(styleId);
    if (style == nullptr)
        return;
    KedvoUiPrStringDef labelPrompt("Label ", true, style->label());
    if (labelPrompt.execute() == KedvoUiPrBase::kOk) {
        bool solidFill = style->isSolidFill();
        if (KedvoTools::promptYesNo("Use solid fill ", solidFill, solidFill) ==
            KedvoUiPrBase::kOk) {
            if (const Vstl::ErrorStatus es = style->setLabel(labelPrompt.value()); es != Vstl::eOk)
                KedvoTools::printErrorStatus(es);
            style->setSolidFill(solidFill);
        }
    }
    style->close();
}

void hardwireTest1() {
    runHardwireTest({"AEC", "GIS", PxGePoint3d(0, 2, 0), 2.0, PxGePoint3d(0, 0, 0)});
}

void hardwireTest2() {
    runHardwireTest({"AEC 2", "GIS 2", PxGePoint3d(0, 10, 0), 2.0, PxGePoint3d(0, 8, 0)});
}

} // namespace KedvoVemtaLogoCommands
