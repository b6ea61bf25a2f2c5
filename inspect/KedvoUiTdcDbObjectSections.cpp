// The class chain of KedvoUiTdcDbObjectBase and the sections of the object classes.
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include "PxDbDictionary.h"
#include "PxDbEntity.h"
#include "PxDbFilter.h"
#include "PxDbGroup.h"
#include "PxDbIndex.h"
#include "PxDbLayout.h"
#include "PxDbLongTransaction.h"
#include "PxDbMain.h"
#include "PxDbMlineStyle.h"
#include "PxDbPlaceHolder.h"
#include "PxDbPlotSettings.h"
#include "PxDbProxyObject.h"
#include "PxDbSymbolTable.h"
#include "PxDbSymbolTableRecord.h"
#include "PxDbXrecord.h"
#include "PxResBuf.h"
#include "PxStatus.h"
#include "inspect/KedvoClassCast.h"
#include "util/KedvoText.h"

namespace {

// Each entry pairs one bit with its label, and the bits combine: a proxy that allows erasing and
// cloning has 0x1 + 0x80 = 0x81, which the Proxy Flags row shows in decimal as 129.
constexpr KedvoUiTdcRxObjectBase::FlagRow kProxyFlagRows[] = {{0x1, "Erase Allowed"},
                                                              {0x80, "Cloning Allowed"},
                                                              {0x100, "Merge Replace"},
                                                              {0x200, "Merge Mangle Name"}};

// Adds the section of T when the object is a kind of T.
template <typename T> bool addSectionIfKind(KedvoUiTdcDbObjectBase& page, PxDbObject* object) {
    T* kind = kedvoKindOf<T>(object);
    if (kind == nullptr)
        return false;
    // The overload is chosen at compile time from the type of kind, which is why the cast comes
    // first; passing the PxDbObject pointer itself would match none of the sections.
    page.addClassSection(kind);
    return true;
}

// The classes right below PxDbObject, tried in this order; the first the object is a kind of
// adds its section, which goes on down the chain.
template <typename... Classes> struct ClassChain {
    static void addSection(KedvoUiTdcDbObjectBase& page, PxDbObject* object) {
        // The fold over || runs left to right and stops at the first true. For a PxDbLayout the
        // first eight classes fail, PxDbPlotSettings, the ninth, adds its section, and the last
        // four are not tried. An object of none of these kinds gets no further section. The cast
        // only discards the unused result.
        static_cast<void>((addSectionIfKind<Classes>(page, object) || ...));
    }
};

using ObjectChain =
    ClassChain<PxDbDictionary, PxDbEntity, PxDbFilter, PxDbGroup, PxDbIndex, PxDbLongTransaction,
               PxDbMlineStyle, PxDbPlaceHolder, PxDbPlotSettings, PxDbProxyObject, PxDbSymbolTable,
               PxDbSymbolTableRecord, PxDbXrecord>;

} // namespace

// Starts the walk down the class chain. From here each section that has derived classes with
// sections of their own tests for them itself, so a new class is hooked in at the section of its
// parent.
void KedvoUiTdcDbObjectBase::addObjectChain(PxDbObject* object) {
    ObjectChain::addSection(*this, object);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbDictionary* dictionary) {
    addSectionHeader("PxDbDictionary");
    addBoolRow("Treat Elements As Hard", dictionary->isTreatElementsAsHard());
    // The test for the derived class comes after this class's rows, so sections run from the
    // general class to the special one.
    if (auto* withDefault = kedvoKindOf<PxDbDictionaryWithDefault>(dictionary))
        addClassSection(withDefault);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbDictionaryWithDefault* dictionary) {
    addSectionHeader("PxDbDictionaryWithDefault");
    addObjectIdRow("Default Object", dictionary->defaultId());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbFilter* filter) {
    addSectionHeader("PxDbFilter");
    // The two kinds are siblings, so at most one further section follows; a filter of another kind
    // ends with the PxDbFilter header.
    if (auto* layerFilter = kedvoKindOf<PxDbLayerFilter>(filter))
        addClassSection(layerFilter);
    else if (auto* spatialFilter = kedvoKindOf<PxDbSpatialFilter>(filter))
        addClassSection(spatialFilter);
}

// The parameter has no name because only its type is used, to select this overload; the class
// contributes a header and no rows.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbLayerFilter*) {
    addSectionHeader("PxDbLayerFilter");
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbSpatialFilter*) {
    addSectionHeader("PxDbSpatialFilter");
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbGroup*) {
    addSectionHeader("PxDbGroup");
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbIndex*) {
    addSectionHeader("PxDbIndex");
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbLongTransaction* transaction) {
    CString text;
    addSectionHeader("PxDbLongTransaction");
    // The call hands over a buffer that has to be released here. It is put in the row before
    // pxutDelBuffer frees it; if the call fails, the row shows the status text and name is not
    // read.
    char* name = nullptr;
    Vstl::ErrorStatus es = transaction->getLongTransactionName(name);
    addFieldValue("Name", es == Vstl::eOk ? name : vstlErrorStatusText(es));
    pxutDelBuffer(name);
    addFieldValue("Type", KedvoText::longTransactionTypeText(transaction->type(), text));
    // Both blocks are symbol table records, so they are shown by name and not by class and handle
    // as addObjectIdRow would do.
    addSymbolNameRow("Origin Block", transaction->originBlock());
    addSymbolNameRow("Destination Block", transaction->destinationBlock());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbMlineStyle*) {
    addSectionHeader("PxDbMlineStyle");
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbPlaceHolder*) {
    addSectionHeader("PxDbPlaceHolder");
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbPlotSettings* settings) {
    addSectionHeader("PxDbPlotSettings");
    // A layout is a kind of plot settings, so it is reached through this section and needs no
    // place in ObjectChain.
    if (auto* layout = kedvoKindOf<PxDbLayout>(settings))
        addClassSection(layout);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbLayout*) {
    addSectionHeader("PxDbLayout");
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbProxyObject* proxy) {
    addSectionHeader("PxDbProxyObject");
    addFieldValue("Original Class Name", proxy->originalClassName());
    addFieldValue("Original DXF Name", proxy->originalDxfName());
    addFieldValue("Application Description", proxy->applicationDescription());
    // Read once, so that the number and the flag rows below it describe the same value.
    const int flags = proxy->proxyFlags();
    addIntRow("Proxy Flags", flags);
    addSetFlagRows(kProxyFlagRows, flags);
    PxDbObjectIdArray ids;
    PxIntArray kinds;
    // The call fills both arrays, but only the ids are shown. If it fails, the proxy's own rows
    // stand without a References section.
    if (proxy->getReferences(ids, kinds) == Vstl::eOk)
        addProxyReferencesSection(ids);
}

void KedvoUiTdcDbObjectBase::addProxyReferencesSection(const PxDbObjectIdArray& ids) {
    // Leaving before the header keeps an empty section from appearing.
    if (ids.length() == 0)
        return;
    addSectionHeader("References");
    for (const PxDbObjectId& id : ids) {
        // A null id is shown as such and not opened, since addObjectIdRow would replace it with
        // the status of a failed open. It still gets its row, so the rows match the ids in number
        // and order.
        if (id.isNull())
            addFieldValue(nullptr, "PxDbObjectId::kNull");
        else
            addObjectIdRow(nullptr, id);
    }
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbSymbolTable*) {
    addSectionHeader("PxDbSymbolTable");
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbSymbolTableRecord* record) {
    addSectionHeader("PxDbSymbolTableRecord");
    addBoolRow("Is Dependent", record->isDependent());
    addBoolRow("Is Resolved", record->isResolved());
    // The rows shared by symbol table records come first; the chain then goes on to the section of
    // the record's own class.
    addRecordChain(record);
}

// The section names the class only; the data the record holds is not listed.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbXrecord*) {
    addSectionHeader("PxDbXrecord");
}
