// JSON texts for the files Kedvo saves: strings quoted and escaped so that every document is
// well-formed whatever bytes an object's values hold.
#pragma once

#include <string>
#include <string_view>

namespace KedvoJson {

// text as a JSON string in double quotes: quote, backslash and control characters escaped,
// and any byte sequence that is no valid UTF-8 replaced by U+FFFD.
std::string quoted(std::string_view text);

} // namespace KedvoJson
