/*
 * Turns a status into its name through a switch generated from the status list; a number outside
 * the list yields a fixed fallback text.
 */
#include "PxStatus.h"

const char* vstlErrorStatusText(Vstl::ErrorStatus status) {
    switch (static_cast<int>(status)) {
#define VSTL_ERROR_STATUS_CASE(name, number)                                                       \
    case number:                                                                                   \
        return #name;
        VSTL_ERROR_STATUS_LIST(VSTL_ERROR_STATUS_CASE)
#undef VSTL_ERROR_STATUS_CASE
    default:
        return "eUnknownErrorStatus";
    }
}
