#pragma once

/// The side that the tutorial asks the player to turn to.
enum class TurnDirection { Left, Right };
