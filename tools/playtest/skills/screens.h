#pragma once

#include <string_view>
#include <vector>

#include "tools/playtest/player.h"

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
