/*
 * Searches objects for a text in their class names, their own name and their property rows. find
 * runs through a scope and asks matches about each new id; matches tries class, name and values in
 * that order and stops at the first hit, so the property rows are built only when the cheaper
 * tests found nothing. kedvoDatabaseObjectIds can supply a whole database as the scope.
 */
#include "inspect/KedvoObjectFind.h"

#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxDbSymbolTableRecord.h"
#include "PxRxClass.h"
#include "inspect/KedvoClassCast.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace {

// Letters compare without case in ASCII, as the host's names do.
char lowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowerCase(const char* text) {
    std::string result(text != nullptr ? text : "");
    std::transform(result.begin(), result.end(), result.begin(), lowerLetter);
    return result;
}

// The name an object goes by: its own as a symbol table record, else its key in the
// dictionary that holds it; empty for any other object.
CString objectName(PxDbObjectId id) {
    CString name;
    const PxRxClass* objectClass = id.objectClass();
    // The class is read from the id, so the kind of object is known before anything is opened.
    if (objectClass != nullptr && objectClass->isDerivedFrom(PxDbSymbolTableRecord::desc())) {
        PxDbSymbolTableRecord* record = nullptr;
        if (pxdbOpenObject(record, id, PxDb::kForRead) == Vstl::eOk) {
            record->getName(name);
            record->close();
        }
        return name;
    }
    PxDbObject* object = nullptr;
    if (pxdbOpenObject(object, id, PxDb::kForRead) != Vstl::eOk)
        return name;
    const PxDbObjectId ownerId = object->ownerId();
    // Closed before the owner is opened, so the two are not held open together.
    object->close();
    const PxRxClass* ownerClass = ownerId.objectClass();
    if (ownerClass == nullptr || !ownerClass->isDerivedFrom(PxDbDictionary::desc()))
        return name;
    PxDbDictionary* dictionary = nullptr;
    if (pxdbOpenObject(dictionary, ownerId, PxDb::kForRead) == Vstl::eOk) {
        dictionary->nameAt(id, name);
        dictionary->close();
    }
    return name;
}

} // namespace

// matchCase settles the form of the needle here, and contains must branch on the same option: a
// lowered needle would miss capitals in an exact search.
KedvoObjectFinder::KedvoObjectFinder(const KedvoFindOptions& options)
    : m_options(options),
      m_needle(options.matchCase ? std::string(options.text.GetString()) : lowerCase(options.text)),
      m_rows(std::make_unique<KedvoUiTdcDbObjectBase>()) {}

KedvoObjectFinder::~KedvoObjectFinder() = default;

bool KedvoObjectFinder::contains(const char* text) const {
    if (text == nullptr)
        return false;
    const std::string_view haystack(text);
    if (m_options.matchCase)
        return haystack.find(m_needle) != std::string_view::npos;
    // The needle is in lower case already; the text is compared without a lowered copy.
    const auto sameLetter = [](char fromText, char fromNeedle) {
        return lowerLetter(fromText) == fromNeedle;
    };
    return std::search(haystack.begin(), haystack.end(), m_needle.begin(), m_needle.end(),
                       sameLetter) != haystack.end();
}

bool KedvoObjectFinder::classMatches(PxDbObjectId id, CString& note) const {
    // Walks from the object's own class up to the root. The note names the class that matched,
    // which may be a base class, so searching for a base class finds objects of the classes
    // derived from it.
    for (const PxRxClass* cls = id.objectClass(); cls != nullptr; cls = cls->myParent()) {
        if (contains(cls->name())) {
            note.Format("class %s", cls->name());
            return true;
        }
    }
    return false;
}

bool KedvoObjectFinder::nameMatches(PxDbObjectId id, CString& note) const {
    const CString name = objectName(id);
    if (name.IsEmpty() || !contains(name))
        return false;
    note.Format("name \"%s\"", name.GetString());
    return true;
}

bool KedvoObjectFinder::valueMatches(PxDbObjectId id, CString& note) {
    PxDbObject* object = nullptr;
    if (pxdbOpenObject(object, id, PxDb::kForRead) != Vstl::eOk)
        return false;
    KedvoUiTdcDbObjectBase& rows = *m_rows;
    // The row holder is shared by all objects searched, so the rows of the previous one must go
    // first or they could match for this one.
    rows.clearFieldValues();
    rows.showObjectProperties(object);
    object->close();
    // The lists run in parallel, the nth field with the nth value. GetNext also advances its
    // position, so both must be called on every turn to keep the pairs together; the walk ends
    // with the shorter list.
    POSITION field = rows.fields().GetHeadPosition();
    POSITION value = rows.values().GetHeadPosition();
    while (field != nullptr && value != nullptr) {
        const CString& fieldText = rows.fields().GetNext(field);
        const CString& valueText = rows.values().GetNext(value);
        if (contains(valueText)) {
            note.Format("%s: %s", fieldText.GetString(), valueText.GetString());
            return true;
        }
    }
    return false;
}

bool KedvoObjectFinder::matches(PxDbObjectId id, CString& note) {
    // An empty needle would be found in any text, so it is made to match nothing.
    if (m_needle.empty() || id.isNull() || id.isErased())
        return false;
    // Evaluation stops at the first test that succeeds, so note comes from that test alone.
    return (m_options.classNames && classMatches(id, note)) ||
           (m_options.names && nameMatches(id, note)) ||
           (m_options.values && valueMatches(id, note));
}

void KedvoObjectFinder::find(const PxDbObjectIdArray& scope, PxDbObjectIdArray& found,
                             CStringArray& notes) {
    std::unordered_set<PxDbObjectId> seen;
    for (const PxDbObjectId& id : scope) {
        CString note;
        // insert reports false for an id already seen: a scope of A, B, A tests A and B once each.
        // found and notes grow together and are not cleared here, so a note shares its object's
        // index only if both lists start at equal length.
        if (seen.insert(id).second && matches(id, note)) {
            found.append(id);
            notes.Add(note);
        }
    }
}

void kedvoDatabaseObjectIds(PxDbDatabase* database, PxDbObjectIdArray& ids) {
    if (database == nullptr)
        return;
    // The seed is the exclusive end of the search, and 0, the null handle, is left out: a seed of
    // 32 tries the values 1 to 31. The time taken grows with the seed, not with the number of
    // objects.
    const std::uint64_t end = database->handseed().value();
    for (std::uint64_t value = 1; value < end; ++value) {
        PxDbObjectId id;
        if (database->getPxDbObjectId(id, false, PxDbHandle(value)) == Vstl::eOk &&
            id.isResident() && !id.isErased())
            ids.append(id);
    }
}
