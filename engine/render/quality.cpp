/*
 * Keeps the chosen quality level and looks up its settings in a fixed table.
 */
#include "engine/render/quality.h"

#include <array>

#include "engine/math/scalar.h"

namespace Quality {
namespace {

// Indexed by level, so the order must follow kLow, kMiddle and kHigh.
constexpr std::array<Settings, kLevelCount> kLevels{{
    {.name = "Low", .fogReach = 0.75f, .detailReach = 0.65f, .samples = 1},
    {.name = "Middle", .fogReach = 1.f, .detailReach = 1.f, .samples = 1},
    {.name = "High", .fogReach = 1.f, .detailReach = 1.5f, .samples = 4},
}};

int currentLevel = kMiddle;

// Keeps every index within the table: 7 becomes 2, and -1 becomes 0.
int Nearest(int level) { return Clamp(level, kLow, kHigh); }

}  // namespace

int Level() { return currentLevel; }
void SetLevel(int level) { currentLevel = Nearest(level); }
std::string_view Name(int level) { return kLevels[Nearest(level)].name; }
const Settings& Current() { return kLevels[currentLevel]; }

}  // namespace Quality
