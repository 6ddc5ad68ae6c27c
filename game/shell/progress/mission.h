#pragma once

#include <array>

#include "framework/core/utility/enum_names.h"

enum class MissionType { None, Taxi, Police, FireFight, HighwayPrepare, Tutorial };

/// Stored keys are made of these names.
constexpr std::array<Lumo::EnumName<MissionType>, 6> EnumNames(MissionType) {
  using enum MissionType;
  return {{{None, "None"},
           {Taxi, "Taxi"},
           {Police, "Police"},
           {FireFight, "FireFight"},
           {HighwayPrepare, "HighwayPrepare"},
           {Tutorial, "Tutorial"}}};
}

/// One kind of mission in the board's queue.
struct Mission {
  explicit Mission(::MissionType type) : MissionType(type) {}

  ::MissionType MissionType;
  int QueueIndex = 0;
  bool IsCompleted = false;
};
