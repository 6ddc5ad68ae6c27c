/*
 * Carries JSON records between memory and the platform's file functions, building each path from a
 * folder and a name.
 */
#include "game/shell/progress/json_data.h"

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/json.h"
#include "platform/log.h"

namespace JsonData {

namespace {

constexpr std::string_view kExtension = ".json";
constexpr int kIndent = 4;

std::string FullPath(std::string_view folder, std::string_view fileName) {
  // Adds the extension only if the name does not contain it: "save" and "save.json" both give
  // "save.json".
  return fmt::format("{}/{}{}", folder, fileName,
                     fileName.find(kExtension) == std::string_view::npos ? kExtension : "");
}

}  // namespace

std::string path() { return Platform::Folders::Data(); }

void Detail::Read(std::string_view folder, std::string_view fileName,
                  const std::function<void(const nlohmann::json&)>& take) {
  const std::string file = FullPath(folder, fileName);
  const std::optional<std::string> text = Platform::Files::ReadStored(file);
  if (!text) {
    Log::Info("Cannot load game data! {}", file);
    // Nothing is handed to take, so LoadFile returns its default record.
    return;
  }
  try {
    // The try covers take as well, so valid JSON that does not fit the record's type also has its
    // file set aside.
    take(Platform::Json::Parse(*text));
  } catch (const nlohmann::json::exception&) {
    Platform::Files::SetAside(file);
  }
}

void Detail::Write(std::string_view folder, std::string_view fileName, const nlohmann::json& record) {
  if (record.is_null()) {
    Log::Error("Trying to save null data!");
    return;
  }
  const std::string file = FullPath(folder, fileName);
  Platform::Files::Save(file, record.dump(kIndent));
  Log::Info("<color=red>Saved! </color>{}", file);
}

}  // namespace JsonData
