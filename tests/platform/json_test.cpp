/*
 * Holds the Json helpers against nlohmann's own parser and against written-out results. The first
 * three tests cover parsing: the limit on nesting, the cost of long lists, and brackets inside
 * texts. The last covers reading: WholeNumber gives nullopt for what does not fit, while Get and
 * Value throw.
 */
#include "platform/json.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdint>
#include <tuple>

namespace Platform {
namespace {

// Two levels give [[1]] or {"a": {"a": 1}}, and none gives a bare 1.
std::string Nested(int levels, bool isObject) {
  std::string text;
  for (int level = 0; level < levels; ++level) text += isObject ? R"({"a": )" : "[";
  text += "1";
  for (int level = 0; level < levels; ++level) text += isObject ? "}" : "]";
  return text;
}

TEST(Json, TextNestedDeeperThanAnyRecordIsRefusedAndTheRestIsAsItSays) {
  for (const bool isObject : {false, true}) {
    for (const int levels : {0, 1, Json::kMostLevels}) {
      const std::string text = Nested(levels, isObject);
      EXPECT_EQ(Json::Parse(text), nlohmann::json::parse(text)) << text;
      EXPECT_EQ(Json::TryParse<nlohmann::ordered_json>(text), nlohmann::ordered_json::parse(text)) << text;
    }
    // The first depth is one past the limit and pins it exactly; the second lies far beyond it.
    for (const int levels : {Json::kMostLevels + 1, 100'000}) {
      const std::string text = Nested(levels, isObject);
      EXPECT_THROW(Json::Parse(text), nlohmann::json::parse_error) << levels;
      EXPECT_THROW(Json::Parse<nlohmann::ordered_json>(text), nlohmann::json::exception) << levels;
      EXPECT_TRUE(Json::TryParse(text).is_discarded()) << levels;
    }
  }
  EXPECT_THROW(Json::Parse(R"({"a": 1)"), nlohmann::json::parse_error);
  EXPECT_TRUE(Json::TryParse("").is_discarded());
  // nlohmann::json keeps its keys sorted, so b and a change places; ordered_json keeps them as
  // written.
  EXPECT_EQ(Json::Parse(R"({"b": [1, {"c": null}], "a": "x"})").dump(), R"({"a":"x","b":[1,{"c":null}]})");
  EXPECT_EQ(Json::Parse<nlohmann::ordered_json>(R"({"b": 1, "a": 2})").dump(), R"({"b":1,"a":2})");
}

/// Each record that closes once cost the length of the list that holds it, so that these took hours. `build/bench
/// parsing` times them.
TEST(Json, ALongListOfRecordsCostsItsLength) {
  constexpr std::size_t kRecords = 1'000'000;
  std::string list = "[{}";
  for (std::size_t record = 1; record < kRecords; ++record) list += ", {}";
  list += "]";
  for (const std::string& text : {list, R"({"x": )" + list + "}"}) {
    const nlohmann::json tree = Json::Parse(text);
    const nlohmann::json& records = tree.is_array() ? tree : tree.at("x");
    ASSERT_EQ(records.size(), kRecords);
    EXPECT_EQ(records.back(), nlohmann::json::object());
    // dump() writes no spaces, so the kRecords - 1 spaces after the commas go, and in the object
    // form also the one after "x":, which the bool counts as 1.
    EXPECT_EQ(Json::TryParse<nlohmann::ordered_json>(text).dump().size(),
              text.size() - (kRecords - 1) - tree.is_object());
  }
}

TEST(Json, BracketsInTextsAreNoLevels) {
  // One level short of the limit: the outer bracket of the first text fills it up exactly, and the
  // extra bracket of the second goes one past.
  const std::string deep = Nested(Json::kMostLevels - 1, false);
  const std::string quoted = "\"" + std::string(100, '[') + R"(\"\\[{)" + "\"";
  EXPECT_EQ(Json::Parse("[" + quoted + ", " + deep + "]").at(0).get<std::string>().size(), 104u);
  EXPECT_THROW(Json::Parse("[" + quoted + ", [" + deep + "]]"), nlohmann::json::parse_error);
  // If the escaped quote were taken for the end of the text, the ] after it would close a level
  // and the deep part would pass for text, uncounted.
  EXPECT_TRUE(Json::TryParse(R"(["\"]", [)" + deep + "]]").is_discarded());
}

TEST(Json, ANumberBecomesAnIntegerOnlyWhenItIsWholeAndFits) {
  enum class Small : std::uint8_t {};
  const auto read = [](const char* text) {
    // The parser stores -1 as signed, 7 as unsigned and 7.0 as a double, so the cases reach
    // WholeNumber through all three kinds.
    const nlohmann::json number = nlohmann::json::parse(text);
    return std::tuple(Json::WholeNumber<int>(number), Json::WholeNumber<std::int64_t>(number),
                      Json::WholeNumber<std::uint32_t>(number), Json::WholeNumber<Small>(number));
  };
  using std::nullopt;
  using Read = decltype(read("0"));
  // Columns are int, int64, uint32 and an enum over uint8. 9223372036854775807.0 is refused even
  // for int64 because the nearest double is 2^63, one past the largest value;
  // -9223372036854775808.0 is exactly -2^63 and fits.
  const std::pair<const char*, Read> kCases[] = {
      {"7", {7, 7, 7u, Small{7}}},
      {"7.0", {7, 7, 7u, Small{7}}},
      {"-0.0", {0, 0, 0u, Small{0}}},
      {"255", {255, 255, 255u, Small{255}}},
      {"-1", {-1, -1, nullopt, nullopt}},
      {"2147483647.0", {INT_MAX, INT_MAX, 2147483647u, nullopt}},
      {"2147483648", {nullopt, 2147483648, 2147483648u, nullopt}},
      {"-2147483648.0", {INT_MIN, INT_MIN, nullopt, nullopt}},
      {"-2147483649", {nullopt, -2147483649, nullopt, nullopt}},
      {"4294967296.0", {nullopt, 4294967296, nullopt, nullopt}},
      {"9223372036854775807", {nullopt, INT64_MAX, nullopt, nullopt}},
      {"9223372036854775808", {nullopt, nullopt, nullopt, nullopt}},
      {"9223372036854775807.0", {nullopt, nullopt, nullopt, nullopt}},
      {"-9223372036854775808.0", {nullopt, INT64_MIN, nullopt, nullopt}},
      {"18446744073709551615", {nullopt, nullopt, nullopt, nullopt}},
      {"2.5", {nullopt, nullopt, nullopt, nullopt}},
      {"1e300", {nullopt, nullopt, nullopt, nullopt}},
      {"-1e300", {nullopt, nullopt, nullopt, nullopt}},
      {"\"7\"", {nullopt, nullopt, nullopt, nullopt}},
      {"true", {nullopt, nullopt, nullopt, nullopt}},
  };
  for (const auto& [text, expected] : kCases) EXPECT_EQ(read(text), expected) << text;

  const auto record = Json::Parse(R"({"fits": [1, 2.0], "vast": [1, 1e300], "name": "Limo"})");
  EXPECT_EQ(Json::Value(record, "fits", std::vector<int>()), (std::vector<int>{1, 2}));
  // A number that does not fit throws even inside a list; the default is for a missing key.
  EXPECT_THROW(Json::Value(record, "vast", std::vector<int>()), nlohmann::json::out_of_range);
  EXPECT_THROW(Json::Get<int>(record.at("vast").at(1)), nlohmann::json::out_of_range);
  EXPECT_EQ(Json::Value(record, "missing", 3), 3);
  EXPECT_EQ(Json::Value(record, "name", std::string()), "Limo");
  EXPECT_THROW(Json::Value(record, "name", 3), nlohmann::json::type_error) << "as nlohmann reads another type";
}

}  // namespace
}  // namespace Platform
