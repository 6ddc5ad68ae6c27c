/*
 * Gives the menu's pages their shared behaviour: while a page is enabled it listens for Escape and
 * passes it to the virtual GoBack.
 */
#include "framework/engagement/hidden_menu/menu_page.h"

#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/events/key_listener.h"

namespace Lumo::Utility {

void MenuPage::OnEnable() { KeyListener::AddKey(Platform::Key::Escape, {this, &MenuPage::OnKeyPressed}); }

void MenuPage::OnDisable() { KeyListener::OnKeyPressed.Remove({this, &MenuPage::OnKeyPressed}); }

void MenuPage::OnKeyPressed(Platform::Key key) {
  if (key == Platform::Key::Escape) GoBack();
}

void MenuPage::EvenOutLabels(const RectTransform& area, float fontSize) {
  constexpr float kSmallestSize = 10.f;
  constexpr Vec2 kMargin{8.f, 2.f};
  for (const Ref<Selectable> control : area.gameObject.GetAllInChildren<Selectable>()) {
    // Counts on a Text below each control.
    control->gameObject.GetInChildren<Text>()->SetBestFit(kSmallestSize, fontSize).rectTransform.Stretch(kMargin);
  }
}

void MenuPage::EnsureInputAfter(SceneOperation load) {
  // Runs on the shared handler and not on the page, because the page may go with its scene before
  // the load is done.
  CoroutineHandler::Start(Until([load] { return load.IsDone(); }), &CreateEventSystemIfNotExist, false);
}

}  // namespace Lumo::Utility
