/*
 * Keeps notification records as a JSON array in one file, with no copy in memory. Each change
 * loads the file, edits the list and writes all of it back. Records are checked both before they
 * are stored and after they are read, so the other functions use "id" and "targetTime" without
 * looking for them first.
 */
#include "platform/services/notifications.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/calendar.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/json.h"

namespace Platform {
namespace {

using Record = nlohmann::ordered_json;

std::string StorePath() { return Folders::Data() + "/notifications.json"; }

/// The times and periods are milliseconds of 64 bits, and the number is an `int`.
bool IsRecord(const Record& record) {
  // The unnamed last argument only carries the type whose range the number must fit.
  const auto isInteger = [&record]<class Whole>(const char* name, bool mayBeMissing, Whole) {
    const auto member = record.find(name);
    if (member == record.end()) return mayBeMissing;
    return member->is_number_integer() && Json::WholeNumber<Whole>(*member).has_value();
  };
  return record.is_object() && isInteger("id", false, int{}) && isInteger("targetTime", false, std::int64_t{}) &&
         isInteger("repeatRate", true, std::int64_t{});
}

// A single bad record is enough for the whole file to be set aside and the list to start empty.
std::vector<Record> Load() {
  const auto stored = Files::ReadStored(StorePath());
  if (!stored) return {};
  const Record records = Json::TryParse<Record>(*stored);
  if (records.is_array() && std::all_of(records.begin(), records.end(), IsRecord)) return records;
  Files::SetAside(StorePath());
  return {};
}

// Saves even if nothing changed; if `change` throws, the file stays as it was.
template <class Change>
void Edit(Change change) {
  std::vector<Record> records = Load();
  change(records);
  Files::Save(StorePath(), Record(records).dump());
}

std::int64_t RepeatMilliseconds(const Record& record) { return record.value("repeatRate", std::int64_t{0}); }

std::int64_t NowMilliseconds() { return Calendar::Now().time_since_epoch().count(); }

}  // namespace

void LocalNotifications::Schedule(const std::string& json) {
  const Record record = Json::TryParse<Record>(json);
  if (!IsRecord(record)) throw std::invalid_argument("Not a notification record");
  Edit([&](std::vector<Record>& records) {
    // Removing the old record first keeps ids unique; the replacement goes to the end of the list.
    std::erase_if(records, [&](const Record& other) { return other["id"] == record["id"]; });
    records.push_back(record);
  });
}

void LocalNotifications::Cancel(int id) {
  Edit([&](std::vector<Record>& records) {
    std::erase_if(records, [&](const Record& record) { return record["id"] == id; });
  });
}

void LocalNotifications::CancelAll() {
  Edit([](std::vector<Record>& records) { records.clear(); });
}

void LocalNotifications::CancelObsolete() {
  Edit([](std::vector<Record>& records) {
    std::erase_if(records, [](const Record& record) {
      // A record without "repeatRate" reads as 0 here, so it counts as one that does not repeat.
      return RepeatMilliseconds(record) <= 0 && record["targetTime"] < NowMilliseconds();
    });
  });
}

void LocalNotifications::Restore() {
  Edit([now = NowMilliseconds()](std::vector<Record>& records) {
    for (Record& record : records) {
      const std::int64_t period = RepeatMilliseconds(record);
      const std::int64_t target = record["targetTime"];
      // Ruling out negative targets also keeps `now - target` from overflowing.
      if (period <= 0 || target < 0 || target >= now) continue;
      // The next of its times after now, or the last time there is for a period that long.
      const std::int64_t wait = period - (now - target) % period;
      // With target 400, period 250 and now 1000, 600 % 250 is 100, so the wait is 150 and the new
      // target 1150, which is 400 + 3 * 250. The limit is tested by subtraction because `now +
      // wait` itself could overflow.
      record["targetTime"] =
          wait > std::numeric_limits<std::int64_t>::max() - now ? std::numeric_limits<std::int64_t>::max() : now + wait;
    }
  });
}

std::string LocalNotifications::List() const {
  const std::vector<Record> records = Load();
  if (records.empty()) return {};
  // One line, with blanks at which a screen can wrap it.
  std::string list = Record(records).dump(0);
  // Line breaks inside strings are escaped in JSON, so only those between elements are replaced.
  std::ranges::replace(list, '\n', ' ');
  return list;
}

}  // namespace Platform
