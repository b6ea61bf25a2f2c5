// The entry names a dictionary record takes when it is cloned into a dictionary that may
// already hold its name, one routine per merge style.
#pragma once

#include "CString.h"

#include <functional>

namespace KedvoDictRecordNames {

// Tells whether the target dictionary holds a key.
using Holds = std::function<bool(const char* name)>;

// The name without a leading "$<digits>$" prefix, when at least one character follows it;
// otherwise the name unchanged.
CString unmangled(const char* name);
// The first of "$0$name", "$1$name", ... that the target does not hold.
CString mangled(const char* name, const Holds& holds);
// The first of "node$0$name", "node$1$name", ... that the target does not hold. Without
// extended names every candidate stays below 32 characters: the count moves to the end of
// the (shortened) record name. False when no such name can be formed.
bool xrefMangled(const char* nodeName, const char* name, bool extendedNames, const Holds& holds,
                 CString& result);

} // namespace KedvoDictRecordNames
