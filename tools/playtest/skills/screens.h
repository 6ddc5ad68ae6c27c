#pragma once

#include <string_view>
#include <vector>

#include "engine/math/shapes.h"
#include "tools/playtest/player.h"

class Camera;
class QuadRenderer;

struct Layout {
  /// Buttons that a child must find: on the screen, within reach, and at least 15 % of its height.
  std::vector<std::string_view> main;
  /// Whatever else must be seen whole, such as a window's panel.
  std::vector<std::string_view> whole;
};

/// Looks at the screen as it is on a tablet, a long phone and a common phone, and ends on the last. On each, every
/// button within reach lies on the screen, clear of the others, and `layout` holds. Each shape gets a picture, named
/// after `name` and the shape.
void LookInEveryShape(Player& child, std::string_view name, const Layout& layout = {});

/// In screen pixels, around an interface object however it is turned.
Rect OnScreen(GameObject& object);
/// In screen pixels, around the quads that a renderer paints in the world, as a camera (the main one unless given) sees
/// them through the bend.
Rect OnScreen(const QuadRenderer& renderer, const Camera* camera = nullptr);
bool Overlap(const Rect& first, const Rect& second);
