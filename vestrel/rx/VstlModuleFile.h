// Checks a module file's headers against the file before it is mapped: a file cut short or
// damaged would otherwise be mapped beyond its end, and touching those pages kills the
// process.
#pragma once

#include <string>

// Empty when the file is a shared library for this machine whose headers, segments and
// sections all lie within it; otherwise what is wrong with it.
std::string vstlModuleFileProblem(const std::string& path);
