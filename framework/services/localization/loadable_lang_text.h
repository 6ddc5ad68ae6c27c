#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/action.h"
#include "framework/core/scenes/loadables/loadable_object.h"
#include "framework/core/settings/path_info.h"
#include "framework/services/localization/localization_text.h"

namespace Lumo::Localization {

/// Fetches one language's table from the built-in resources or from a server. A downloaded one is cached for as long
/// as the application's version stays the same.
class LoadableLangText final : public LoadableObject {
 public:
  /// The table is none after a failure.
  using LoadResult = Action<const std::optional<LocalizationText>&, Languages::Language>;

  static constexpr std::string_view cacheFolder = "/CachedText/";
  /// Of a table, as it is downloaded and as it is read from the cache.
  static constexpr std::uint64_t kLargestTableBytes = 16u << 20;

  /// None when the cache's folder cannot be made.
  static std::optional<std::string> GetCachePath(std::string_view url);

  /// With a format that cannot be loaded it writes an error line and never calls back.
  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Languages::Language targetLang);

  /// A table's size is not known beforehand, so this is a ramp that repeats every second.
  float Progress() const override;

 private:
  Routine GetInstruction() override;
  bool LoadFromResources();
  bool LoadFromCache(const std::string& cachedPath);
  Routine Download(std::optional<std::string> cachedPath);
  /// Calls back when the content is a table.
  bool TryDeliver(std::string_view content);

  TextFormat _format;
  Languages::Language _targetLang;
  LoadResult _onDone;
};

}  // namespace Lumo::Localization
