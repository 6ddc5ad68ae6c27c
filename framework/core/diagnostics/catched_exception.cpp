/*
 * Formats caught exceptions into one error text, using the short name of the type actually thrown.
 */
#include "framework/core/diagnostics/catched_exception.h"

#include "engine/scene/object.h"
#include "platform/log.h"

namespace Lumo {

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  // Searches backwards from the first '<', so scopes in template arguments do not count:
  // "a::B<c::D>" gives "B<c::D>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(fmt::format("{} {} - {}", prefix, ShortTypeName(typeid(e)), e.what())) {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
  ::Log::Error("{}\n^^^", CatchedException(prefix, e).what());
}

}  // namespace Lumo
