// Files the host was asked at start to keep logs in, by log name: `--monitor-log FILE` gives
// the log "monitor" its file. Modules that keep such a log write it there from the start.
#pragma once

// The file named for the log, or null when none was.
const char* pxapSessionLogFile(const char* logName);
