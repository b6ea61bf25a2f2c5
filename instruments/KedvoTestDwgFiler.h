// The DWG filer test: every value the picked objects file, printed through the recording
// filer.
#pragma once

void kedvoTestDwgFiler();
