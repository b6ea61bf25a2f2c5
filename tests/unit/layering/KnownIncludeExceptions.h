// The includes against the folder rules that are known and tolerated until they are removed.
#pragma once

#include "IncludeRules.h"

#include <vector>

const std::vector<IncludeException>& knownIncludeExceptions();
