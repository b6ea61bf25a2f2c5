#include "dbclasses/KedvoDbDictRecordNames.h"

#include <cctype>
#include <cstring>

namespace KedvoDictRecordNames {

namespace {
constexpr char kMangleMark = '$';
// Without extended names a symbol name stays below this length.
constexpr int kShortNameLimit = 32;
constexpr int kShortNameRoom = 30;
} // namespace

CString unmangled(const char* name) {
    const CString text(name);
    if (text.GetLength() < 3 || text[0] != kMangleMark)
        return text;
    int end = 1;
    while (end < text.GetLength() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    const bool hasDigits = end > 1;
    const bool closed = end < text.GetLength() && text[end] == kMangleMark;
    const bool textFollows = end + 1 < text.GetLength();
    if (!hasDigits || !closed || !textFollows)
        return text;
    return text.Mid(end + 1);
}

CString mangled(const char* name, const Holds& holds) {
    CString candidate;
    for (long count = 0;; ++count) {
        candidate.Format("%c%ld%c%s", kMangleMark, count, kMangleMark, name);
        if (!holds(candidate))
            return candidate;
    }
}

bool xrefMangled(const char* nodeName, const char* name, bool extendedNames, const Holds& holds,
                 CString& result) {
    const CString recordName(name);
    for (long count = 0;; ++count) {
        CString candidate;
        candidate.Format("%s$%ld$%s", nodeName, count, name);
        if (!extendedNames && candidate.GetLength() >= kShortNameLimit) {
            CString countText;
            countText.Format("%ld", count);
            const int room = kShortNameRoom - countText.GetLength();
            if (countText.GetLength() >= kShortNameLimit || room <= 0)
                return false;
            candidate = recordName;
            // A short name that is taken would stay the same from one count to the next:
            // it takes the count at its end as a long one does.
            if (candidate.GetLength() >= kShortNameLimit || holds(candidate))
                candidate.Format("%s$%s", recordName.Left(room).GetString(), countText.GetString());
        }
        if (!holds(candidate)) {
            result = candidate;
            return true;
        }
    }
}

} // namespace KedvoDictRecordNames
