// The object pages' context menu tools: a command run from the page, Compare, and the rows
// copied to the clipboard or saved as JSON.
#include "CListCtrl.h"
#include "PxDbMain.h"
#include "PxDbReferenceIndex.h"
#include "PxEdInput.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "inspect/KedvoJsonFile.h"
#include "inspect/KedvoUiDlgCompare.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"
#include "res/resource.h"
#include "util/KedvoJson.h"

namespace {

// The longest command name the page asks for.
constexpr size_t kCommandNameLength = 134;

struct ReferenceList {
    const char* kind;
    const PxDbObjectIdArray* ids;
};

std::string referenceJson(const char* kind, PxDbObjectId id) {
    return "{\"kind\": " + KedvoJson::quoted(kind) + ", \"object\": " + kedvoObjectJson(id) + "}";
}

std::string jsonArray(const std::vector<std::string>& items, const std::string& indent) {
    if (items.empty())
        return "[]";
    std::string json = "[";
    for (size_t i = 0; i < items.size(); ++i)
        json += (i == 0 ? "\n" : ",\n") + indent + "  " + items[i];
    return json + "\n" + indent + "]";
}

} // namespace

KedvoPageRows KedvoUiTdcDbObjectBase::rowsOfObject(PxDbObjectId id) {
    PxDbObject* object = nullptr;
    if (pxdbOpenObject(object, id, PxDb::kForRead, true) != Vstl::eOk)
        return {};
    KedvoUiTdcDbObjectBase collector;
    collector.showObjectProperties(object);
    const bool erased = object->isErased();
    object->close();
    KedvoPageRows rows = collector.pageRows();
    if (!rows.empty())
        rows.insert(rows.begin() + 1,
                    KedvoPageRow{rows.front().section, "Erased", erased ? "True" : "False"});
    return rows;
}

// The command runs with the page's dialogs stepped aside; the page then shows the object again
// if the command changed it.
void KedvoUiTdcDbObjectBase::runCommand() {
    BeginEditorCommand();
    char name[kCommandNameLength] = "";
    if (pxedGetString(0, "\nCommand to run: ", name, sizeof name) == PxEd::kNormal &&
        name[0] != '\0') {
        PxResBuf* command = pxutBuildList(PxRb::kString, name, 0);
        if (pxedCommandS(command) != PxEd::kNormal)
            pxutPrintf("\nUnknown command \"%s\".", name);
        pxutRelRb(command);
    }
    CompleteEditorCommand();
    if (m_liveRefresh != nullptr)
        m_liveRefresh->refreshIfChanged();
}

// The first Compare of an object takes its snapshot; later ones show what changed since.
void KedvoUiTdcDbObjectBase::compare() {
    if (currentObjectId.isNull())
        return;
    const bool take = m_snapshotId != currentObjectId || m_snapshotRows.empty();
    if (take) {
        m_snapshotId = currentObjectId;
        m_snapshotRows = rowsOfObject(currentObjectId);
    }
    KedvoUiDlgCompare dialog(this, currentObjectId, m_snapshotRows, take);
    dialog.DoModal();
}

std::string KedvoUiTdcDbObjectBase::pageJson() const {
    return "{\n  \"object\": " + kedvoObjectJson(currentObjectId) +
           ",\n  \"sections\": " + kedvoSectionsJson(pageRows(), "  ") + "\n}";
}

// The objects this one refers to, by kind, and the objects that refer to it.
std::string KedvoUiTdcDbObjectBase::referencesJson() {
    PxDbObjectIdArray hardPointers, softPointers, hardOwnership, softOwnership;
    collectReferences(hardPointers, softPointers, hardOwnership, softOwnership);
    const ReferenceList lists[] = {{"hard pointer", &hardPointers},
                                   {"soft pointer", &softPointers},
                                   {"hard ownership", &hardOwnership},
                                   {"soft ownership", &softOwnership}};
    std::vector<std::string> references;
    for (const ReferenceList& list : lists)
        for (const PxDbObjectId& id : *list.ids)
            references.push_back(referenceJson(list.kind, id));
    std::vector<std::string> referrers;
    PxArray<PxDbReferrer> found;
    if (pxdbGetReferrers(currentObjectId, found) == Vstl::eOk)
        for (const PxDbReferrer& referrer : found)
            referrers.push_back(referenceJson(pxdbReferenceKindName(referrer.kind), referrer.id));
    return "{\n  \"object\": " + kedvoObjectJson(currentObjectId) +
           ",\n  \"references\": " + jsonArray(references, "  ") +
           ",\n  \"referencedBy\": " + jsonArray(referrers, "  ") + "\n}";
}

void KedvoUiTdcDbObjectBase::saveReferencesJson() {
    CString path;
    if (!currentObjectId.isNull() && kedvoAskJsonFile(*this, "Save References As JSON", path))
        kedvoWriteJsonFile(path, referencesJson());
}
