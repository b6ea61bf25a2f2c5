/*
 * Builds the matrix of the current UCS, taken from the model space or paper space settings, and
 * returns false with the matrix untouched when there is no database.
 */
#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbUcs.h"
#include "PxGeMatrix3d.h"

bool pxdbUcsMatrix(PxGeMatrix3d& matrix, PxDbDatabase* database) {
    if (database == nullptr)
        database = pxdbHostApplicationServices()->workingDatabase();
    if (database == nullptr)
        return false;
    bool modelSpace = database->tilemode();
    PxGePoint3d origin = modelSpace ? database->ucsorg() : database->pucsorg();
    PxGeVector3d xAxis = modelSpace ? database->ucsxdir() : database->pucsxdir();
    PxGeVector3d yAxis = modelSpace ? database->ucsydir() : database->pucsydir();
    // Z follows from the right-hand rule: X (1,0,0) and Y (0,1,0) give (0,0,1).
    matrix.setCoordSystem(origin, xAxis, yAxis, xAxis.crossProduct(yAxis));
    return true;
}
