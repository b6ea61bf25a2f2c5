#include "testcommands/KedvoTestPause.h"

#include "PxEdInput.h"

void kedvoTestPause() {
    char answer[256];
    pxedGetString(0, "\nPAUSE: Press <RETURN> to continue >>> ", answer, sizeof answer);
}
