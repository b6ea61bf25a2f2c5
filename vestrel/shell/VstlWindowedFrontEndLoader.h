// The windowed front end lives in its own library (libvestrel-gui.so beside the executable),
// built only where Qt is installed, so the console host never depends on Qt.
#pragma once

#include "ed/VstlFrontEnd.h"

#include <memory>

// Loads the library and makes its front end, which takes its input from scriptReader when
// there is one and from the person at the windows otherwise; null, after saying why on
// standard error, when the library is not there or cannot start.
std::unique_ptr<VstlFrontEnd> vstlLoadWindowedFrontEnd(int& argc, char** argv,
                                                       VstlFrontEnd* scriptReader);
