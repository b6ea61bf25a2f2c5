/*
 * Builds the graph of the external references below a drawing: a root node for the drawing itself,
 * then a node for each reference block met on a depth-first walk. pxedGetCurDwgXrefGraph picks the
 * current document and hands over to pxdbGetHostDwgXrefGraph, which clears the graph, adds the
 * root and lets addXrefsOf descend. The graph owns the nodes and the links between them are plain
 * pointers, so a reset invalidates node pointers handed out earlier.
 */
#include "PxDbXrefGraph.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "base/VstlText.h"
#include "db/VstlXrefLinks.h"
#include "xref/VstlXrefFiles.h"
#include "xref/VstlXrefManager.h"

#include <algorithm>
#include <filesystem>

namespace {

// The files of the drawings above a node, outermost first.
using Chain = std::vector<std::string>;

// A database without a file name of its own may still have been loaded as a reference; then the
// path it was loaded under is used.
std::string fileOf(const PxDbDatabase* database) {
    const char* fileName = nullptr;
    if (database->getFilename(fileName) == Vstl::eOk && fileName != nullptr && *fileName != '\0') {
        std::error_code error;
        const std::filesystem::path found = std::filesystem::weakly_canonical(fileName, error);
        return error ? std::string(fileName) : found.string();
    }
    return vstlXrefFileOf(database);
}

void addXrefsOf(PxDbXrefGraph& graph, PxDbXrefGraphNode* parent, const PxDbDatabase* database,
                Chain& chain, bool nested) {
    for (PxDbObjectId blockId : vstlXrefBlocksOf(database)) {
        // Read without opening: the block may be open for write (a bind clones into it).
        const auto* block = PxDbBlockTableRecord::cast(PxDbDatabase::residentObject(blockId));
        if (block == nullptr)
            continue;
        const std::string name = block->name();
        const bool overlay = block->isFromOverlayReference();
        const PxDb::XrefStatus status = block->xrefStatus();
        PxDbDatabase* shown = block->xrefDatabase();
        // A referenced drawing's overlays are not part of the drawing that references it.
        if (nested && overlay)
            continue;
        const VstlXrefLink* link = vstlXrefLink(blockId);
        // With A attaching B and B attaching A, the chain holds A and B when the inner A is met,
        // so its link's path is found there. An unresolved link with an empty path never counts as
        // circular.
        const bool circular = link != nullptr && !link->foundPath.empty() &&
                              std::find(chain.begin(), chain.end(), link->foundPath) != chain.end();
        if (circular)
            graph.setHasCycles();
        // The node is added for a circular or unloaded reference as well; only the descent below
        // it is left out.
        PxDbXrefGraphNode* node = graph.addNode(
            std::make_unique<PxDbXrefGraphNode>(name, blockId, shown, status, nested));
        parent->addOut(node);
        if (shown == nullptr || circular)
            continue;
        // Without a link an empty string is pushed, which keeps push and pop paired and matches no
        // later reference.
        chain.push_back(link != nullptr ? link->foundPath : std::string());
        addXrefsOf(graph, node, shown, chain, true);
        chain.pop_back();
    }
}

} // namespace

PxDbXrefGraphNode* PxDbXrefGraphNode::out(int index) const {
    return index >= 0 && index < numOut() ? out_[std::size_t(index)] : nullptr;
}

PxDbXrefGraphNode* PxDbXrefGraphNode::in(int index) const {
    return index >= 0 && index < numIn() ? in_[std::size_t(index)] : nullptr;
}

// Both directions are recorded together, so in and out stay consistent.
void PxDbXrefGraphNode::addOut(PxDbXrefGraphNode* node) {
    out_.push_back(node);
    node->in_.push_back(this);
}

PxDbXrefGraphNode* PxDbXrefGraph::xrefNode(int index) const {
    return index >= 0 && index < numNodes() ? nodes_[std::size_t(index)].get() : nullptr;
}

// Nodes can share a name, since a drawing reached by two ways gets two nodes; the first one added
// wins.
PxDbXrefGraphNode* PxDbXrefGraph::xrefNode(const char* name) const {
    for (const auto& node : nodes_) {
        if (name != nullptr && vstlEqualsNoCase(node->name(), name))
            return node.get();
    }
    return nullptr;
}

PxDbXrefGraphNode* PxDbXrefGraph::xrefNode(const PxDbDatabase* database) const {
    // A drawing several xrefs show is the node of the one being bound, if it is among them.
    const PxDbObjectId preferred = vstlXrefBlockFor(database);
    for (const auto& node : nodes_) {
        if (database != nullptr && node->database() == database && node->btrId() == preferred)
            return node.get();
    }
    for (const auto& node : nodes_) {
        if (database != nullptr && node->database() == database)
            return node.get();
    }
    return nullptr;
}

PxDbXrefGraphNode* PxDbXrefGraph::addNode(std::unique_ptr<PxDbXrefGraphNode> node) {
    nodes_.push_back(std::move(node));
    return nodes_.back().get();
}

void PxDbXrefGraph::reset() {
    nodes_.clear();
    hasCycles_ = false;
}

Vstl::ErrorStatus pxdbGetHostDwgXrefGraph(PxDbDatabase* database, PxDbXrefGraph& graph) {
    // Cleared before the null check, so a failed call leaves an empty graph and not the previous
    // one.
    graph.reset();
    if (database == nullptr)
        return Vstl::eNullObjectPointer;
    const std::string file = fileOf(database);
    // "/work/Plan.dwg" gives the root name "Plan".
    const std::string rootName =
        file.empty() ? std::string("Drawing") : std::filesystem::path(file).stem().string();
    PxDbXrefGraphNode* root = graph.addNode(std::make_unique<PxDbXrefGraphNode>(
        rootName, PxDbObjectId(), database, PxDb::kXrfNotAnXref, false));
    // The chain starts with the drawing's own file, so a reference back to it is circular. A
    // drawing with no file starts with an empty chain.
    Chain chain;
    if (!file.empty())
        chain.push_back(file);
    addXrefsOf(graph, root, database, chain, false);
    return Vstl::eOk;
}

Vstl::ErrorStatus pxedGetCurDwgXrefGraph(PxDbXrefGraph& graph) {
    PxApDocument* document =
        pxDocManagerPtr() != nullptr ? pxDocManagerPtr()->curDocument() : nullptr;
    if (document == nullptr) {
        graph.reset();
        return Vstl::eNoDocument;
    }
    return pxdbGetHostDwgXrefGraph(document->database(), graph);
}
