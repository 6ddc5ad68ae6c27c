#pragma once

#include <nlohmann/json.hpp>
#include <string>

/// For records that come from outside and are read by field name.
namespace Lumo::JsonFields {

/// A number reads as its digits; a member that is missing or of any other kind reads as "".
inline std::string TextOf(const nlohmann::json& record, const char* name) {
  const auto member = record.find(name);
  if (member == record.end()) return {};
  return member->is_string() ? member->get<std::string>() : member->is_number() ? member->dump() : "";
}

/// Bytes that are not UTF-8, as a web page may hold, are replaced.
inline std::string Write(const nlohmann::ordered_json& record) {
  return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Lumo::JsonFields
