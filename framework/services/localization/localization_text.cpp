#include "framework/services/localization/localization_text.h"

#include <pugixml.hpp>

#include "engine/scene/resources.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/services/json_fields.h"
#include "framework/services/text_utils.h"
#include "platform/json.h"

namespace Lumo::Localization {
namespace {

constexpr std::string_view kKeysColumn = "Keys";
constexpr std::string_view kLineBreaks = "\r\n";

std::optional<LocalizationText> ParseJson(std::string_view content) {
  const auto document = Platform::Json::TryParse(content);
  const auto entries = document.find("data");
  if (entries == document.end() || !entries->is_array()) return std::nullopt;
  LocalizationText table;
  for (const nlohmann::json& entry : *entries) {
    table.data.push_back({JsonFields::TextOf(entry, "key"), JsonFields::TextOf(entry, "text")});
  }
  return table;
}

std::optional<LocalizationText> ParseXml(std::string_view content) {
  pugi::xml_document document;
  if (!document.load_buffer(content.data(), content.size())) return std::nullopt;
  const pugi::xml_node entries = document.child("LocalizationText").child("data");
  if (!entries) return std::nullopt;
  LocalizationText table;
  for (const pugi::xml_node entry : entries.children("String")) {
    table.data.push_back({entry.attribute("key").value(), entry.attribute("text").value()});
  }
  return table;
}

std::optional<std::string> CellText(const CSVReader::Row& row, std::string_view column) {
  const auto cell = row.find(column);
  if (cell == row.end()) return std::nullopt;
  const std::string text = std::visit([](const auto& value) { return fmt::format("{}", value); }, cell->second);
  return std::string(TextUtils::Trim(text));
}

/// A row that is too short for the language is left out.
std::optional<LocalizationText> ParseCsv(std::string_view content, std::string_view column) {
  const std::vector<CSVReader::Row> rows = CSVReader::Read(content);
  if (rows.empty() || !rows.front().contains(column)) return std::nullopt;
  LocalizationText table;
  for (const CSVReader::Row& row : rows) {
    const auto key = CellText(row, kKeysColumn);
    const auto text = CellText(row, column);
    if (key && text) table.data.push_back({*key, *text});
  }
  return table;
}

/// Cuts at each comma that has an even number of quotes after it.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  auto quotesLeft = std::ranges::count(line, '"');
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotesLeft;
    if (line[i] != ',' || quotesLeft % 2 != 0) continue;
    cells.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

CSVReader::Row::mapped_type ReadCell(std::string_view cell) {
  std::string text(TextUtils::Trim(cell, "\""));
  std::erase(text, '\\');
  if (const auto integer = TextUtils::ParseInt(text)) return *integer;
  if (const auto real = TextUtils::ParseFloat(text)) return *real;
  return text;
}

std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of(kLineBreaks));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

}  // namespace

std::optional<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format,
                                                           std::string_view lang_key) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot: return ParseJson(content);
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot: return ParseXml(content);
    case TextFormat::Obsolete: return ParseCsv(content, lang_key);
    default: return std::nullopt;
  }
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
  if (const auto found = std::ranges::find(data, key, &LocalTextData::key); found != data.end()) return found->text;
  Resources::ReportMissing("text", key);
  if (!defVal.empty()) return std::string(defVal);
  LumoDebugExtensions::Error(LumoDebug::Localization, fmt::format("Text with key '{}'  does not exist .", key));
  return std::string(empty);
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
  const std::vector<std::string_view> columns = SplitCells(TakeLine(data));
  std::vector<Row> rows;
  while (!data.empty()) {
    const std::vector<std::string_view> cells = SplitCells(TakeLine(data));
    if (cells.front().empty()) continue;
    Row& row = rows.emplace_back();
    for (std::size_t i = 0; i < std::min(columns.size(), cells.size()); ++i) {
      row[std::string(columns[i])] = ReadCell(cells[i]);
    }
  }
  return rows;
}

}  // namespace Lumo::Localization
