/*
 * Gets the text table of one language and hands it to the callback. `GetInstruction` reads the
 * built-in resources when the identifier is no valid URL; otherwise it tries the cached file and
 * then downloads. These sources all pass their content through `TryDeliver`, so nothing reaches
 * the callback as a table without having been parsed. A source that fails returns false, and the
 * callback gets none only when no other source is left to try.
 */
#include "framework/services/localization/loadable_lang_text.h"

#include "engine/math/scalar.h"
#include "engine/scene/resources.h"
#include "engine/time/time.h"
#include "framework/core/diagnostics/catched_exception.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/services/localization/localization_manager.h"
#include "framework/services/text_utils.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/http.h"

namespace Lumo::Localization {
namespace {

bool IsLoadable(TextFormat format) { return format != TextFormat::none && format != TextFormat::Obsolete; }

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                                   Languages::Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)),
      _format(format),
      _targetLang(targetLang),
      _onDone(std::move(onDone)) {
  if (IsLoadable(format)) return;
  LumoDebugExtensions::Error(LumoDebug::Localization, fmt::format("LoadableLangText are not supported text format {}",
                                                                  format == TextFormat::none ? "none" : "Obsolete"));
}

// Keeps the fraction of the current second: at 12.3 seconds it is 0.3.
float LoadableLangText::Progress() const { return Repeat(Time::Now(), 1.f); }

Routine LoadableLangText::GetInstruction() {
  if (!IsLoadable(_format)) co_return;
  if (!IsValidURL()) {
    if (!LoadFromResources()) _onDone(std::nullopt, _targetLang);
    co_return;
  }
  const std::optional<std::string> cachedPath = GetCachePath(identifier);
  if (cachedPath && LoadFromCache(*cachedPath)) co_return;
  co_await Download(cachedPath);
}

// `cachedPath` is taken by value, so the coroutine holds its own copy while it waits over several
// frames.
Routine LoadableLangText::Download(std::optional<std::string> cachedPath) {
  // The extension is added for the request only; the cache path is made from the bare identifier.
  const Platform::HttpRequest request(Platform::HttpRequest::Setup{
      .url = identifier + std::string(LocalizationManager::FileExtension(_format)), .maxBytes = kLargestTableBytes});
  do {
    co_await NextFrame();
  } while (!request.IsDone());

  const bool successfully = request.Succeeded() && TryDeliver(request.Body());
  if (!successfully) _onDone(std::nullopt, _targetLang);
  co_await NextFrame();
  // Only a body that parsed is cached. The table was delivered a frame earlier, so a failed write
  // does not take it from the player.
  if (successfully && cachedPath) {
    Utils::Try("LoadableLangText: Write cache error:", [&] { Platform::Files::Write(*cachedPath, request.Body()); });
  }
}

// Stays silent on failure, so that a bad cached file can still be followed by a download.
bool LoadableLangText::TryDeliver(std::string_view content) {
  const auto table = LocalizationText::TryParse(content, _format, NameOf(_targetLang));
  if (table) _onDone(table, _targetLang);
  return table.has_value();
}

// `loaded` stays false when the resource is missing, is no table or throws while being read, and
// `GetInstruction` then reports none.
bool LoadableLangText::LoadFromResources() {
  bool loaded = false;
  Utils::Try("LoadableLangText: could not read resources " + identifier + "\n", [&] {
    const std::optional<std::string> content = Resources::Read(identifier);
    loaded = content && TryDeliver(*content);
  });
  return loaded;
}

// The application's version is part of the file name, so after an update the old file is no longer
// found and the table is downloaded anew.
std::optional<std::string> LoadableLangText::GetCachePath(std::string_view url) {
  const std::string folder = Platform::Folders::Cache() + std::string(cacheFolder);
  if (!Utils::Try("LoadableLangText", [&] { Platform::Files::MakeFolder(folder); })) return std::nullopt;
  return folder + TextUtils::FileName(url) + Platform::Device().applicationVersion + ".t";
}

// A missing file is an ordinary miss and is not logged. One that cannot be read or parsed is
// removed, so that it is not met again, and false sends `GetInstruction` on to the download.
bool LoadableLangText::LoadFromCache(const std::string& cachedPath) {
  if (!Platform::Files::Exists(cachedPath)) return false;
  const std::optional<std::string> content = Platform::Files::Read(cachedPath, kLargestTableBytes);
  if (content && TryDeliver(*content)) return true;
  Utils::LogException(std::runtime_error(cachedPath),
                      content ? "LoadableLangText: Cached table is no table:" : "LoadableLangText: Read cache error:");
  if (!Platform::Files::Remove(cachedPath)) {
    Utils::LogException(std::runtime_error(cachedPath), "LoadableLangText: Delete cache error:");
  }
  return false;
}

}  // namespace Lumo::Localization
