/*
 * Stores an application's values in a chain of result buffers and splits an object's xdata into
 * one such store per application. Lookups go through findTag, which tells tags from values by
 * position and nesting, and valueEnd, which finds where a value stops; the setters, getList and
 * remove build on these two. The stores own their nodes: chains handed in are adopted, lists are
 * copied in and out, and nodes taken out are released. A value of unexpected shape is reported by
 * printMalformed and left as it is.
 */
#include "util/KedvoAppXdata.h"

#include "PxDbDatabase.h"
#include "PxDbObject.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbSymbolTable.h"
#include "PxUtPrintf.h"
#include "util/KedvoRbTools.h"

#include <cstring>

namespace {

// Integer values use 1070 too, so the code alone does not identify a tag; findTag has to step over
// values.
constexpr int kTagCode = 1070;
constexpr int kControlString = 1002;

// +1 for a "{" node, -1 for a "}" node, 0 for anything else.
int levelChange(const PxResBuf* node) {
    if (node->restype != kControlString || node->resval.string == nullptr)
        return 0;
    if (std::strcmp(node->resval.string, "{") == 0)
        return 1;
    if (std::strcmp(node->resval.string, "}") == 0)
        return -1;
    return 0;
}

PxResBuf* newStringNode(int code, const char* text) {
    PxResBuf* node = pxutNewRb(code);
    if (node != nullptr)
        pxutNewString(text, node->resval.string);
    return node;
}

// Tags must fit in 16 bits: 40000 would be stored as -25536 and findTag(40000) would not match it.
PxResBuf* newTagNode(int tag) {
    PxResBuf* node = pxutNewRb(kTagCode);
    if (node != nullptr)
        node->resval.int16 = static_cast<std::int16_t>(tag);
    return node;
}

// The table is opened for reading and upgraded to writing only when the name is missing. A record
// that was added belongs to the table and is just closed; one that was refused still belongs to
// this function and is deleted. Failures are silent.
void registerApplication(const char* appName, PxDbDatabase* database) {
    if (database == nullptr)
        return;
    PxDbRegAppTable* table = nullptr;
    if (database->getRegAppTable(table, PxDb::kForRead) != Vstl::eOk)
        return;
    if (!table->has(appName) && table->upgradeOpen() == Vstl::eOk) {
        auto* record = new PxDbRegAppTableRecord();
        record->setName(appName);
        if (table->add(record) == Vstl::eOk)
            record->close();
        else
            delete record;
    }
    table->close();
}

} // namespace

// The name node is kept apart from m_data, which holds only tags and values.
KedvoAppXdata::KedvoAppXdata(const char* appName, PxDbDatabase* database)
    : m_appNameItem(newStringNode(1001, appName)) {
    registerApplication(appName, database);
}

KedvoAppXdata::~KedvoAppXdata() {
    pxutRelRb(m_appNameItem);
}

const char* KedvoAppXdata::appName() const {
    return m_appNameItem == nullptr ? "" : m_appNameItem->resval.string;
}

void KedvoAppXdata::printMalformed(int tag) {
    pxutPrintf("\nERROR: malfomed Xdata tag: %d", tag);
}

// Only tags at the outer level count; the value after a tag that is not the one sought is
// passed over, unless it opens a list, which is then walked (and counted) like any node.
PxResBuf* KedvoAppXdata::findTag(int tag) const {
    int level = 0;
    for (PxResBuf* node = m_data.data(); node != nullptr; node = node->next) {
        // The level is updated before the test, so everything between braces is ignored. With the
        // nodes 1070:5, 1070:7, 1070:7, 1000:\"x\", a search for 7 rejects tag 5, skips its value
        // 7 and returns the third node.
        level += levelChange(node);
        if (level != 0 || node->restype != kTagCode)
            continue;
        if (node->resval.int16 == tag)
            return node;
        if (node->next != nullptr && node->next->restype != kControlString)
            node = node->next;
    }
    return nullptr;
}

// A plain value ends at its own node, as the level is 0 at once. For { a { b } } the levels run 1,
// 1, 2, 2, 1, 0, so the outer closing brace is returned.
PxResBuf* KedvoAppXdata::valueEnd(PxResBuf* afterTag) {
    int level = 0;
    for (PxResBuf* node = afterTag; node != nullptr; node = node->next) {
        level += levelChange(node);
        if (level == 0)
            return node;
    }
    return nullptr;
}

// An existing value is reused only if it has the requested type; otherwise null is returned and
// the setter changes nothing. A missing tag is appended with a new value node, which the calling
// setter fills.
PxResBuf* KedvoAppXdata::valueNodeFor(int tag, int valueType) {
    if (PxResBuf* tagNode = findTag(tag)) {
        PxResBuf* value = tagNode->next;
        if (value == nullptr || value->restype != valueType) {
            printMalformed(tag);
            return nullptr;
        }
        return value;
    }
    PxResBuf* value = pxutNewRb(valueType);
    m_data.addTail(newTagNode(tag));
    m_data.addTail(value);
    return value;
}

void KedvoAppXdata::setInteger(int tag, int value) {
    if (PxResBuf* node = valueNodeFor(tag, 1070))
        node->resval.int16 = static_cast<std::int16_t>(value);
}

void KedvoAppXdata::setDistance(int tag, double value) {
    if (PxResBuf* node = valueNodeFor(tag, 1041))
        node->resval.real = value;
}

void KedvoAppXdata::setString(int tag, const char* text) {
    if (PxResBuf* node = valueNodeFor(tag, 1000)) {
        // The old text is freed first, and the pointer is cleared so that it never refers to freed
        // memory while the new copy is made.
        pxutDelBuffer(node->resval.string);
        node->resval.string = nullptr;
        pxutNewString(text, node->resval.string);
    }
}

// Unlike the plain setters, this removes the old item, whether plain or list, and appends the new
// one, so a replaced list moves to the end of the chain. If the old value does not close, nothing
// is changed.
void KedvoAppXdata::setList(int tag, const KedvoXdataList& list) {
    if (PxResBuf* tagNode = findTag(tag)) {
        PxResBuf* end = valueEnd(tagNode->next);
        if (end == nullptr) {
            printMalformed(tag);
            return;
        }
        pxutRelRb(m_data.removeRange(tagNode, end));
    }
    m_data.addTail(newTagNode(tag));
    m_data.addTail(newStringNode(kControlString, "{"));
    m_data.addTail(KedvoTools::duplicateRbChain(list.m_xdata.data()));
    m_data.addTail(newStringNode(kControlString, "}"));
}

bool KedvoAppXdata::getList(int tag, KedvoXdataList& list) const {
    // Emptied first, so the caller never sees old contents after a false result.
    list.m_xdata.adoptData(nullptr);
    PxResBuf* tagNode = findTag(tag);
    if (tagNode == nullptr)
        return false;
    PxResBuf* open = tagNode->next;
    PxResBuf* close = open == nullptr ? nullptr : valueEnd(open);
    if (open == nullptr || levelChange(open) != 1 || close == nullptr || levelChange(close) != -1) {
        printMalformed(tag);
        return false;
    }
    // The copy includes both braces, which are then cut off its ends: { a b } becomes a b. An
    // empty list gives an empty chain and still returns true.
    KedvoRbList copy(KedvoTools::duplicateRbRange(open, close));
    pxutRelRb(copy.remove(copy.data()));
    pxutRelRb(copy.remove(copy.tail()));
    list.m_xdata.adoptData(copy.detach());
    return true;
}

// Removes the tag together with its whole value. False means either that the tag is absent or that
// its value is missing or unclosed; only the latter prints a message.
bool KedvoAppXdata::remove(int tag) {
    PxResBuf* tagNode = findTag(tag);
    if (tagNode == nullptr)
        return false;
    PxResBuf* end = tagNode->next == nullptr ? nullptr : valueEnd(tagNode->next);
    if (end == nullptr) {
        printMalformed(tag);
        return false;
    }
    pxutRelRb(m_data.removeRange(tagNode, end));
    return true;
}

// Takes ownership of the chain. The order of the two checks matters, since a 1001 node can follow
// the -3 node. Only one leading name is dropped, so the chain should hold a single application;
// null empties the store.
void KedvoAppXdata::setFromChain(PxResBuf* chain) {
    KedvoRbList incoming(chain);
    if (incoming.data() != nullptr && incoming.data()->restype == -3)
        pxutRelRb(incoming.remove(incoming.data()));
    if (incoming.data() != nullptr && incoming.data()->restype == 1001)
        pxutRelRb(incoming.remove(incoming.data()));
    m_data.adoptData(incoming.detach());
}

void KedvoAppXdata::loadFromObject(const PxDbObject* object) {
    m_data.adoptData(object == nullptr ? nullptr : object->xData(appName()));
    // m_data only holds the chain briefly: detach gives it up before setFromChain adopts what
    // remains.
    setFromChain(m_data.detach());
}

KedvoAppXdataList::KedvoAppXdataList(PxDbObject* object) : m_object(object) {
    m_list.SetSize(0, 8);
    if (object == nullptr)
        return;
    KedvoRbList all(object->xData());
    if (all.data() != nullptr && all.data()->restype == -3)
        m_xdataStart = all.remove(all.data());
    // Each pass cuts off the nodes up to the next 1001, at least one, so the loop ends. For 1001
    // A, 1070, 1070, 1001 B, 1070, 1070 it makes two stores of one item each.
    while (!all.isEmpty()) {
        PxResBuf* first = all.data();
        PxResBuf* last = first;
        while (last->next != nullptr && last->next->restype != 1001)
            last = last->next;
        PxResBuf* application = all.removeRange(first, last);
        const char* name = first->restype == 1001 ? first->resval.string : "";
        // The name points into the chain, so the store is constructed, copying it, before
        // setFromChain releases that 1001 node.
        auto* xdata = new KedvoAppXdata(name, object->database());
        xdata->setFromChain(application);
        m_list.Add(xdata);
    }
}

// The stores and the -3 node are owned here; the object is not.
KedvoAppXdataList::~KedvoAppXdataList() {
    for (int i = 0; i < length(); ++i)
        delete at(i);
    pxutRelRb(m_xdataStart);
}

KedvoAppXdata* KedvoAppXdataList::at(int index) const {
    return static_cast<KedvoAppXdata*>(m_list[index]);
}

// An index of -1 means done, and it is also the starting state, so toFirst or toLast must be
// called before item gives anything. For an empty list both arrive at -1.
void KedvoAppXdataListIterator::toFirst() {
    m_index = m_list.length() == 0 ? -1 : 0;
}

void KedvoAppXdataListIterator::toLast() {
    m_index = m_list.length() - 1;
}

void KedvoAppXdataListIterator::previous() {
    if (m_index >= 0)
        --m_index;
}

// Once done, the iterator stays done until it is positioned again. With three stores, stepping
// from index 2 reaches 3 and becomes -1.
void KedvoAppXdataListIterator::next() {
    if (m_index < 0)
        return;
    if (++m_index >= m_list.length())
        m_index = -1;
}

KedvoAppXdata* KedvoAppXdataListIterator::item() const {
    return m_index < 0 ? nullptr : m_list.at(m_index);
}

bool KedvoAppXdataListIterator::done() const {
    return m_index < 0;
}
