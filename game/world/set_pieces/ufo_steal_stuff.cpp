/*
 * Carries one stolen thing up to the saucer, then reports its arrival and switches itself off.
 * `MoveToUFO` dresses the object as a coin or a figure and starts `Rise`, which moves it frame by
 * frame. The object is used again, so each start resets what the last trip left behind.
 */
#include "game/world/set_pieces/ufo_steal_stuff.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/core_extensions.h"
#include "game/shell/coins/coins_manager.h"
#include "game/world/people/random_skeleton_animation.h"
#include "game/world/set_pieces/ufo.h"

namespace {

constexpr float kStartScale = 0.7f;
// All below the saucer.
constexpr float kCoinArrives = 2.f;
constexpr float kFigureArrives = 0.2f;
constexpr float kFigureBeginsToVanish = 7.3f;

}  // namespace

void UFOStealStuff::MoveToUFO(const UFO& ufoRef, bool isItACoin, Action<> onStuffReachedUFO) {
  // This must be set before `FloatingSpeed` is asked, since it decides which speed applies.
  _isItACoin = isItACoin;
  _setup.spriteRenderer->SetEnabled(isItACoin);
  if (isItACoin) {
    _setup.spriteRenderer->sprite = _setup.coinSprite;
  } else {
    _setup.characterObject->gameObject.SetActive(true);
    _setup.characterObject->Run();
    _wasDisapeared = false;
  }
  Tweens::Kill(transform);
  // The growth is timed to the climb: an offset of 8 at a speed of 2 takes 4 seconds.
  Tweens::Scale(transform.SetLocalScale(kStartScale), 1.f, ufoRef.offsetFromPlayerCar.y / FloatingSpeed());
  Game::AudioHandler::PlayUFOStealSound();
  StartRoutine(Rise(ufoRef.transformRef, std::move(onStuffReachedUFO)));
}

Routine UFOStealStuff::Rise(Ref<Transform> target, Action<> onArrival) {
  // The height to reach is fixed at the start, while the saucer's position is read anew in each
  // frame.
  const float limit = target->Position().y - (_isItACoin ? kCoinArrives : kFigureArrives);
  while (transform.Position().y < limit) {
    const Vec3 saucer = target->Position();
    const Vec3 position = MoveTowards(transform.Position(), saucer, FloatingSpeed() * Time::Delta());
    // Taking the saucer's z outright keeps the thing under it however fast it flies; only x and y
    // approach at the floating speed.
    transform.SetPosition(Game::CoreExtensions::SetZ(position, saucer.z));
    // With the saucer at a height of 10, a figure begins to vanish at 2.7 and arrives at 9.8. The
    // flag keeps the animation from starting again in each frame.
    if (!_isItACoin && position.y >= saucer.y - kFigureBeginsToVanish && !std::exchange(_wasDisapeared, true)) {
      _setup.characterObject->GetSkeletonAnimation()->state.SetAnimation(0, "Disapearing", Playback::Once);
    }
    co_await NextFrame();
  }
  // The saucer's next round waits for this call, so it comes before the object is switched off.
  onArrival();
  if (_isItACoin) CoinsManager::instance->LoseSomeCoins(1, false, true);
  _setup.characterObject->gameObject.SetActive(false);
  gameObject.SetActive(false);
}
