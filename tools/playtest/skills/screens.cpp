/*
 * The interface is checked in several screen shapes by measuring rectangles in pixels.
 * LookInEveryShape resizes the window, takes a picture and hands over to CheckLayout, which goes
 * through the named objects and then lets CheckButtons compare the remaining buttons pair by pair.
 * All of them measure with OnScreen and judge against the current Screen::Size(), so the resize
 * has to come first.
 */
#include "tools/playtest/skills/screens.h"

#include "engine/render/camera.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/world_bend.h"
#include "engine/ui/selectable.h"

Rect OnScreen(GameObject& object) {
  const RectTransform& rect = RectTransform::Of(object);
  const Rect local = rect.LocalRect();
  // Starting from the opposite extremes lets the first corner set both limits.
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  // All four corners are needed for a turned object. A square of 100 pixels turned by 45 degrees
  // is about 141 wide, but two opposite corners alone could give a width of 0.
  for (const Vec2& corner :
       {local.position, local.Max(), Vec2(local.position.x, local.Max().y), Vec2(local.Max().x, local.position.y)}) {
    const Vec2 point(rect.transform.TransformPoint(Vec3(corner, 0.f)));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low, high - low};
}

Rect OnScreen(const QuadRenderer& renderer, const Camera* camera) {
  QuadList quads;
  renderer.FillQuads(quads);
  const Bend bend = WorldBend::Current();
  const Camera& seer = camera ? *camera : *Camera::Main();
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Quad& quad : quads.Quads()) {
    for (const QuadVertex& corner : quad) {
      const Vec3 point = renderer.transform.TransformPoint(corner.position);
      // The bend lowers a point before the camera projects it, and only for styles that lie in the
      // world; the others are projected where they stand.
      const Vec2 seen(seer.WorldToScreenPoint(point - kUp * (renderer.style.inWorld ? bend.Drop(point) : 0.f)));
      low = glm::min(low, seen);
      high = glm::max(high, seen);
    }
  }
  return {low, high - low};
}

// The comparison is strict, so rectangles that only touch do not overlap: 0 to 10 and 10 to 20 lie
// apart.
bool Overlap(const Rect& first, const Rect& second) {
  return glm::all(glm::lessThan(first.position, second.Max())) && glm::all(glm::lessThan(second.position, first.Max()));
}

namespace {

// The least height of a main button as a share of the screen's: 108 pixels of 720, about 115 of
// 768.
constexpr float kMainShare = 0.15f;
/// Buttons are round or have rounded corners, so their rectangles may meet by this share of their sides.
constexpr float kRoundedCorner = 0.15f;
/// A picture's outline may reach a pixel beyond the screen's edge.
constexpr float kEdgePixels = 1.f;

struct Shape {
  Platform::PixelSize size;
  const char* name;
};

constexpr std::array kShapes{Shape{{1024, 768}, "4x3"}, Shape{{1600, 720}, "20x9"}, Shape{{1280, 720}, "16x9"}};

// With the allowance, a screen 1280 wide accepts anything from -1 to 1281.
bool IsOnScreen(const Rect& rect) {
  return glm::all(glm::greaterThanEqual(rect.position, Vec2(-kEdgePixels))) &&
         glm::all(glm::lessThanEqual(rect.Max(), Screen::Size() + kEdgePixels));
}

// A side of 100 pixels keeps its middle 70. Two such buttons side by side may therefore share up
// to 30 pixels before they count as overlapping.
Rect Inset(const Rect& rect) {
  return {rect.position + rect.size * kRoundedCorner, rect.size * (1.f - 2.f * kRoundedCorner)};
}

std::string Describe(const Rect& rect) {
  return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", rect.position.x, rect.position.y, rect.Max().x,
                     rect.Max().y);
}

/// Every button that the screen shows, so that each can be checked: painted, and within reach unless its middle lies
/// off the screen.
std::vector<GameObject*> ButtonsWithinReach() {
  std::vector<GameObject*> buttons;
  for (const Ref<Selectable> button : FindComponents<Selectable>()) {
    GameObject& object = button->gameObject;
    if (!button->IsInteractable() || !Player::IsDrawn(object)) continue;
    // A button whose middle is on the screen but cannot be tapped, for instance because a window
    // covers it, is left out, as it may well lie under others. One without a place stays in, so
    // that IsOnScreen can report it.
    if (!Player::PlaceOf(object) || Player::CanTap(object)) buttons.push_back(&object);
  }
  return buttons;
}

void CheckButtons(Player& child, std::string_view where) {
  const std::vector<GameObject*> buttons = ButtonsWithinReach();
  for (auto first = buttons.begin(); first != buttons.end(); ++first) {
    const Rect place = OnScreen(**first);
    child.Expect(IsOnScreen(place),
                 fmt::format("\"{}\" is on the screen {}, not at {}", (*first)->Name(), where, Describe(place)));
    // Starting after `first` compares each pair once and no button with itself.
    for (auto second = std::next(first); second != buttons.end(); ++second) {
      // A button inside another one naturally lies on it, so parent and child are exempt.
      const bool nested =
          (*first)->transform.IsChildOf((*second)->transform) || (*second)->transform.IsChildOf((*first)->transform);
      child.Expect(nested || !Overlap(Inset(place), Inset(OnScreen(**second))),
                   fmt::format("\"{}\" and \"{}\" lie apart {}", (*first)->Name(), (*second)->Name(), where));
    }
  }
}

void CheckLayout(Player& child, const Layout& layout, std::string_view where) {
  for (const std::string_view name : layout.main) {
    const Ref<GameObject> button = Player::Find(name);
    // This check comes first because the following lines dereference the button.
    child.Expect(static_cast<bool>(button), fmt::format("\"{}\" is shown {}", name, where));
    // Asking for the reason, not just for yes or no, puts the obstacle into the failure message.
    if (const auto why = Player::WhyCannotTap(*button)) {
      child.Fail(fmt::format("expected that \"{}\" is within reach {}, but {}", name, where, *why));
    }
    const Rect place = OnScreen(*button);
    child.Expect(place.size.y >= kMainShare * Screen::Size().y,
                 fmt::format("\"{}\" is at least {:.0f} % of the screen's height {}, not {:.1f} %", name,
                             kMainShare * 100.f, where, place.size.y / Screen::Size().y * 100.f));
  }
  for (const std::string_view name : layout.whole) {
    const Ref<GameObject> object = Player::Find(name);
    child.Expect(static_cast<bool>(object), fmt::format("\"{}\" is shown {}", name, where));
    const Rect place = OnScreen(*object);
    child.Expect(IsOnScreen(place), fmt::format("\"{}\" is whole {}, not at {}", name, where, Describe(place)));
  }
  CheckButtons(child, where);
}

}  // namespace

void LookInEveryShape(Player& child, std::string_view name, const Layout& layout) {
  for (const auto& [size, shape] : kShapes) {
    child.Resize(size);
    // The interface gets two frames at the new size before it is pictured and measured.
    child.WaitFrames(2);
    child.Shot(fmt::format("{}-{}", name, shape));
    CheckLayout(child, layout, fmt::format("in {} at {}", name, shape));
  }
}
