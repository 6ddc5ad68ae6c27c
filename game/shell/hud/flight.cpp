#include "game/shell/hud/flight.h"

#include "engine/math/random.h"
#include "engine/tween/tween.h"

namespace Flight {
namespace {

constexpr float kFlyingScale = 0.8f;

/// A random point between the two shares of the way to `end`, on each axis by itself.
Vec3 PointOnTheWay(const GameObject& item, Vec3 end, float fromShare, float toShare) {
  const Vec3 shares{Random::Range(fromShare, toShare), Random::Range(fromShare, toShare), 0.f};
  return item.transform.Position() + (end - item.transform.Position()) * shares;
}

void Fly(GameObject& item, std::vector<Vec3> points, float seconds, Action<> onLanding) {
  const auto land = [item = Ref<GameObject>(item), onLanding] {
    onLanding();
    item->SetActive(false);
  };
  item.transform.SetLocalScale(kFlyingScale);
  // On real time: a window that stops the game, such as the celebration after the last coin of a lesson, must not
  // leave a coin hanging short of the counter that the window still shows.
  Tweens::Path(item.transform, std::move(points), seconds).SetEase(Ease::OutSine).SetUnscaled().OnComplete(land);
}

}  // namespace

void WithOneBend(GameObject& item, Vec3 end, float seconds, Action<> onLanding) {
  Fly(item, {PointOnTheWay(item, end, 0.2f, 0.8f), end}, seconds, std::move(onLanding));
}

void WithTwoBends(GameObject& item, Vec3 end, float seconds, Action<> onLanding) {
  Fly(item, {PointOnTheWay(item, end, 0.2f, 0.5f), PointOnTheWay(item, end, 0.5f, 0.8f), end}, seconds,
      std::move(onLanding));
}

}  // namespace Flight
