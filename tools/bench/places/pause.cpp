#include "tools/bench/place.h"
#include "tools/playtest/skills/driving.h"

namespace {

/// The game stands still behind its pause menu.
void PauseInTown(Player& child) {
  EnterGame(child);
  child.Wait(1.f);
  child.Tap("Pause");
  child.Wait(2.f);
}

void LookAtPauseMenu(Player& child) { child.Wait(5.f); }

const Place pause("pause", {.prepare = SkipTutorial, .reach = PauseInTown, .play = LookAtPauseMenu});

}  // namespace
