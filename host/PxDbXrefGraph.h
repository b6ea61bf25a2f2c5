// The graph of a drawing's external references: the drawing itself (the root), each xref
// block it holds and, below an attachment, the xrefs of the drawing that attachment shows
// (overlays of a referenced drawing are not followed). Edges go from a drawing to each xref
// it holds. A reference that leads back to a drawing above it is not loaded; the graph keeps
// it as a node with the status kXrfUnresolved and says it has a cycle.
//
//     PxDbXrefGraph graph;
//     if (pxedGetCurDwgXrefGraph(graph) == Vstl::eOk)
//         for (int i = 0; i < graph.numNodes(); ++i) ... graph.xrefNode(i)->name() ...
#pragma once

#include "PxDb.h"
#include "PxDbObjectId.h"
#include "PxStatus.h"

#include <memory>
#include <string>
#include <vector>

class PxDbDatabase;

class PxDbXrefGraphNode {
public:
    PxDbXrefGraphNode(std::string name, PxDbObjectId blockId, PxDbDatabase* database,
                      PxDb::XrefStatus status, bool nested)
        : name_(std::move(name)), blockId_(blockId), database_(database), status_(status),
          nested_(nested) {}

    const char* name() const { return name_.c_str(); }
    // The xref block; null for the root.
    PxDbObjectId btrId() const { return blockId_; }
    // The drawing the node shows (the root: the drawing itself); null when it is not loaded.
    PxDbDatabase* database() const { return database_; }
    PxDb::XrefStatus xrefStatus() const { return status_; }
    // Held by a referenced drawing rather than by the root.
    bool isNested() const { return nested_; }
    int numOut() const { return static_cast<int>(out_.size()); }
    PxDbXrefGraphNode* out(int index) const;
    int numIn() const { return static_cast<int>(in_.size()); }
    PxDbXrefGraphNode* in(int index) const;

    // Building the graph.
    void addOut(PxDbXrefGraphNode* node);

private:
    std::string name_;
    PxDbObjectId blockId_;
    PxDbDatabase* database_;
    PxDb::XrefStatus status_;
    bool nested_;
    std::vector<PxDbXrefGraphNode*> out_;
    std::vector<PxDbXrefGraphNode*> in_;
};

class PxDbXrefGraph {
public:
    int numNodes() const { return static_cast<int>(nodes_.size()); }
    // Node 0 is the root; null for an index out of range.
    PxDbXrefGraphNode* xrefNode(int index) const;
    // The first node of the name (case-blind), or showing the database (while an xref is
    // bound, its node when it shows the database); null when none.
    PxDbXrefGraphNode* xrefNode(const char* name) const;
    PxDbXrefGraphNode* xrefNode(const PxDbDatabase* database) const;
    PxDbXrefGraphNode* hostDwg() const { return xrefNode(0); }
    bool hasCycles() const { return hasCycles_; }

    // Building the graph.
    PxDbXrefGraphNode* addNode(std::unique_ptr<PxDbXrefGraphNode> node);
    void setHasCycles() { hasCycles_ = true; }
    void reset();

private:
    std::vector<std::unique_ptr<PxDbXrefGraphNode>> nodes_;
    bool hasCycles_ = false;
};

// The graph of the drawing's references; eNullObjectPointer without a drawing.
Vstl::ErrorStatus pxdbGetHostDwgXrefGraph(PxDbDatabase* database, PxDbXrefGraph& graph);
// The same for the current document's drawing; eNoDocument when none is open.
Vstl::ErrorStatus pxedGetCurDwgXrefGraph(PxDbXrefGraph& graph);
