#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// The MD5 digest as 32 lower-case hexadecimal digits. It tells versions apart; it is no defence against forgery.
std::string Md5(std::string_view bytes);

/// A random UUID in lower case, with its dashes.
std::string NewUuid();

}  // namespace Platform
