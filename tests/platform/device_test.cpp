/*
 * Checks how the platform layer reads the machine: language from the environment, links passed to
 * an opener, figures parsed out of hardware text, and conversion between UTC and local time. The
 * hardware parsers take streams, so fixed text stands in for a real machine, while the other tests
 * set environment variables or the shared Device() for the whole process.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include <climits>
#include <sstream>

#include "platform/calendar.h"
#include "platform/hardware.h"
#include "tests/support/log_capture.h"

namespace Platform {
namespace {

using namespace std::chrono;

TEST(Device, TakesItsLanguageFromTheLocale) {
  using enum SystemLanguage;
  // "fil" and "rue" begin with "fi" and "ru", so matching on two letters would wrongly give
  // Finnish and Russian.
  const std::tuple<const char*, SystemLanguage, const char*> cases[] = {
      {"ru_RU.UTF-8", Russian, "Russian"},
      {"uk:ru", Ukrainian, "Ukrainian"},
      {"C.UTF-8", English, "English"},
      {"zh-TW", ChineseTraditional, "Chinese"},
      {"fi_FI@euro", Finnish, "Finnish"},
      {"fil_PH", Unknown, "Filipino"},
      {"rue_SK", Unknown, ""},
  };
  // LANGUAGE must win over LANG: even the unknown "rue_SK" may not fall back to German.
  setenv("LANG", "de_DE.UTF-8", 1);
  for (const auto& [locale, language, name] : cases) {
    setenv("LANGUAGE", locale, 1);
    const DeviceProfile profile = DeviceProfile::OfThisMachine();
    EXPECT_EQ(profile.language, language) << locale;
    EXPECT_EQ(profile.languageName, name) << locale;
  }
}

TEST(Device, OpensOnlyLinks) {
  const LogCapture log;
  std::vector<std::string> opened;
  // The comma makes the opener report success, so each false below is OpenLink's own refusal.
  Device().linkOpener = [&](const std::string& url) { return opened.push_back(url), true; };
  for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "https://a\nb"}) EXPECT_FALSE(OpenLink(url));
  EXPECT_TRUE(OpenLink("market://details?id=a&b=$(c)"));
  EXPECT_THAT(opened, testing::ElementsAre("market://details?id=a&b=$(c)"));
}

TEST(Hardware, FiguresThatNoIntHoldsAreNotTold) {
  // Zero and oversized clocks are passed over in favour of a later processor's, and fractions are
  // cut off: 3100.999 gives 3100.
  const std::pair<const char*, int> kProcessors[] = {
      {"processor\t: 0\ncpu MHz\t\t: 2400.000\n", 2400},
      {"cpu MHz\t\t: 0.000\ncpu MHz\t\t: 3100.999\n", 3100},
      {"cpu MHz\t\t: 99999999999.000\n", 0},
      {"cpu MHz\t\t: 99999999999.000\ncpu MHz\t\t: 1800.000\n", 1800},
      {"model name\t: 2400\n", 0},
  };
  for (const auto& [text, megahertz] : kProcessors) {
    std::istringstream processors(text);
    EXPECT_EQ(ProcessorMegahertzIn(processors), megahertz) << text;
  }
  // 2 to the 51st bytes are 2 to the 31st megabytes, one more than an int holds.
  const std::pair<const char*, int> kGraphicsMemory[] = {
      {"8573157376\n", 8176},
      {"2251799813685247\n", INT_MAX},
      {"2251799813685248\n", 0},
      {"99999999999999999999\n", 0},
      {"-5\n", 0},
      {"", 0},
  };
  for (const auto& [text, megabytes] : kGraphicsMemory) {
    std::istringstream bytes(text);
    EXPECT_EQ(MegabytesIn(bytes), megabytes) << text;
  }
}

TEST(Calendar, LocalTimeFollowsTheZoneAcrossTheChangeToSummerTime) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  const auto changeDay = 2024y / March / 31;
  // Clocks go from 02:00 to 03:00 that day, at 01:00 UTC: 00:30 UTC is 01:30 local, but 01:30 UTC
  // is 03:30.
  for (const auto& [utc, local] : {std::pair(30min, 90min), std::pair(90min, 210min)}) {
    EXPECT_EQ(Calendar::ToLocal(sys_days(changeDay) + utc), local_days(changeDay) + local);
    EXPECT_EQ(Calendar::FromLocal(local_days(changeDay) + local), sys_days(changeDay) + utc);
  }
}

}  // namespace
}  // namespace Platform
