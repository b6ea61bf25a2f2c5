// Registration of the curve entity classes with the runtime.
#pragma once

void vstlRegisterCurveClasses();
void vstlUnregisterCurveClasses();
