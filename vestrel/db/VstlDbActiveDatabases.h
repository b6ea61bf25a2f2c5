// The list of live databases behind pxdbActiveDatabaseArray.
#pragma once

#include "PxArray.h"

class PxDbDatabase;

PxArray<PxDbDatabase*>& vstlActiveDatabases();
