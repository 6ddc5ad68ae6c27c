/*
 * Builds a small code window and runs the success handlers on a match. Open puts it on a canvas of
 * its own, the constructor lays out the input and buttons, Enter leads to CheckValidPassword, and
 * Cancel and going back both lead to CancelGate. The same scene name serves cancelling and is
 * handed to the success handlers.
 */
#include "framework/engagement/hidden_menu/access_gate_window.h"

#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"

namespace Lumo::Utility {

AccessGateWindow& AccessGateWindow::Open(std::string password, Handler onSuccess, std::string sceneOnCancel,
                                         bool destroyWindowOnSuccses) {
  return CreateSimpleCanvas().gameObject.Add<AccessGateWindow>(std::move(password), std::move(onSuccess),
                                                               std::move(sceneOnCancel), destroyWindowOnSuccses);
}

AccessGateWindow::AccessGateWindow(std::string password, Handler onSuccess, std::string sceneOnCancel,
                                   bool destroyWindowOnSuccses)
    : MenuPage("AccessGate"),
      _targetValue(std::move(password)),
      _returnToSceneOnCancel(std::move(sceneOnCancel)),
      _destroyWindowOnSuccses(destroyWindowOnSuccses) {
  OnSuccess.Add(std::move(onSuccess));
  // Covers 60% of the width, from 0.2 to 0.8, and 40% of the height, from 0.25 to 0.65.
  baseTran->SetAnchors({0.2f, 0.25f}, {0.8f, 0.65f});
  baseObject->Add<LayoutGroup>(LayoutGroup::Setup{.direction = LayoutGroup::Direction::Column, .spacing = 10.f});
  _passwordInput = AddInputField(*baseTran);
  _passwordInput->SetContentType(InputField::ContentType::Pin);
  AddButton(*baseTran, "Enter", {this, &AccessGateWindow::CheckValidPassword});
  AddButton(*baseTran, "Cancel", {this, &AccessGateWindow::CancelGate});
}

void AccessGateWindow::CheckValidPassword() {
  // Without a listener a correct code could close the window and lead nowhere, so it is ignored
  // like a wrong one.
  if (!OnSuccess.HasListeners() || _targetValue.empty() || _passwordInput->Value() != _targetValue) return;
  if (_destroyWindowOnSuccses) DestroyWindow();
  OnSuccess(_returnToSceneOnCancel);
}

void AccessGateWindow::CancelGate() {
  if (_returnToSceneOnCancel.empty()) return DestroyWindow();
  EnsureInputAfter(SceneManager::Load(_returnToSceneOnCancel));
}

}  // namespace Lumo::Utility
