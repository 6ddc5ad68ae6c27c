#pragma once

#include <array>
#include <string_view>

enum class MissionType { None, Taxi, Police, FireFight, HighwayPrepare, Tutorial };

/// The member's name, which stored keys are made of.
constexpr std::string_view NameOf(MissionType type) {
  constexpr std::array kNames{"None", "Taxi", "Police", "FireFight", "HighwayPrepare", "Tutorial"};
  return kNames.at(static_cast<std::size_t>(type));
}

/// One kind of mission in the board's queue.
struct Mission {
  explicit Mission(::MissionType type) : MissionType(type) {}

  ::MissionType MissionType;
  int QueueIndex = 0;
  bool IsCompleted = false;
};
