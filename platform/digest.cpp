/*
 * Wraps the MD5 and UUID libraries, whose text goes into buffers on the stack and is copied into
 * the returned strings.
 */
#include "platform/digest.h"

#include <md5.h>
#include <uuid/uuid.h>

#include <cstdint>

namespace Platform {

std::string Md5(std::string_view bytes) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

std::string NewUuid() {
  uuid_t uuid;
  uuid_generate_random(uuid);
  char text[UUID_STR_LEN];
  uuid_unparse_lower(uuid, text);
  return text;
}

}  // namespace Platform
