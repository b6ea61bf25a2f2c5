/*
 * Keeps a polyline's vertices in two lists: ids of those in a database and objects still held in
 * memory. Appending adds to the held list while the owner has no database; committing later moves
 * held vertices over and records their ids. Traversal and filing handle the ids first and the held
 * vertices second, and reading must follow the order in which writing laid them out. Copying an
 * owner files it through memory and then replaces the vertices in the target with held copies of
 * their own.
 */
#include "db/entities/curves/VstlOwnedVertices.h"

#include "PxDbDatabase.h"
#include "PxDbDwgFiler.h"
#include "PxRxClass.h"
#include "db/VstlDbMemoryFiler.h"
#include "db/VstlDbObjectState.h"

Vstl::ErrorStatus VstlOwnedVertices::append(PxDbEntity& owner, PxDbObjectId& id,
                                            PxDbVertex* vertex) {
    // The id stays null when the vertex is only held, so eOk does not promise a usable id. On an
    // error the vertex is not taken and remains the caller's.
    id = PxDbObjectId::kNull;
    if (vertex == nullptr)
        return Vstl::eNullObjectPointer;
    if (vertex->isPersistent())
        return Vstl::eAlreadyInDb;
    if (Vstl::ErrorStatus es = owner.assertWriteEnabled(); es != Vstl::eOk)
        return es;
    if (owner.database() == nullptr) {
        held_.emplace_back(vertex);
        return Vstl::eOk;
    }
    // Vertices held from before are moved first, so that they come before the new one in the list
    // of ids.
    commit(owner);
    // The owner is set before the vertex is added and taken back if adding fails, so a refused
    // vertex does not name an owner that does not list it.
    VstlDbObjectState::setOwner(vertex, owner.objectId());
    if (Vstl::ErrorStatus es = owner.database()->addPxDbObject(id, vertex); es != Vstl::eOk) {
        VstlDbObjectState::setOwner(vertex, PxDbObjectId::kNull);
        return es;
    }
    ids_.push_back(id);
    return Vstl::eOk;
}

void VstlOwnedVertices::commit(PxDbEntity& owner) {
    if (held_.empty() || owner.database() == nullptr)
        return;
    // The list is moved out first because vertices the database refuses are put back into held_
    // during the loop. They stay owned and can be tried again by a later commit.
    std::vector<std::unique_ptr<PxDbVertex>> held = std::move(held_);
    held_.clear();
    for (auto& vertex : held) {
        PxDbObjectId id;
        VstlDbObjectState::setOwner(vertex.get(), owner.objectId());
        if (owner.database()->addPxDbObject(id, vertex.get()) != Vstl::eOk) {
            VstlDbObjectState::setOwner(vertex.get(), PxDbObjectId::kNull);
            held_.push_back(std::move(vertex));
            continue;
        }
        // The database has the object now, so the smart pointer must let go of it without deleting
        // it. Closing it ends the open state left by adding.
        vertex.release()->close();
        ids_.push_back(id);
    }
}

void VstlOwnedVertices::forEach(PxDb::OpenMode mode,
                                const std::function<bool(PxDbVertex&)>& visit) const {
    for (PxDbObjectId id : ids_) {
        PxDbVertex* vertex = nullptr;
        if (id.isErased() || pxdbOpenObject(vertex, id, mode) != Vstl::eOk)
            continue;
        // The answer is kept until the vertex is closed, so stopping early leaves no vertex open.
        const bool goOn = visit(*vertex);
        vertex->close();
        if (!goOn)
            return;
    }
    for (const auto& vertex : held_)
        if (!visit(*vertex))
            return;
}

void VstlOwnedVertices::dwgOut(PxDbDwgFiler* filer) const {
    filer->writeInt32(static_cast<std::int32_t>(ids_.size()));
    for (PxDbObjectId id : ids_)
        filer->writeHardOwnershipId(id);
    filer->writeInt32(static_cast<std::int32_t>(held_.size()));
    for (const auto& vertex : held_) {
        // The class name goes ahead of the fields because dwgIn must create an object of the right
        // class before it can read them.
        filer->writeString(vertex->isA()->name());
        vertex->dwgOutFields(filer);
    }
}

Vstl::ErrorStatus VstlOwnedVertices::dwgIn(PxDbDwgFiler* filer) {
    constexpr std::int32_t kMaxVertices = 1 << 24;
    std::int32_t count = 0;
    filer->readInt32(&count);
    // The count comes from the file, so negative values and those above 16,777,216 are refused
    // before anything is read by it. The loops also end as soon as the filer reports an error.
    if (count < 0 || count > kMaxVertices)
        return Vstl::eInvalidInput;
    ids_.clear();
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Vstl::eOk; ++i) {
        PxDbObjectId id;
        filer->readHardOwnershipId(&id);
        ids_.push_back(id);
    }
    filer->readInt32(&count);
    if (count < 0 || count > kMaxVertices)
        return Vstl::eInvalidInput;
    held_.clear();
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Vstl::eOk; ++i) {
        CString className;
        filer->readString(className);
        PxRxClass* vertexClass = pxrxClassNamed(className.GetString());
        std::unique_ptr<PxRxObject> made(vertexClass == nullptr ? nullptr : vertexClass->create());
        auto* vertex = PxDbVertex::cast(made.get());
        if (vertex == nullptr)
            return Vstl::eInvalidInput;
        made.release();
        // The vertex joins held_ before its fields are read, so it is still owned if reading
        // fails.
        held_.emplace_back(vertex);
        if (Vstl::ErrorStatus es = vertex->dwgInFields(filer); es != Vstl::eOk)
            return es;
    }
    return filer->filerStatus();
}

namespace {

// Makes a new object of the same runtime class and passes the fields through a memory filer. Null
// means that the class could not create a vertex or that the fields did not read back.
std::unique_ptr<PxDbVertex> copyOfVertex(const PxDbVertex& vertex) {
    std::unique_ptr<PxRxObject> made(vertex.isA()->create());
    auto* copy = PxDbVertex::cast(made.get());
    if (copy == nullptr)
        return nullptr;
    VstlDbMemoryFiler filer(PxDb::kCopyFiler);
    vertex.dwgOutFields(&filer);
    filer.rewind();
    if (copy->dwgInFields(&filer) != Vstl::eOk)
        return nullptr;
    made.release();
    return std::unique_ptr<PxDbVertex>(copy);
}

} // namespace

Vstl::ErrorStatus VstlOwnedVertices::copyOwner(const PxDbEntity& source, PxDbEntity& target,
                                               VstlOwnedVertices& targetVertices) {
    VstlDbMemoryFiler filer(PxDb::kCopyFiler);
    if (Vstl::ErrorStatus es = source.dwgOut(&filer); es != Vstl::eOk)
        return es;
    filer.rewind();
    if (Vstl::ErrorStatus es = target.dwgIn(&filer); es != Vstl::eOk)
        return es;
    // The copies are gathered apart because the traversal is still walking the target's own lists,
    // which are replaced only after every copy has succeeded.
    std::vector<std::unique_ptr<PxDbVertex>> copies;
    Vstl::ErrorStatus status = Vstl::eOk;
    targetVertices.forEach(PxDb::kForRead, [&](PxDbVertex& vertex) {
        std::unique_ptr<PxDbVertex> copy = copyOfVertex(vertex);
        if (copy == nullptr)
            status = Vstl::eNotApplicable;
        copies.push_back(std::move(copy));
        return status == Vstl::eOk;
    });
    if (status != Vstl::eOk)
        return status;
    // The ids filed from the source are dropped, leaving just held copies. A later commit gives
    // them their own places in a database.
    targetVertices.ids_.clear();
    targetVertices.held_ = std::move(copies);
    return Vstl::eOk;
}
