/*
 * Turns the items of an object whose class is unknown into a flat byte string plus a list of
 * references, and back again. fromItems and toItems are the two directions, and writeValue and
 * readValue must agree on the layout value by value. read cuts the incoming items into base part,
 * own part and xdata, packs the own part and feeds the rebuilt list to a new proxy. write and
 * resurrect go the other way: both unpack the kept items and put the proxy's present base part and
 * xdata around them, one for a filer, the other for dxfIn of a new object.
 */
#include "io/VstlDxfProxyData.h"

#include "PxResBuf.h"
#include "PxRxClass.h"
#include "db/VstlDbMemoryFiler.h"

#include <algorithm>
#include <cstring>

namespace {

// The data of a DXF proxy start with this; then per item its group code and its value (an id
// has no value: it is the next reference).
constexpr char kMagic[8] = {'V', 'S', 'T', 'L', 'D', 'X', 'F', '\x1a'};
// The longest text or binary chunk readText accepts, 16777216 bytes. It is tested before the
// buffer is sized, so that a damaged length cannot ask for up to 4 GiB.
constexpr std::uint32_t kMaxText = 1u << 24;

// The kind of reference an id group code files: DXF's ranges of soft and hard pointers and
// ownerships; other id codes point softly.
PxDb::ObjectIdKind kindOfCode(int code) {
    // For example 342 gives a hard pointer and 360 a hard ownership, while 330 falls through the
    // three ranges and becomes a soft pointer.
    if (code >= 340 && code <= 349)
        return PxDb::ObjectIdKind::kHardPointer;
    if (code >= 350 && code <= 359)
        return PxDb::ObjectIdKind::kSoftOwnership;
    if (code >= 360 && code <= 369)
        return PxDb::ObjectIdKind::kHardOwnership;
    return PxDb::ObjectIdKind::kSoftPointer;
}

// Writes the value alone; fromItems has put the group code before it. Any change to a case here
// needs the same change in readValue, since the bytes carry no type of their own beyond the group
// code.
void writeValue(VstlDbMemoryFiler& out, const VstlDxfItem& item, PxDbProxyData& data) {
    switch (pxutRbValueKind(item.code)) {
    case PxRb::ValueKind::kReal:
        out.writeDouble(item.values[0]);
        break;
    case PxRb::ValueKind::kPoint:
        for (double value : item.values)
            out.writeDouble(value);
        break;
    case PxRb::ValueKind::kInt16:
    case PxRb::ValueKind::kInt32:
        out.writeInt32(item.number);
        break;
    case PxRb::ValueKind::kString:
        out.writeString(item.text.c_str());
        break;
    case PxRb::ValueKind::kBinary:
        // readText reads binary chunks as well as texts, so the count comes first, as 32 bits.
        out.writeUInt32(static_cast<std::uint32_t>(item.binary.size()));
        out.writeBytes(item.binary.data(), static_cast<std::uint32_t>(item.binary.size()));
        break;
    case PxRb::ValueKind::kName:
        // An id leaves nothing in the bytes. It is found again by its position alone, so ids must
        // be appended in item order, and each one together with its kind to keep the two lists
        // parallel.
        data.references.append(PxDbObjectId(item.stub));
        data.referenceKinds.append(static_cast<int>(kindOfCode(item.code)));
        break;
    case PxRb::ValueKind::kNone:
        break;
    }
}

bool readText(VstlDbMemoryFiler& in, std::string& text) {
    std::uint32_t length = 0;
    if (in.readUInt32(&length) != Vstl::eOk || length > kMaxText)
        return false;
    text.assign(length, '\0');
    return in.readBytes(text.data(), length) == Vstl::eOk;
}

// The counterpart of writeValue for an item whose code is already read. reference is the caller's
// cursor into the reference list; it lasts over the whole run of items and moves on by one for
// each id.
bool readValue(VstlDbMemoryFiler& in, const PxDbProxyData& data, int& reference,
               VstlDxfItem& item) {
    switch (pxutRbValueKind(item.code)) {
    case PxRb::ValueKind::kReal:
        return in.readDouble(&item.values[0]) == Vstl::eOk;
    case PxRb::ValueKind::kPoint:
        for (double& value : item.values)
            in.readDouble(&value);
        // The three reads are not tested one by one; the filer's status after the last one decides
        // for the whole point.
        return in.filerStatus() == Vstl::eOk;
    case PxRb::ValueKind::kInt16:
    case PxRb::ValueKind::kInt32:
        return in.readInt32(&item.number) == Vstl::eOk;
    case PxRb::ValueKind::kString:
        return readText(in, item.text);
    case PxRb::ValueKind::kBinary: {
        std::string bytes;
        if (!readText(in, bytes))
            return false;
        item.binary.assign(bytes.begin(), bytes.end());
        return true;
    }
    case PxRb::ValueKind::kName:
        // More id codes than references means that the bytes and the list do not belong together.
        if (reference >= data.references.length())
            return false;
        item.stub = data.references[reference++].stub();
        return true;
    // A code without a kind of value says nothing about how many bytes follow, so reading cannot
    // go on behind it.
    case PxRb::ValueKind::kNone:
        return false;
    }
    return false;
}

// Where the original class's own items begin: at the first subclass marker after the host
// base class's (an entity's base has the marker "PxDbEntity"), or at the xdata.
std::size_t ownItemsStart(const std::vector<VstlDxfItem>& items, bool entity,
                          std::size_t xdataStart) {
    // For an entity with the codes 5, 330, 100 (PxDbEntity), 8, 100 (another marker), the result
    // is 4. For an object that is not an entity, the first marker counts, whatever its text.
    // Without a fitting marker the own part is empty.
    for (std::size_t i = 0; i < xdataStart; ++i) {
        if (items[i].code == 100 && !(entity && items[i].text == "PxDbEntity"))
            return i;
    }
    return xdataStart;
}

std::unique_ptr<PxDbObject> newProxy(bool entity) {
    if (entity)
        return std::make_unique<PxDbProxyEntity>();
    return std::make_unique<PxDbProxyObject>();
}

// Expects a proxy made by newProxy: what is not a PxDbProxyEntity must be a PxDbProxyObject,
// because the second cast is used without a test.
Vstl::ErrorStatus setData(PxDbObject& proxy, const PxDbProxyData& data) {
    if (auto* entity = PxDbProxyEntity::cast(&proxy))
        return entity->setProxyData(data);
    return PxDbProxyObject::cast(&proxy)->setProxyData(data);
}

// The proxy's own DXF items for these data: its subclass marker and the fields after it.
std::vector<VstlDxfItem> proxyItems(const PxDbProxyData& data, bool entity,
                                    PxDbDatabase* database) {
    // A proxy made just for this call writes the fields, so their layout is whatever dxfOutFields
    // produces and is not repeated here.
    std::unique_ptr<PxDbObject> proxy = newProxy(entity);
    setData(*proxy, data);
    VstlDxfItemFiler filer(database);
    proxy->dxfOutFields(&filer);
    const std::vector<VstlDxfItem>& items = filer.items();
    const std::string marker = proxy->isA()->name();
    // What comes before the marker is the empty proxy's own base part. It is dropped because read
    // supplies the base items from the file instead.
    auto start = std::find_if(items.begin(), items.end(), [&](const VstlDxfItem& item) {
        return item.code == 100 && item.text == marker;
    });
    return {start, items.end()};
}

// The host base class's part of the proxy, and its xdata, around the given items.
std::vector<VstlDxfItem> withBaseAndXData(const PxDbObject& proxy, bool entity,
                                          const std::vector<VstlDxfItem>& own) {
    VstlDxfItemFiler filer(proxy.database());
    // The qualified calls bypass virtual dispatch. A virtual call would run the proxy's own
    // dxfOutFields, and not just the base class's part.
    if (entity)
        static_cast<const PxDbEntity&>(proxy).PxDbEntity::dxfOutFields(&filer);
    else
        proxy.PxDbObject::dxfOutFields(&filer);
    for (const VstlDxfItem& item : own)
        filer.appendItem(item);
    PxResBuf* xdata = proxy.xData();
    for (const PxResBuf* node = xdata; node != nullptr; node = node->next)
        filer.writeItem(*node);
    // The chain from xData belongs to this function, so it is released once its nodes are written.
    pxutRelRb(xdata);
    return filer.items();
}

} // namespace

bool VstlDxfProxyData::holdsDxfItems(const PxDbProxyData& data) {
    // The size is tested first, so that memcmp does not read past the end of shorter data.
    return data.data.size() >= sizeof kMagic &&
           std::memcmp(data.data.data(), kMagic, sizeof kMagic) == 0;
}

// An item with code 330, for example, adds its code to the bytes, its id to the references and a
// soft pointer to the kinds.
void VstlDxfProxyData::fromItems(const std::vector<VstlDxfItem>& items, PxDbProxyData& data) {
    VstlDbMemoryFiler out(PxDb::kCopyFiler);
    out.writeBytes(kMagic, sizeof kMagic);
    // The lists start empty, so that the first id among the items gets index 0, where toItems
    // begins.
    data.references.removeAll();
    data.referenceKinds.removeAll();
    for (const VstlDxfItem& item : items) {
        out.writeInt16(item.code);
        writeValue(out, item, data);
    }
    data.data = out.takeBytes();
}

// When this returns false, items may still hold those read before the damage was met.
bool VstlDxfProxyData::toItems(const PxDbProxyData& data, std::vector<VstlDxfItem>& items) {
    items.clear();
    if (!holdsDxfItems(data))
        return false;
    VstlDbMemoryFiler in(PxDb::kCopyFiler, data.data);
    in.seek(sizeof kMagic, PxDb::kSeekFromStart);
    int reference = 0;
    while (in.tell() < static_cast<std::int64_t>(data.data.size())) {
        VstlDxfItem item;
        if (in.readInt16(&item.code) != Vstl::eOk || !readValue(in, data, reference, item))
            return false;
        items.push_back(std::move(item));
    }
    // References left over are damage too: each must have been claimed by one id code.
    return reference == data.references.length();
}

Vstl::ErrorStatus VstlDxfProxyData::read(const Original& original, std::vector<VstlDxfItem> items,
                                         PxDbDatabase* database,
                                         std::unique_ptr<PxDbObject>& proxy) {
    // Group code 1001 opens the xdata. Without one, xdata is the end of the items and the last
    // part is empty.
    const auto xdata = std::find_if(items.begin(), items.end(),
                                    [](const VstlDxfItem& item) { return item.code == 1001; });
    const std::size_t xdataStart = static_cast<std::size_t>(xdata - items.begin());
    const std::size_t ownStart = ownItemsStart(items, original.entity, xdataStart);
    PxDbProxyData data;
    data.originalClassName = original.className.c_str();
    data.originalDxfName = original.dxfName.c_str();
    data.applicationDescription = original.appName.c_str();
    data.proxyFlags = original.proxyFlags;
    // items is not changed from here on, so xdata stays valid for the insertion below.
    fromItems({items.begin() + static_cast<std::ptrdiff_t>(ownStart), xdata}, data);
    // The proxy reads its base part, its own fields made from the data, and the xdata.
    std::vector<VstlDxfItem> assembled(items.begin(),
                                       items.begin() + static_cast<std::ptrdiff_t>(ownStart));
    for (VstlDxfItem& item : proxyItems(data, original.entity, database))
        assembled.push_back(std::move(item));
    assembled.insert(assembled.end(), xdata, items.end());
    proxy = newProxy(original.entity);
    VstlDxfItemFiler filer(database, std::move(assembled));
    // Reading must also use up the items. If some are left over, the proxy is given up and the
    // caller gets a null pointer with the error.
    if (proxy->dxfIn(&filer) != Vstl::eOk || !filer.atEOF()) {
        proxy.reset();
        return Vstl::eBadDxfFile;
    }
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDxfProxyData::write(const PxDbObject& proxy, const PxDbProxyData& data,
                                          VstlDxfItemFiler& filer) {
    std::vector<VstlDxfItem> own;
    // The data are unpacked before the first append, so damaged data leave the filer untouched.
    if (!toItems(data, own))
        return Vstl::eInvalidInput;
    for (const VstlDxfItem& item :
         withBaseAndXData(proxy, PxDbEntity::cast(&proxy) != nullptr, own))
        filer.appendItem(item);
    return filer.filerStatus();
}

// Takes over object and hands it back when it has read every item; on failure it is destroyed
// here. The proxy is only read, so the caller can keep it.
std::unique_ptr<PxDbObject> VstlDxfProxyData::resurrect(const PxDbObject& proxy,
                                                        const PxDbProxyData& data,
                                                        std::unique_ptr<PxDbObject> object,
                                                        bool entity) {
    std::vector<VstlDxfItem> own;
    if (!toItems(data, own))
        return nullptr;
    VstlDxfItemFiler filer(proxy.database(), withBaseAndXData(proxy, entity, own));
    if (object->dxfIn(&filer) != Vstl::eOk || !filer.atEOF())
        return nullptr;
    return object;
}
