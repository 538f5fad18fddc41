/*
 * On POSIX systems the standard streams already carry bytes unchanged, so nothing is done.
 */
#include "platform/binary_stdio.h"

namespace scenario::platform {

void use_binary_standard_streams() {}

}  // namespace scenario::platform
