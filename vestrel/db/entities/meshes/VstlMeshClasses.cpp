/*
 * Brings the mesh and multiline entity classes into the runtime and takes them out again. Both
 * functions walk one table of function pairs, so a class added there is covered both ways, and its
 * place in the table sets its order.
 */
#include "db/entities/meshes/VstlMeshClasses.h"

#include "PxDbMline.h"
#include "PxDbPolyFaceMesh.h"
#include "PxDbPolygonMesh.h"
#include "PxRxClass.h"

#include <iterator>

namespace {

struct MeshClass {
    void (*rxInit)();
    void (*rxUninit)();
};

#define VSTL_MESH_CLASS(CLASS)                                                                     \
    { CLASS::rxInit, CLASS::rxUninit }

// Parents before their children; the vertex base is registered with the curves.
const MeshClass kMeshClasses[] = {
    VSTL_MESH_CLASS(PxDbPolyFaceMeshVertex), VSTL_MESH_CLASS(PxDbFaceRecord),
    VSTL_MESH_CLASS(PxDbPolyFaceMesh),       VSTL_MESH_CLASS(PxDbPolygonMeshVertex),
    VSTL_MESH_CLASS(PxDbPolygonMesh),        VSTL_MESH_CLASS(PxDbMline),
};

#undef VSTL_MESH_CLASS

} // namespace

void vstlRegisterMeshClasses() {
    for (const MeshClass& meshClass : kMeshClasses)
        meshClass.rxInit();
}

// Runs the table backwards, so a child class goes before the parent it derives from.
void vstlUnregisterMeshClasses() {
    for (auto meshClass = std::rbegin(kMeshClasses); meshClass != std::rend(kMeshClasses);
         ++meshClass)
        meshClass->rxUninit();
}
