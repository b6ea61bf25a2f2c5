// The view direction of an orthographic view, or the null vector for kNonOrthoView.
#pragma once

#include "PxDb.h"
#include "PxGeVector3d.h"

PxGeVector3d vstlOrthoViewDirection(PxDb::OrthographicView view);
