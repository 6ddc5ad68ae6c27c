/*
 * Decides which windows burn and which hold animals, and counts both down. A house registers with
 * the rescue at its start; `Init` later draws the amounts and fills random windows. Each rescued
 * animal or put-out fire lowers its count, and the last of either kind moves the rescue on.
 */
#include "game/missions/fire/house_with_fire.h"

#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/pickable.h"
#include "game/missions/fire/fire_mission_controller.h"
#include "game/missions/fire/fire_window.h"

namespace {
constexpr float kShareSpread = 0.1f;
}

// The window list is moved out before the rest of the set-up, so `_setup.windowsList` is empty
// afterwards; use `windowsList`.
HouseWithFire::HouseWithFire(Setup setup)
    : windowsList(std::move(setup.windowsList)),
      houseRoad(setup.houseRoad),
      cameraPosition(setup.cameraPosition),
      carPosition(setup.carPosition),
      _setup(std::move(setup)) {}

void HouseWithFire::Start() {
  // Tests the largest draw of fires. Of 6 windows, a share of 0.5 gives at most 4 fires and
  // passes; 0.9 could burn all 6 and is refused, as is a house with fewer than two windows.
  if (WindowsFor(_setup.persentsOfFire + kShareSpread) < std::ssize(windowsList)) {
    FireMissionController::instance->AddFireHouse(*this);
  } else {
    Log::Error("House \"{}\" will never burn: its fires could leave no window for an animal", gameObject.Name());
  }
}

int HouseWithFire::WindowsFor(float share) const {
  return std::max(RoundToInt(share * static_cast<float>(windowsList.size())), 1);
}

void HouseWithFire::Init() {
  const auto draw = [this](float share) { return WindowsFor(share + Random::Range(-kShareSpread, kShareSpread)); };
  _windowsListCopy = windowsList;
  const auto fill = [this](int amount, FireWindow::WindowType type) {
    for (; amount > 0; --amount) {
      const auto window = _windowsListCopy.begin() + Random::Range(0, static_cast<int>(_windowsListCopy.size()));
      (*window)->Init(type);
      // Taking the window out of the copy keeps it from being drawn twice.
      _windowsListCopy.erase(window);
    }
  };

  _startFiresAmount = _currentFiresAmount = draw(_setup.persentsOfFire);
  // The cap relies on the copy still being full, so both amounts are drawn before any window is
  // filled. With 4 fires in 6 windows, at most 2 animals remain possible.
  _animalsAmount =
      std::min(draw(_setup.persentsOfAnimals), static_cast<int>(_windowsListCopy.size()) - _startFiresAmount);
  fill(_startFiresAmount, FireWindow::WindowType::Fire);
  fill(_animalsAmount, FireWindow::WindowType::Animal);
  ClearItemsAround(carPosition->Position());
  _setup.smokeParticlesObjects->SetActive(true);
}

void HouseWithFire::OnAnimalSaved() {
  if (--_animalsAmount <= 0) FireMissionController::instance->OnAllAnimalsSavedHandler();
}

void HouseWithFire::OnFireExtinguished() {
  Game::AudioHandler::PlayWellDoneBuzzer();
  if (--_currentFiresAmount > 0) {
    // With 4 fires at the start, listeners get 0.75, 0.5 and 0.25.
    OnFireProgressChanged(static_cast<float>(_currentFiresAmount) / static_cast<float>(_startFiresAmount));
  } else {
    FireMissionController::instance->OnAllFiresExtinguished();
  }
}

void HouseWithFire::ResetHouse() {
  for (const Ref<FireWindow> window : windowsList) window->ResetWindow();
}
