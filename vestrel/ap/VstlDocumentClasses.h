// The runtime classes of the document layer: documents and their manager, the layout and
// long transaction managers, and their reactors. Modules derive their monitors from them.
#pragma once

// Registers the classes (again after a runtime restart); registering twice does nothing.
void vstlRegisterDocumentClasses();
