/*
 * Listens for Escape while enabled and turns a press into one click on the first usable way, or
 * else into the fallback.
 */
#include "game/shell/scenes/back_key.h"

#include "engine/ui/event_system.h"
#include "framework/core/events/key_listener.h"

void BackKey::OnEnable() { Lumo::KeyListener::AddKey(Platform::Key::Escape, {this, &BackKey::OnKeyPressed}); }

void BackKey::OnDisable() { Lumo::KeyListener::OnKeyPressed.Remove({this, &BackKey::OnKeyPressed}); }

void BackKey::OnKeyPressed(Platform::Key key) {
  if (key != Platform::Key::Escape) return;
  for (const Way& way : _setup.ways) {
    if (way.window && way.button && way.window->ActiveInHierarchy() && way.button->ActiveInHierarchy()) {
      // Returning here lets one press close one window at most.
      return EventSystem::Click(*way.button);
    }
  }
  _setup.otherwise();
}
