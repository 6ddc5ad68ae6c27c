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

}  // namespace
}  // namespace Platform
