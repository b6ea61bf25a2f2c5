/*
 * Builds the shared switches on the first call; callers change them directly.
 */
#include "util/KedvoOptions.h"

KedvoOptions& kedvoOptions() {
    static KedvoOptions options;
    return options;
}
