/*
 * Finds objects of the running game by name, works out whether a finger could reach them, and
 * plays touches, text and the back key into the application. A name leads to the active objects
 * whose path ends with it; a hit test at the place of each decides which can be tapped, and the
 * tap goes to the first that can. The lower touch calls share a map of held fingers, which settles
 * whether a touch begins or moves. Handing over an event does not move the game on, so the taps,
 * swipes, text and keys also step it.
 */
#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "tools/playtest/player.h"

namespace {

using Phase = Platform::TouchEvent::Phase;

constexpr int kTapFrames = 4;
/// A button that moves less than this in a frame is at rest.
constexpr float kRestingPixels = 2.f;

// Matches from the last name upwards: "Answers/Accept" fits an object "Accept" whose parent is
// "Answers", whatever lies above them. An object named "cept" also ends that path, but
// "Answers/Ac" remains, which has no slash at its end, so it is refused.
bool HasPathEnding(const GameObject& object, std::string_view path) {
  if (!path.ends_with(object.Name())) return false;
  path.remove_suffix(object.Name().size());
  if (path.empty()) return true;
  const Transform* parent = object.transform.Parent();
  return parent && path.ends_with('/') && HasPathEnding(parent->gameObject, path.substr(0, path.size() - 1));
}

// An inactive object hides its whole subtree from the search. A parent comes before its children,
// which settles who is first when several objects match.
void Collect(GameObject& object, std::string_view name, std::vector<GameObject*>& found) {
  if (!object.ActiveSelf()) return;
  if (HasPathEnding(object, name)) found.push_back(&object);
  for (const Transform* child : object.transform.Children()) Collect(child->gameObject, name, found);
}

std::vector<GameObject*> FindAll(std::string_view name) {
  std::vector<GameObject*> found;
  for (GameObject* root : RootObjects()) Collect(*root, name, found);
  return found;
}

/// Why a finger cannot come down on the object; none when it can.
std::optional<std::string> Obstacle(GameObject& object) {
  if (auto why = Player::WhyUnseen(object)) return why;
  const std::optional<Vec2> placed = Player::PlaceOf(object);
  if (!placed) return "it is off the screen";
  const Vec2 place = *placed;
  const Ref<GameObject> hit = EventSystem::HitTest(place);
  // With nothing hit, an object outside the overlay passes, as nothing covers it; one on the
  // overlay has to be hit itself.
  if (!hit) {
    return Player::IsOnOverlay(object) ? std::optional<std::string>("it catches no touches") : std::nullopt;
  }
  const Ref<GameObject> clicked = EventSystem::ClickTargetAt(place);
  // The hit may be a part of the object, such as the label of a button, or the object may be a
  // part of whatever takes the click.
  const bool reached =
      hit->transform.IsChildOf(object.transform) || (clicked && object.transform.IsChildOf(clicked->transform));
  if (reached) return std::nullopt;
  return fmt::format("\"{}\" is in the way", hit->Name());
}

GameObject* FirstReachable(const std::vector<GameObject*>& objects) {
  const auto found = std::ranges::find_if(objects, [](GameObject* object) { return !Obstacle(*object); });
  return found == objects.end() ? nullptr : *found;
}

}  // namespace

Ref<GameObject> Player::Find(std::string_view name) {
  const std::vector<GameObject*> found = FindAll(name);
  return found.empty() ? nullptr : found.front();
}

std::optional<Vec2> Player::PlaceOf(GameObject& object) {
  const Ref<RectTransform> rectangle = object.Get<RectTransform>();
  Vec3 point = rectangle ? rectangle->WorldCentre() : object.transform.Position();
  if (!IsOnOverlay(object)) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    point = camera->WorldToScreenPoint(point);
    // A point behind the camera can still have x and y within the screen, so the depth has to be
    // checked too.
    if (point.z <= 0.f) return std::nullopt;
  }
  const Vec2 screen = Screen::Size();
  if (point.x < 0.f || point.y < 0.f || point.x > screen.x || point.y > screen.y) return std::nullopt;
  return Vec2(point);
}

bool Player::CanTap(std::string_view name) { return FirstReachable(FindAll(name)) != nullptr; }

bool Player::CanTap(GameObject& object) { return !Obstacle(object); }

std::optional<std::string> Player::WhyCannotTap(GameObject& object) { return Obstacle(object); }

// Takes fractions of the screen: on 1000 by 500 pixels, (0.5, 0.2) is the point (500, 100).
Vec2 Player::At(float x, float y) { return Screen::Size() * Vec2(x, y); }

void Player::Tap(std::string_view name, float timeoutSeconds) {
  TapFirstReachable(
      name, [name] { return FindAll(name); }, timeoutSeconds);
}

void Player::Tap(Ref<GameObject> object, float timeoutSeconds) {
  Expect(static_cast<bool>(object), "the object to tap exists");
  // Copied now, because the object may be destroyed during the wait and the failure message still
  // needs its name.
  const std::string name = object->Name();
  const auto itself = [object] {
    return object && object->ActiveInHierarchy() ? std::vector{object.Get()} : std::vector<GameObject*>();
  };
  TapFirstReachable(name, itself, timeoutSeconds);
}

void Player::TapFirstReachable(std::string_view name, const std::function<std::vector<GameObject*>()>& candidates,
                               float timeoutSeconds) {
  std::optional<Vec2> place;
  const auto isReady = [&] {
    GameObject* object = FirstReachable(candidates());
    // Keeps the new place and yields the one of the check before. An overlay button seen at x =
    // 100, 110 and 111 is ready at the third check, having moved 10 pixels and then 1. When
    // nothing is reachable the place is cleared, so rest must be shown anew.
    const std::optional<Vec2> before = std::exchange(place, object ? PlaceOf(*object) : std::nullopt);
    return object && (!IsOnOverlay(*object) || (before && glm::distance(*before, *place) < kRestingPixels));
  };
  if (WaitAtMost(timeoutSeconds, isReady)) return TapAt(*place);

  const std::vector<GameObject*> objects = candidates();
  const std::string why = objects.empty() ? "it is not there" : Obstacle(*objects.front()).value_or("it keeps moving");
  Fail(fmt::format("timed out after {} s waiting to tap \"{}\": {}", timeoutSeconds, name, why));
}

void Player::ExpectCanTap(std::string_view name) {
  const std::vector<GameObject*> objects = FindAll(name);
  if (FirstReachable(objects)) return;
  // No object was reachable, so the first one surely has an obstacle to name.
  Fail(fmt::format("expected that \"{}\" can be tapped, but {}", name,
                   objects.empty() ? "it is not there" : *Obstacle(*objects.front())));
}

void Player::TapAt(Vec2 point) {
  const int finger = FreeFinger();
  Press(point, finger);
  WaitFrames(kTapFrames);
  Release(finger);
  Step();
}

void Player::Swipe(Vec2 from, Vec2 to, float seconds) {
  const int finger = FreeFinger();
  // At least one frame, or the division below would be by zero. Both ends are sent: 4 frames give
  // five places, at 0, 0.25, 0.5, 0.75 and 1 of the way.
  const int frames = std::max(1, RoundToInt(seconds / Time::kFrameSeconds));
  for (int frame = 0; frame <= frames; ++frame) {
    Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)), finger);
    Step();
  }
  Release(finger);
  Step();
}

void Player::Press(Vec2 point, int finger) {
  // Without this, a finger that is already down would move to the point instead of touching it
  // anew.
  Release(finger);
  Move(point, finger);
}

void Player::Move(Vec2 point, int finger) {
  const bool isNew = _fingers.insert_or_assign(finger, point).second;
  Touch(isNew ? Phase::Began : Phase::Moved, point, finger);
}

void Player::Release(int finger) {
  // The finger lifts where it was last seen; for one that is not down, nothing is sent.
  if (const auto held = _fingers.extract(finger)) Touch(Phase::Ended, held.mapped(), finger);
}

void Player::Type(std::string text) {
  WaitUntil("the keyboard is shown", Input::WantsText, 1.f);
  _application->Handle(Platform::TextEvent{std::move(text)});
  Step();
}

void Player::Back() {
  for (const bool down : {true, false}) {
    _application->Handle(Platform::KeyEvent{.key = Key::Escape, .down = down});
    // The key going down may already make the game quit, and then it is not stepped again.
    if (!Application::IsQuitting()) Step();
  }
}

void Player::Touch(Phase phase, Vec2 point, int finger) {
  _application->Handle(Platform::TouchEvent{.phase = phase, .finger = finger, .x = point.x, .y = point.y});
}

int Player::FreeFinger() const {
  int finger = 0;
  while (IsPressing(finger)) ++finger;
  return finger;
}
