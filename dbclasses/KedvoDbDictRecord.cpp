/*
 * Files a record's description to DWG and DXF and clones the record by name into another drawing.
 * Reading and writing both let the base class go first, so the fields come back in the order they
 * were written. For three clone contexts subWblockClone finds the names of the record and its
 * dictionary, opens the dictionary of that name in the destination, chooses a key by merge style
 * and stores the base class's clone under it. Other contexts go straight to the base class.
 */
#include "dbclasses/KedvoDbDictRecord.h"

#include "dbclasses/KedvoDxfSubclassItems.h"

#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbDwgFiler.h"
#include "PxDbDxfFiler.h"
#include "PxDbIdMapping.h"
#include "PxDbMain.h"
#include "PxDbXrefGraph.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "dbclasses/KedvoDbDictRecordNames.h"
#include "util/KedvoOptions.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

PXRX_DXF_DEFINE_MEMBERS(KedvoDbDictRecord, PxDbObject, 23, 0, 0, "KEDVO_DICT_RECORD", "Kedvo")

namespace {
constexpr const char* kSubclass = "KedvoDbDictRecord";
constexpr int kDescriptionCode = 3;
constexpr const char* kAnonymousName = "*";

// Where a cloned record goes: the destination dictionary, and whether this clone opened it.
struct TargetDictionary {
    PxDbDictionary* dictionary = nullptr;
    // Stays false when the caller passed the dictionary in as owner; that one is the caller's to
    // close.
    bool openedHere = false;
    void closeIfOpenedHere() const {
        if (openedHere)
            dictionary->close();
    }
};

// The name of the record's dictionary below the named object dictionary, and the record's
// own entry name.
Vstl::ErrorStatus findNames(const KedvoDbDictRecord* record, CString& dictionaryName,
                            CString& entryName) {
    PxDbDictionary* named = nullptr;
    Vstl::ErrorStatus es =
        pxdbOpenObject(named, record->database()->namedObjectsDictionaryId(), PxDb::kForRead);
    if (es != Vstl::eOk)
        return es;
    // Looks for the owner among the direct entries of the named object dictionary. A record whose
    // dictionary sits deeper gets an error here, and subWblockClone then falls back to the base
    // class.
    es = named->nameAt(record->ownerId(), dictionaryName);
    named->close();
    if (es != Vstl::eOk)
        return es;
    return record->getName(entryName);
}

Vstl::ErrorStatus openTarget(PxRxObject* owner, const CString& dictionaryName,
                             TargetDictionary& target) {
    if (auto* database = PxDbDatabase::cast(owner)) {
        target.dictionary = KedvoTools::openOrCreateNamedDictionary(dictionaryName, database);
        // Set even when opening failed, but the error returned next makes the caller leave before
        // it would close a null dictionary.
        target.openedHere = true;
        return target.dictionary != nullptr ? Vstl::eOk : Vstl::eInvalidInput;
    }
    target.dictionary = PxDbDictionary::cast(owner);
    return target.dictionary != nullptr ? Vstl::eOk : Vstl::eInvalidOwnerObject;
}

// The name of the source database's node in the current drawing's reference graph; false when
// the source is no drawing that drawing references.
bool xrefNodeName(const PxDbDatabase* source, CString& name) {
    PxDbXrefGraph graph;
    if (pxedGetCurDwgXrefGraph(graph) != Vstl::eOk)
        return false;
    const PxDbXrefGraphNode* node = graph.xrefNode(source);
    // The host node is the current drawing itself, which is no reference and so lends no name for
    // mangling.
    if (node == nullptr || node == graph.hostDwg())
        return false;
    name = node->name();
    return true;
}

CString xrefMangledName(const CString& name, const PxDbDatabase* source,
                        const KedvoDictRecordNames::Holds& holds) {
    CString nodeName;
    CString result;
    if (!xrefNodeName(source, nodeName) ||
        !KedvoDictRecordNames::xrefMangled(nodeName, name, true, holds, result))
        return kAnonymousName;
    // When no node or no mangled name is found, the record gets the same key as an anonymous one
    // instead of failing the clone.
    return result;
}
} // namespace

void kedvoPrintDwgFilerMessage(const PxDbObject* object, const PxDbDwgFiler* filer, bool writing) {
    if (!kedvoOptions().showDwgFilerMessages)
        return;
    CString objectStr;
    CString filerStr;
    pxutPrintf(writing ? "\n%s <DwgOut : %s>" : "\n%s <DwgIn  : %s>",
               KedvoText::objectText(object, objectStr),
               KedvoText::filerTypeText(filer->filerType(), filerStr));
}

const char* KedvoDbDictRecord::description() const {
    assertReadEnabled();
    return m_description;
}

Vstl::ErrorStatus KedvoDbDictRecord::setDescription(const char* text) {
    // An unchanged text returns before write access is asserted, so setting it again does not
    // count as a modification.
    if (m_description == CString(text))
        return Vstl::eOk;
    if (const Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    m_description = text;
    return Vstl::eOk;
}

Vstl::ErrorStatus KedvoDbDictRecord::getName(CString& name) const {
    PxDbDictionary* owner = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(owner, ownerId(), PxDb::kForRead);
    if (es != Vstl::eOk)
        return es;
    char* key = nullptr;
    // The key comes back in a buffer that this method must free. The text is taken over first, and
    // on failure name keeps its old value.
    es = owner->nameAt(objectId(), key);
    if (es == Vstl::eOk)
        name = key;
    pxutDelBuffer(key);
    owner->close();
    return es;
}

Vstl::ErrorStatus KedvoDbDictRecord::dwgOutFields(PxDbDwgFiler* filer) const {
    assertReadEnabled();
    kedvoPrintDwgFilerMessage(this, filer, true);
    if (const Vstl::ErrorStatus es = PxDbObject::dwgOutFields(filer); es != Vstl::eOk)
        return es;
    filer->writeString(m_description);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoDbDictRecord::dwgInFields(PxDbDwgFiler* filer) {
    assertWriteEnabled();
    kedvoPrintDwgFilerMessage(this, filer, false);
    if (const Vstl::ErrorStatus es = PxDbObject::dwgInFields(filer); es != Vstl::eOk)
        return es;
    filer->readString(m_description);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoDbDictRecord::dxfOutFields(PxDbDxfFiler* filer) const {
    if (const Vstl::ErrorStatus es = PxDbObject::dxfOutFields(filer); es != Vstl::eOk)
        return es;
    filer->writeSubclassMarker(kSubclass);
    filer->writeString(kDescriptionCode, m_description);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoDbDictRecord::dxfInFields(PxDbDxfFiler* filer) {
    if (const Vstl::ErrorStatus es = PxDbObject::dxfInFields(filer); es != Vstl::eOk)
        return es;
    const auto take = [&](const PxResBuf& item, Vstl::ErrorStatus&) {
        // Only group code 3 is claimed; false tells the reader that the item was not taken.
        if (item.restype != kDescriptionCode)
            return false;
        setDescription(item.resval.string);
        return true;
    };
    return kedvoReadSubclassItems(filer, kSubclass, take);
}

Vstl::ErrorStatus KedvoDbDictRecord::subWblockClone(PxRxObject* owner, PxDbObject*& clone,
                                                    PxDbIdMapping& idMap, bool isPrimary) const {
    const PxDb::DeepCloneType context = idMap.deepCloneContext();
    if (context != PxDb::kDcXrefBind && context != PxDb::kDcXrefInsert &&
        context != PxDb::kDcWblkObjects)
        return PxDbObject::subWblockClone(owner, clone, idMap, isPrimary);

    // Cleared first, so the early returns below that make no clone leave the caller with null.
    clone = nullptr;
    PxDbIdPair self(objectId(), PxDbObjectId::kNull, false);
    // A record already mapped to a destination object is not cloned twice: the result is eOk with
    // a null clone.
    if (idMap.compute(self) && !self.value().isNull())
        return Vstl::eOk;

    CString dictionaryName;
    CString name;
    if (findNames(this, dictionaryName, name) != Vstl::eOk)
        return PxDbObject::subWblockClone(owner, clone, idMap, isPrimary);
    const bool anonymous = name.GetLength() > 0 && name[0] == '*';

    TargetDictionary target;
    if (const Vstl::ErrorStatus es = openTarget(owner, dictionaryName, target); es != Vstl::eOk)
        return es;
    PxDbDictionary* dictionary = target.dictionary;
    // Captures the dictionary pointer, so it may be called only while the target is open.
    const KedvoDictRecordNames::Holds holds = [dictionary](const char* key) {
        return dictionary->has(key);
    };

    CString chosen = name;
    PxDb::DuplicateRecordCloning mergeStyle = idMap.duplicateRecordCloning();
    // Anonymous names are settled first, whatever the merge style, as they have no name to clash.
    // Unmangling turns into ignore under the shorter name: if that name is RED and the destination
    // has RED, the existing entry is used, otherwise the clone is stored as RED.
    if (anonymous) {
        chosen = kAnonymousName;
        mergeStyle = PxDb::kDrcNotApplicable;
    } else if (mergeStyle == PxDb::kDrcUnmangleName) {
        chosen = KedvoDictRecordNames::unmangled(name);
        mergeStyle = PxDb::kDrcIgnore;
    }
    switch (mergeStyle) {
    case PxDb::kDrcIgnore:
        if (dictionary->has(chosen)) {
            PxDbObjectId existing;
            dictionary->getAt(chosen, existing);
            // This return skips the close at the end, so the dictionary is closed here. No clone
            // is made; the mapping leads references to the existing entry.
            target.closeIfOpenedHere();
            return idMap.assign(PxDbIdPair(objectId(), existing, false, false, true));
        }
        break;
    case PxDb::kDrcMangleName:
        chosen = KedvoDictRecordNames::mangled(name, holds);
        break;
    case PxDb::kDrcXrefMangleName:
        chosen = xrefMangledName(name, database(), holds);
        break;
    // These keep the chosen key. For replace, setAt below may meet an entry that already has it.
    case PxDb::kDrcNotApplicable:
    case PxDb::kDrcReplace:
    case PxDb::kDrcUnmangleName:
        break;
    }

    // The opened dictionary is passed as owner, since the owner given may be a database. The base
    // class may succeed with a null clone, and then there is nothing to store.
    Vstl::ErrorStatus es = PxDbObject::subWblockClone(dictionary, clone, idMap, isPrimary);
    if (es == Vstl::eOk && clone != nullptr) {
        PxDbObjectId stored;
        es = dictionary->setAt(chosen, clone, stored);
        if (es != Vstl::eOk) {
            // The clone is in the destination already: it goes as an erased object.
            clone->erase();
            clone->close();
            clone = nullptr;
        }
    }
    target.closeIfOpenedHere();
    return es;
}
