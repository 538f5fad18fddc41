/*
 * Builds the Italian reason for a file above its limit, worded the same for both systems' readers.
 */
#include "platform/user_file.h"

namespace scenario::platform {

std::string too_large_reason(std::uint64_t size, const UserFileLimit& limit) {
  return "troppo grande: " + std::to_string(size) + " byte, oltre i " +
         std::to_string(limit.bytes) + " di " + std::string(limit.what);
}

}  // namespace scenario::platform
