// The vertices a complex polyline owns: database objects once the polyline is in a database,
// held by the polyline until then.
#pragma once

#include "PxDbMain.h"
#include "PxDbObjectId.h"
#include "PxDbVertex.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class VstlOwnedVertices {
public:
    // Takes the vertex: into the owner's database when the owner is in one, else held.
    Vstl::ErrorStatus append(PxDbEntity& owner, PxDbObjectId& id, PxDbVertex* vertex);
    // Moves held vertices into the owner's database once it has one.
    void commit(PxDbEntity& owner);
    // Calls the function with each vertex in order, opened for read (or for write) and
    // closed after; stops when the function answers false. Vertices that do not open are
    // skipped.
    void forEach(PxDb::OpenMode mode, const std::function<bool(PxDbVertex&)>& visit) const;
    const std::vector<PxDbObjectId>& ids() const { return ids_; }
    size_t size() const { return ids_.size() + held_.size(); }
    // Takes the ids of vertices already in the owner's database, as a DXF file lists them.
    void setFiledIds(std::vector<PxDbObjectId> ids) {
        ids_ = std::move(ids);
        held_.clear();
    }
    // Files the source owner into target, an owner of the same class in no database, and gives
    // target copies of the vertices (a filed copy alone would share the vertices in the
    // database with its source).
    static Vstl::ErrorStatus copyOwner(const PxDbEntity& source, PxDbEntity& target,
                                       VstlOwnedVertices& targetVertices);

    // Held vertices are filed with the owner; vertices in the database by their ids.
    void dwgOut(PxDbDwgFiler* filer) const;
    Vstl::ErrorStatus dwgIn(PxDbDwgFiler* filer);

private:
    std::vector<PxDbObjectId> ids_;
    std::vector<std::unique_ptr<PxDbVertex>> held_;
};
