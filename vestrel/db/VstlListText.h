// Numbers as the host's LIST shows them: in the working drawing's units and precision
// (LUNITS, LUPREC, AUNITS, AUPREC), so that a value of 6e-17 reads 0.0000.
#pragma once

#include "PxGePoint3d.h"
#include "PxGeVector3d.h"

#include <string>

// A distance or coordinate in the linear units.
std::string vstlListDistance(double value);
// An angle in radians, shown in the angular units.
std::string vstlListAngle(double radians);
// A plain number (scale factor, ratio, bulge, area): decimal at the linear precision.
std::string vstlListNumber(double value);
// "X=1.0000  Y=2.0000  Z=0.0000".
std::string vstlListPoint(const PxGePoint3d& point);
// A direction's components as plain numbers.
std::string vstlListPoint(const PxGeVector3d& vector);
