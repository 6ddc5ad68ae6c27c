#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

/// Records in JSON files. A record's type has `to_json` and `from_json` beside it, and ".json" may be left off names.
namespace JsonData {

/// The application's data folder.
std::string path();

namespace Detail {
/// Hands the file's content to `take`, if it is there. One that cannot be understood is set aside.
void Read(std::string_view folder, std::string_view fileName, const std::function<void(const nlohmann::json&)>& take);
void Write(std::string_view folder, std::string_view fileName, const nlohmann::json& record);
}  // namespace Detail

/// A fresh record when the file is missing or damaged.
template <class T>
T LoadFile(std::string_view folder, std::string_view fileName) {
  T record;
  Detail::Read(folder, fileName, [&record](const nlohmann::json& json) { record = json.get<T>(); });
  return record;
}

/// Replaces the file in one step. A record that converts to null is refused.
template <class T>
void Save(std::string_view folder, std::string_view fileName, const T& record) {
  Detail::Write(folder, fileName, record);
}

}  // namespace JsonData
