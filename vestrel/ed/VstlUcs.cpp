/*
 * Converts points from the user coordinate system of a drawing to world coordinates. The other
 * functions build on vstlUcsToWorld, which picks the paper or model space axes and makes a matrix
 * of them.
 */
#include "ed/VstlUcs.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbDatabase.h"
#include "ed/VstlCurrentSpace.h"

bool vstlIsPaperUcs(const PxDbDatabase* database) {
    // Paper space counts only off the Model tab and with no viewport active; inside a viewport the
    // model space UCS applies.
    return database != nullptr && !database->tilemode() && vstlActiveViewport(database).isNull();
}

PxGeMatrix3d vstlUcsToWorld(const PxDbDatabase* database) {
    if (database == nullptr)
        return PxGeMatrix3d::kIdentity;
    const bool paper = vstlIsPaperUcs(database);
    const PxGePoint3d origin = paper ? database->pucsorg() : database->ucsorg();
    const PxGeVector3d x = paper ? database->pucsxdir() : database->ucsxdir();
    const PxGeVector3d y = paper ? database->pucsydir() : database->ucsydir();
    PxGeMatrix3d matrix;
    // The z axis is derived as x cross y: x (0,1,0) and y (-1,0,0) give z (0,0,1).
    matrix.setCoordSystem(origin, x, y, x.crossProduct(y));
    return matrix;
}

PxGeMatrix3d vstlCurrentUcsToWorld() {
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    return vstlUcsToWorld(document == nullptr ? nullptr : document->database());
}

PxGePoint3d vstlUcsPointToWorld(const PxGePoint3d& point) {
    return PxGePoint3d(point).transformBy(vstlCurrentUcsToWorld());
}

PxGePoint3d vstlUcsPointToWorld(const VstlPoint3& point) {
    return vstlUcsPointToWorld(PxGePoint3d(point[0], point[1], point[2]));
}

PxGePoint2d vstlUcsPointToView(const VstlPoint3& point) {
    const PxGePoint3d world = vstlUcsPointToWorld(point);
    return PxGePoint2d(world.x, world.y);
}
