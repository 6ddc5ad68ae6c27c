#pragma once

#include "content/models/kit/model.h"
#include "engine/scene/game_object.h"

/// The corner of town that the main menu shows: a square at the origin, and a street of shops and hills behind it.
namespace Content::MenuTown {

/// The middle of the pavement in front of the shops.
inline constexpr float kPavementZ = -9.f;
inline constexpr float kPavementHeight = 0.15f;
/// On that pavement, beyond the edge of the widest screen.
inline constexpr float kOutOfSightX = 21.f;

void Build(GameObject& parent);
Model Cloud();

}  // namespace Content::MenuTown
