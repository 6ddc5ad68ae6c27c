/*
 * Polls the watched keys on every update and raises one shared event with the key that was
 * pressed. The keys and handlers live outside the agent, and removing the last of either switches
 * it off.
 */
#include "framework/core/events/key_listener.h"

#include "engine/input/input.h"
#include "framework/core/events/safe_event.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace Lumo {
namespace {

std::vector<Key> keysToCheck{Key::Escape};
SafeEvent<Key> onKeyPressed;

}  // namespace

void KeyListener::OnKeyPressedEvent::Add(Handler handler) {
  onKeyPressed.Add(std::move(handler));
  CheckAgent().SetEnabled(true);
}

void KeyListener::OnKeyPressedEvent::Remove(const Handler& handler) {
  onKeyPressed.Remove(handler);
  if (!onKeyPressed && agent) agent->SetEnabled(false);
}

void KeyListener::AddKey(Key key, Handler on_pressed) {
  // Undoes the switching off by RemoveKey when the last key went. It has to precede push_back,
  // after which the list is no longer empty.
  if (keysToCheck.empty() && agent && onKeyPressed) agent->SetEnabled(true);
  if (std::ranges::find(keysToCheck, key) == keysToCheck.end()) keysToCheck.push_back(key);
  if (on_pressed) OnKeyPressed.Add(std::move(on_pressed));
}

void KeyListener::RemoveKey(Key key) {
  std::erase(keysToCheck, key);
  if (keysToCheck.empty() && agent) agent->SetEnabled(false);
}

void KeyListener::Awake() {
  AgentObject::Awake();
  // An agent that awakes without handlers has nobody to report to; Add switches it on later.
  if (!onKeyPressed) SetEnabled(false);
}

void KeyListener::Update() {
  if (SceneLoaderBase::IsLoadingLevel()) return;
  // By index: a handler may add or remove keys.
  for (std::size_t index = 0; index < keysToCheck.size(); ++index) {
    if (Input::KeyPressed(keysToCheck[index])) onKeyPressed.Invoke(keysToCheck[index]);
  }
}

}  // namespace Lumo
