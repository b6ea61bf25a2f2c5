// System variables: the working drawing's header variables and the host's own settings, by
// name (case-insensitive), as result buffers.
#pragma once

struct PxResBuf;

// Fills result with the value (strings are allocated for the caller, who releases them with
// pxutDelBuffer). PxEd::kNormal, or PxEd::kError for an unknown name.
int pxedGetVar(const char* name, PxResBuf* result);
// Sets the variable; PxEd::kError for an unknown name, a read-only variable, a value of the
// wrong type or one the variable refuses. The editor reactors hear of the change before and
// after, with its success.
int pxedSetVar(const char* name, const PxResBuf* value);
