/*
 * Turns a store's reply into an `ApplicationInfo`. For Android a `PageReader` walks forward
 * through the web page, so the fields have to be read in the order in which the page holds them,
 * and a field that is not found keeps the value the caller passed in. For iOS the first record of
 * a JSON reply is taken, and a reply that cannot be read gives none.
 */
#include <nlohmann/json.hpp>

#include "framework/core/utility/utils.h"
#include "framework/services/store/page_reader.h"
#include "framework/services/store/store_pages.h"
#include "framework/services/text_utils.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace Lumo {
namespace {

constexpr std::size_t kLongestDescriptionCharacters = 100;
// With the three dots a shortened text has 98 characters and stays within the limit: 100
// characters are kept whole, 101 become 95 and the dots.
constexpr std::size_t kShortenedDescriptionCharacters = 95;

/// A page this long begins with so many bytes of scripts, which are passed over.
constexpr std::size_t kLongPageBytes = 400'000;
// Must stay below `kLongPageBytes`, or the cut could go past the end of the page.
constexpr std::size_t kScriptBytes = 350'000;

constexpr std::string_view kQuote = "\"";
constexpr std::string_view kIconMarker = "<img src=\"";
constexpr std::string_view kIconSize = "=w240";

// Passes over images whose address lacks the size mark. Each successful `Take` moves the reader
// on, so the loop ends at a match or when no image is left.
std::optional<std::string_view> FindIcon(PageReader& reader) {
  auto address = reader.Take({kIconMarker}, kQuote);
  while (address && address->find(kIconSize) == address->npos) address = reader.Take({kIconMarker}, kQuote);
  return address;
}

/// The text around the first point after the marker, from the digits before it up to the next tag.
std::optional<std::string> FindVersion(PageReader& reader) {
  // Both calls meet the same point, since `Take` stops behind its markers and not behind the
  // terminator. For version 1.24.3 the first gives everything up to the 1, of which the trailing
  // digits are kept, and the second gives 24.3.
  const auto beforePoint = reader.Take({">Current Version<"}, ".");
  const auto afterPoint = beforePoint ? reader.Take({"."}, "<") : std::nullopt;
  if (!afterPoint) return std::nullopt;
  return fmt::format("{}.{}", beforePoint->substr(beforePoint->find_last_not_of("0123456789") + 1), *afterPoint);
}

void ReportWrongPage(std::string_view page) {
  Log::Warning("Parse wrong Applciation page");
  try {
    Platform::Files::Write("./LastPageAdContent.data", page);
  } catch (const std::system_error&) {
    // The copy is only a help for whoever mends the markers.
  }
}

}  // namespace

std::string ShortenDescription(std::string_view description) {
  if (TextUtils::CountCharacters(description) <= kLongestDescriptionCharacters) return std::string(description);
  return fmt::format("{}...", TextUtils::FirstCharacters(description, kShortenedDescriptionCharacters));
}

std::optional<ApplicationInfo> ApplicationInfoLoader::ParseAndroidPage(std::string_view page, ApplicationInfo info) {
  if (page.size() > kLongPageBytes) page.remove_prefix(kScriptBytes);
  PageReader reader(page);
  if (!page.starts_with(kIconMarker)) {
    const auto icon = FindIcon(reader);
    if (!icon) {
      ReportWrongPage(page);
      return std::nullopt;
    }
    info.artworkUrl100 = *icon;
  }
  if (const auto name = reader.Take({"itemprop=\"name\">", ">"}, "<")) {
    info.trackName = Utils::UnencodeHtml(std::string(*name));
  }
  if (const auto account = reader.Take({"href=\"/store/apps/dev"}, kQuote)) {
    info.artistId = fmt::format("{}{}", ApplicationInfo::androidAccountIdPrefix, *account);
  }
  if (const auto sources = reader.Take({"data-screenshot-item-index=", "srcset=\""}, kQuote)) {
    // Keeps the first address of the list: `a.png 1x, b.png 2x` gives `a.png`. Without a space the
    // whole text is taken.
    info.SetImageURL(std::string(sources->substr(0, sources->find(' '))));
  }
  if (const auto description = reader.Take({"<meta itemprop=\"description\" ", "content=\""}, "\">")) {
    info.description = ShortenDescription(*description);
  }
  if (const auto version = FindVersion(reader)) info.version = *version;
  return info;
}

std::optional<ApplicationInfo> ApplicationInfoLoader::ParseiOSPage(std::string_view page) {
  try {
    const auto lookup = Platform::Json::Parse(page);
    const nlohmann::json& results = lookup.at("results");
    if (!results.empty()) return ApplicationInfo::FromRecord(results.at(0));
    Log::Error("AppiOSLookup is empty");
  } catch (const std::exception&) {
    // Not a reply of the lookup service.
  }
  return std::nullopt;
}

}  // namespace Lumo
