#include "platform/json.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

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
    for (const int levels : {Json::kMostLevels + 1, 100'000}) {
      const std::string text = Nested(levels, isObject);
      EXPECT_THROW(Json::Parse(text), nlohmann::json::parse_error) << levels;
      EXPECT_THROW(Json::Parse<nlohmann::ordered_json>(text), nlohmann::json::exception) << levels;
      EXPECT_TRUE(Json::TryParse(text).is_discarded()) << levels;
    }
  }
  EXPECT_THROW(Json::Parse(R"({"a": 1)"), nlohmann::json::parse_error);
  EXPECT_TRUE(Json::TryParse("").is_discarded());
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
    EXPECT_EQ(Json::TryParse<nlohmann::ordered_json>(text).dump().size(),
              text.size() - (kRecords - 1) - tree.is_object());
  }
}

TEST(Json, BracketsInTextsAreNoLevels) {
  const std::string deep = Nested(Json::kMostLevels - 1, false);
  const std::string quoted = "\"" + std::string(100, '[') + R"(\"\\[{)" + "\"";
  EXPECT_EQ(Json::Parse("[" + quoted + ", " + deep + "]").at(0).get<std::string>().size(), 104u);
  EXPECT_THROW(Json::Parse("[" + quoted + ", [" + deep + "]]"), nlohmann::json::parse_error);
  EXPECT_TRUE(Json::TryParse(R"(["\"]", [)" + deep + "]]").is_discarded());
}

}  // namespace
}  // namespace Platform
