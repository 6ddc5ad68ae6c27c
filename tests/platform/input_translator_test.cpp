/*
 * Turns lists of SDL events into touches and compares them as text, for the mouse and for real
 * fingers. One translator handles a whole list, because a button or finger that is down must be
 * remembered from one event to the next.
 */
#include "platform/input_translator.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;

/// The touches that come of `events` on a dense screen, each as "phase finger x y".
std::vector<std::string> Touches(std::initializer_list<SDL_Event> events) {
  InputTranslator translator;
  std::vector<Event> translated;
  // Positions are doubled from 400 by 200 to 800 by 400, and y is counted from the bottom: a click
  // at (100, 50) becomes (200, 400 - 100), thus (200, 300).
  for (const SDL_Event& event : events) translator.Translate(event, {{400, 200}, {800, 400}}, translated);

  // Indexed by the phase's numeric value, so the order must match the enumeration.
  constexpr const char* phases[] = {"began", "moved", "ended"};
  std::vector<std::string> touches;
  for (const Event& event : translated) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
      touches.push_back(
          fmt::format("{} {} {} {}", phases[static_cast<int>(touch->phase)], touch->finger, touch->x, touch->y));
    }
  }
  return touches;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  return {.button = {.type = type, .button = button, .x = x, .y = y}};
}
SDL_Event Motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
SDL_Event Finger(Uint32 type, SDL_FingerID id) {
  return {.tfinger = {.type = type, .touchId = 5, .fingerId = id, .x = 0.5f, .y = 0.25f, .windowID = 1}};
}

TEST(InputTranslator, TheMouseIsAFingerWhileItsLeftButtonIsDown) {
  EXPECT_THAT(Touches({Motion(1, 1), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1),
                       Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), Motion(200, 200),
                       Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 200), Motion(1, 1)}),
              ElementsAre("began 0 200 300", "moved 0 400 0", "ended 0 400 0"));
}

TEST(InputTranslator, FingersTakeTheLowestFreeNumberAndLiftWhenFocusGoes) {
  const SDL_Event focusLost = {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
  // Finger 70 lifts and frees 0, which 72 takes while 71 keeps 1. Losing focus ends both, so the
  // late lift of 71 adds nothing.
  EXPECT_THAT(Touches({Finger(SDL_FINGERDOWN, 70), Finger(SDL_FINGERDOWN, 71), Finger(SDL_FINGERUP, 70),
                       Finger(SDL_FINGERDOWN, 72), focusLost, Finger(SDL_FINGERUP, 71)}),
              ElementsAre("began 0 400 300", "began 1 400 300", "ended 0 400 300", "began 0 400 300", "ended 0 400 300",
                          "ended 1 400 300"));
}

}  // namespace
}  // namespace Platform
