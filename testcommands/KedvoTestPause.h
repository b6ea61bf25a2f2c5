// The pause after a test of a button dialog: the user reads the output before the dialog
// comes back.
#pragma once

// "\nPAUSE: Press <RETURN> to continue >>> "; the answer is ignored.
void kedvoTestPause();
