// The DXF filing of the part every object shares: its handle, persistent reactors, extension
// dictionary, owner and merge style, then the classes' own fields, then the xdata of every
// application.
#include "PxDbDxfFiler.h"
#include "PxDbObject.h"
#include "PxDbObjectReactor.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "db/VstlDbObjectExtras.h"
#include "db/VstlFieldCheck.h"
#include "io/VstlDxfItemFiler.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbDxfFiler, PxRxObject)

namespace {

// dxfOutFields writes these texts and dxfInFields compares against them exactly, opening brace
// included. A 102 item with other text ends the reading with eBadDxfSequence, so both directions
// must change together.
constexpr const char* kReactorsGroup = "{PXDB_REACTORS";
constexpr const char* kDictionaryGroup = "{PXDB_XDICTIONARY";
constexpr const char* kGroupEnd = "}";

// The items of a 102 group up to its closing "}".
Vstl::ErrorStatus readGroup(PxDbDxfFiler* filer, int code, PxDbObjectIdArray& ids) {
    // Items 330, 330, 102 "}" give two ids. The end of the input inside a group is an error here,
    // unlike between the common items, because the closing item has not come yet. Ids gathered
    // before a failure stay in the array, and the callers drop them.
    for (;;) {
        PxResBuf item{};
        if (filer->readItem(&item) != Vstl::eOk)
            return Vstl::eBadDxfSequence;
        if (item.restype == 102)
            return std::string(item.resval.string ? item.resval.string : "") == kGroupEnd
                       ? Vstl::eOk
                       : Vstl::eBadDxfSequence;
        if (item.restype != code)
            return Vstl::eBadDxfSequence;
        ids.append(PxDbObjectId(
            reinterpret_cast<PxDbStub*>(static_cast<std::intptr_t>(item.resval.name[0]))));
    }
}

} // namespace

// The xdata goes last, after the fields of the most derived class, because dxfIn looks for it only
// once dxfInFields has returned. Write errors are not checked item by item; the filer's status
// reports them at the end.
Vstl::ErrorStatus PxDbObject::dxfOut(PxDbDxfFiler* filer) const {
    if (filer == nullptr)
        return Vstl::eNullObjectPointer;
    if (Vstl::ErrorStatus status = dxfOutFields(filer); status != Vstl::eOk)
        return status;
    for (const PxResBuf* node = extras().xdata; node != nullptr; node = node->next)
        filer->writeItem(*node);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbObject::dxfIn(PxDbDxfFiler* filer) {
    if (filer == nullptr)
        return Vstl::eNullObjectPointer;
    if (Vstl::ErrorStatus status = dxfInFields(filer); status != Vstl::eOk)
        return status;
    // The class is final: its type alone says what a cast would search the hierarchy for.
    auto* items = typeid(*filer) == typeid(VstlDxfItemFiler) ? static_cast<VstlDxfItemFiler*>(filer)
                                                             : nullptr;
    // Xdata is read only from the item filer itself; with another filer, or with no xdata next,
    // the object keeps the xdata it has.
    if (items == nullptr || !items->atExtendedData())
        return filer->filerStatus();
    items->setReadingExtendedData(true);
    PxResBuf* head = nullptr;
    PxResBuf* tail = nullptr;
    for (PxResBuf item{}; items->readItem(&item) == Vstl::eOk; item = PxResBuf{}) {
        PxResBuf* node = pxutNewRb(item.restype);
        const bool isText = pxutRbValueKind(item.restype) == PxRb::ValueKind::kString;
        node->resval = item.resval;
        // The assignment above copied only the item's pointer. The node needs its own text, and if
        // that copy fails the pointer is cleared so that the node does not share the item's
        // string.
        if (isText && pxutNewString(item.resval.string, node->resval.string) != Vstl::eOk)
            node->resval.string = nullptr;
        // Binary data gets its own block too. A length of zero or less still allocates one byte
        // and copies nothing.
        if (pxutRbValueKind(item.restype) == PxRb::ValueKind::kBinary) {
            node->resval.binary.bytes = static_cast<char*>(
                std::malloc(item.resval.binary.length > 0 ? item.resval.binary.length : 1));
            std::memcpy(node->resval.binary.bytes, item.resval.binary.bytes,
                        static_cast<std::size_t>(std::max<int>(item.resval.binary.length, 0)));
        }
        (tail ? tail->next : head) = node;
        tail = node;
    }
    items->setReadingExtendedData(false);
    setXdataChain(head);
    return filer->filerStatus();
}

// Rebuilds the reactor list with the transient entries first, then the persistent ones whose id is
// not null, each group in its old order. For example, persistent P1, transient T, persistent null,
// persistent P2 becomes T, P1, P2. The new array is filled separately because the old one is still
// being walked.
void PxDbObject::tidyReactors() {
    if (extras_ == nullptr)
        return;
    PxDbReactorArray reactors;
    for (const PxDbReactorEntry& entry : extras_->reactors) {
        if (!entry.isPersistent())
            reactors.append(entry);
    }
    for (const PxDbReactorEntry& entry : extras_->reactors) {
        if (entry.isPersistent() && !entry.persistentId.isNull())
            reactors.append(entry);
    }
    setReactorArray(reactors);
}

Vstl::ErrorStatus PxDbObject::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbHandle handle;
    getPxDbHandle(handle);
    char text[32];
    handle.getIntoAsciiBuffer(text, sizeof text);
    filer->writeString(5, text);
    const Extras& extras = this->extras();
    // The group is opened only when it will hold at least one id; transient reactors are pointers
    // of this session and are not written.
    if (std::any_of(extras.reactors.begin(), extras.reactors.end(),
                    [](const PxDbReactorEntry& e) { return e.isPersistent(); })) {
        filer->writeString(102, kReactorsGroup);
        for (const PxDbReactorEntry& entry : extras.reactors) {
            if (entry.isPersistent())
                filer->writeObjectId(330, entry.persistentId);
        }
        filer->writeString(102, kGroupEnd);
    }
    if (!extras.extensionDictionary.isNull()) {
        filer->writeString(102, kDictionaryGroup);
        filer->writeObjectId(360, extras.extensionDictionary);
        filer->writeString(102, kGroupEnd);
    }
    filer->writeObjectId(330, ownerId());
    // The default style is left out; on reading, a missing 280 item leaves mergeStyle_ as it was.
    if (mergeStyle_ != PxDb::kDrcIgnore)
        filer->writeInt16(280, static_cast<std::int16_t>(mergeStyle_));
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbObject::dxfInFields(PxDbDxfFiler* filer) {
    // The common items come before the first subclass marker; the handle is the reader's.
    for (;;) {
        PxResBuf item{};
        const Vstl::ErrorStatus es = filer->readItem(&item);
        // Running out of items here is a normal end: an object may have nothing beyond the common
        // part.
        if (es == Vstl::eEndOfFile)
            return Vstl::eOk;
        if (es != Vstl::eOk)
            return es;
        const std::string_view text =
            pxutRbValueKind(item.restype) == PxRb::ValueKind::kString && item.resval.string
                ? item.resval.string
                : "";
        const PxDbObjectId id(
            reinterpret_cast<PxDbStub*>(static_cast<std::intptr_t>(item.resval.name[0])));
        PxDbObjectIdArray ids;
        switch (item.restype) {
        // The marker belongs to the derived class, which checks for it next with atSubclassData,
        // so it is put back rather than consumed.
        case 100:
            filer->pushBackItem();
            return Vstl::eOk;
        case 5:
            break;
        case 102:
            if (text == kReactorsGroup) {
                if (readGroup(filer, 330, ids) != Vstl::eOk)
                    return Vstl::eBadDxfSequence;
                // The ids read replace the persistent reactors but leave transient ones attached.
                // An object with transient T and persistent A that reads B and C ends with T, B,
                // C.
                PxDbReactorArray kept;
                for (const PxDbReactorEntry& entry : extras().reactors) {
                    if (!entry.isPersistent())
                        kept.append(entry);
                }
                for (int i = 0; i < ids.length(); ++i)
                    kept.append({nullptr, ids[i]});
                setReactorArray(kept);
            } else if (text == kDictionaryGroup) {
                // An object has one extension dictionary at most, so an empty group or a second id
                // is refused.
                if (readGroup(filer, 360, ids) != Vstl::eOk || ids.length() != 1)
                    return Vstl::eBadDxfSequence;
                setExtensionDictionaryId(ids[0]);
            } else {
                return Vstl::eBadDxfSequence;
            }
            break;
        // Only the owner arrives here: the reactors' 330 items are consumed inside readGroup.
        case 330:
            owner_ = id;
            break;
        case 280:
            if (!vstlTakeEnumNumber("mergeStyle", mergeStyle_, item.resval.int16, [](int v) {
                    return v >= PxDb::kDrcNotApplicable && v <= PxDb::kDrcUnmangleName;
                }))
                return Vstl::eBadDxfSequence;
            break;
        default:
            return Vstl::eBadDxfSequence;
        }
    }
}
