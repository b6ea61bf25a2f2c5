/*
 * Checks a line weight against a fixed list of permitted values.
 */
#include "PxDb.h"

#include <algorithm>
#include <iterator>

namespace {

// The last three entries are not widths but references to a layer, block or default setting.
const int kLineWeights[] = {
    PxDb::kLnWt000,     PxDb::kLnWt005,         PxDb::kLnWt009, PxDb::kLnWt013, PxDb::kLnWt015,
    PxDb::kLnWt018,     PxDb::kLnWt020,         PxDb::kLnWt025, PxDb::kLnWt030, PxDb::kLnWt035,
    PxDb::kLnWt040,     PxDb::kLnWt050,         PxDb::kLnWt053, PxDb::kLnWt060, PxDb::kLnWt070,
    PxDb::kLnWt080,     PxDb::kLnWt090,         PxDb::kLnWt100, PxDb::kLnWt106, PxDb::kLnWt120,
    PxDb::kLnWt140,     PxDb::kLnWt158,         PxDb::kLnWt200, PxDb::kLnWt211, PxDb::kLnWtByLayer,
    PxDb::kLnWtByBlock, PxDb::kLnWtByLwDefault,
};

} // namespace

// Only exact matches pass; a number between two listed weights is not rounded.
bool PxDb::isValidLineWeight(int lineWeight) {
    return std::find(std::begin(kLineWeights), std::end(kLineWeights), lineWeight) !=
           std::end(kLineWeights);
}
