// Output on the host's command line.
#pragma once

// printf-style text on the command line; returns the number of characters written. Lines
// start with "\n" and none ends with one.
int pxutPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
