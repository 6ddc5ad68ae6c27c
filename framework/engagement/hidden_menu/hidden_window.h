#pragma once

#include "framework/core/diagnostics/hidden_menu_extension.h"
#include "framework/engagement/hidden_menu/hidden_information.h"
#include "framework/engagement/hidden_menu/menu_page.h"

namespace Lumo {

/// The menu itself: one scrolling page of information, controls and blocks, most of them contributed by other modules
/// through `HiddenMenuExtensionAttribute`. It builds itself over a few frames.
class HiddenInformation::HiddenWindow final : public Utility::MenuPage {
 public:
  static constexpr float rightScrollOffset = 25.f;
  static constexpr float singleControllLineHeight = 70.f;

  explicit HiddenWindow(std::string backToSceneName);

  void CloseWindow();
  static void OpenRateAppURL();
  static void ToggleTestHelper(ChangeToggle& toggle, bool enabled);

 private:
  using Kind = Utility::HiddenMenuExtension;
  using Extension = Utility::HiddenMenuExtensionAttribute;

  void Awake() override { StartRoutine(Build()); }
  void GoBack() override { CloseWindow(); }
  Routine Build();
  void CreateMainContainer();
  void FindExtensions();
  // These build at `top`, measured down the content, and answer with the height that they took.
  float CreateInformation(float top);
  float CreateControlLines(float top);
  /// Answers with the height of the whole content.
  float CreateBlocks(float top);
  void ShowProgress(float progress);
  void SetContentHeight(float height);

  /// Hands each entry of that kind to `call`, and answers how many ran. One that throws is logged.
  template <class Operation, class Call>
  int AttachExtensions(Kind kind, Call call);

  std::string _backToSceneName;
  float _safeAreaTopOffset;
  Ref<RectTransform> _mainContentTran;
  Ref<RectTransform> _loadProgressRect;
  std::vector<Extension> _extensions;
  bool _isClosing = false;
};

}  // namespace Lumo
