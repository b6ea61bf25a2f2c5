// The clipboard's text written to a file: the "@copy FILE" dialog action.
#pragma once

#include <string>

// Writes the clipboard's text to the file at path, created or replaced, ending with a line end.
// Only a plain file is written: a path naming a folder, a device or anything else that exists
// and is no regular file is refused. On failure returns false with the reason.
bool vstlSaveClipboardToFile(const std::string& path, std::string& reason);
