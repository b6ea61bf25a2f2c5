// The host library's exports held against the host interface: libvestrel.so may export the
// names host/ declares and nothing else. exportFaults takes the library's exported names,
// demangled (as `nm -D --defined-only -C` lists them), and the identifiers the host/
// headers use, and reports each name of an internal (a `Vstl`/`vstl` name that is not one of
// the interface's own) or of anything else host/ does not declare, for example
//
//     "vstlSelectionSets(): internal name exported"
//     "GeConic::box(): GeConic is not declared in host/"
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The identifiers of every header in the folder.
std::set<std::string> identifiersOfHeaders(const std::filesystem::path& folder);

// The defined dynamic symbols of the shared library, demangled.
std::vector<std::string> exportedNames(const std::filesystem::path& library);

std::vector<std::string> exportFaults(const std::vector<std::string>& exported,
                                      const std::set<std::string>& hostIdentifiers);
