/*
 * Stores a colour index up to kByLayer; a higher one is refused and the old index stays.
 */
#include "PxDbCmColor.h"

bool PxCmColor::setColorIndex(std::uint16_t index) {
    if (index > kByLayer)
        return false;
    index_ = index;
    return true;
}
