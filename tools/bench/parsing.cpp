#include "tools/bench/parsing.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/files.h"
#include "platform/json.h"

namespace {

/// `count` empty records in an array, and that array as a member of a record when `inRecord`.
std::string EmptyRecords(std::size_t count, bool inRecord) {
  std::string text = inRecord ? R"({"x": [)" : "[";
  text.reserve(text.size() + count * 4 + 2);
  for (std::size_t record = 0; record < count; ++record) text += record == 0 ? "{}" : ", {}";
  text += inRecord ? "]}" : "]";
  return text;
}

/// The median of three parses, in milliseconds.
double ParseMilliseconds(const std::string& text) {
  double times[3];
  for (double& time : times) {
    const auto start = std::chrono::steady_clock::now();
    const nlohmann::json tree = Platform::Json::TryParse(text);
    time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (tree.is_discarded()) return -1.;
  }
  std::sort(std::begin(times), std::end(times));
  return times[1];
}

}  // namespace

void MeasureParsing(const std::function<void(std::string_view name, double value)>& report) {
  for (const std::size_t count : {10'000, 40'000, 80'000, 160'000}) {
    report(fmt::format("parse_ms_{}_records", count), ParseMilliseconds(EmptyRecords(count, false)));
  }
  // As many as fit in the largest stored file.
  const std::size_t most = (Platform::Files::kStoredFileLimit - 10) / 4;
  report("parse_ms_largest_stored_list", ParseMilliseconds(EmptyRecords(most, true)));
}
