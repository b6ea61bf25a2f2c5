// The handlers of the logo commands: adding and modifying logos and logo styles in the
// working drawing, the style chooser they share, and two scenarios that make styles and
// logos without asking anything.
#pragma once

#include "PxDbObjectId.h"

namespace KedvoVemtaLogoCommands {

void logoOptions();
void addLogo();
void modifyLogo();
void styleOptions();
void addStyle();
void modifyStyle();
void hardwireTest1();
void hardwireTest2();

// Lets the user pick a style of the working drawing, preselecting styleId; true with the
// chosen one in styleId.
bool chooseStyle(PxDbObjectId& styleId);

} // namespace KedvoVemtaLogoCommands
