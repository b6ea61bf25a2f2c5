/*
 * Defines the one shared tolerance object, default-constructed at static initialization.
 */
#include "PxGeContext.h"

PxGeTol PxGeContext::gTol;
