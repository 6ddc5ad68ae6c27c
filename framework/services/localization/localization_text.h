#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/services/localization/language.h"
#include "framework/services/localization/text_format.h"

namespace Lumo::Localization {

struct LocalTextData {
  bool operator==(const LocalTextData&) const = default;

  std::string key;
  std::string text;
};

/// The texts of one language.
struct LocalizationText {
  static constexpr std::string_view empty = "####";

  /// None when the content is no table of that format. Only the comma-separated one needs `lang_key`, its column.
  static std::optional<LocalizationText> TryParse(std::string_view content, TextFormat format,
                                                  std::string_view lang_key);

  /// The text of the first entry with that key. Without one it is `defVal`, or "####" and an error line when that is
  /// empty.
  std::string Get(std::string_view key, std::string_view defVal) const;

  Languages::Language loaded_lang = Languages::Language::None;
  std::vector<LocalTextData> data;
};

/// Reads comma-separated values whose first line names the columns. A comma between double quotes does not separate.
namespace CSVReader {

using Row = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

std::vector<Row> Read(std::string_view data);

}  // namespace CSVReader

}  // namespace Lumo::Localization
