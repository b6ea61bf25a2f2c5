// The extension dictionary tests: add an xrecord under a key, remove an empty dictionary.
#pragma once

void kedvoTestExtDictAdd();
void kedvoTestExtDictRemove();
