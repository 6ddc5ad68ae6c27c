#pragma once

#include "framework/engagement/hidden_menu/menu_page.h"

namespace Lumo::Utility {

/// Asks for a code of digits. A wrong one does nothing at all, and an empty code lets nobody in.
class AccessGateWindow final : public MenuPage {
 public:
  /// It is given the name of the scene to return to.
  using Handler = Action<const std::string&>;

  /// On a new canvas.
  static AccessGateWindow& Open(std::string password, Handler onSuccess, std::string sceneOnCancel,
                                bool destroyWindowOnSuccses);
  AccessGateWindow(std::string password, Handler onSuccess, std::string sceneOnCancel, bool destroyWindowOnSuccses);

  void CheckValidPassword();
  /// Loads the scene to return to; without one the gate just goes.
  void CancelGate();
  void LoadFirstScene() { CancelGate(); }
  void DestroyWindow() { Destroy(gameObject); }

  Event<const std::string&> OnSuccess;

 private:
  void GoBack() override { CancelGate(); }

  std::string _targetValue;
  std::string _returnToSceneOnCancel;
  bool _destroyWindowOnSuccses;
  Ref<InputField> _passwordInput;
};

}  // namespace Lumo::Utility
