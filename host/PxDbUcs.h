// The current user coordinate system of a drawing.
#pragma once

class PxDbDatabase;
class PxGeMatrix3d;

// The matrix from the current UCS of the database (the working database when null) to the
// world: of model space when it is current, of paper space otherwise. False (matrix
// untouched) when there is no database.
bool pxdbUcsMatrix(PxGeMatrix3d& matrix, PxDbDatabase* database = nullptr);
