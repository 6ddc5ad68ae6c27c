#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

class InputField;

namespace Lumo {

/// Plain interface built in code, for the service canvas and the hidden menu. An instance is one page: an object that
/// is stretched over a canvas.
class CanvasConstructor {
 public:
  /// The companion of a built toggle: it moves and colours the knob.
  class ChangeToggle final : public Component {
   public:
    using Handler = Action<ChangeToggle&, bool>;

    void OnChange(bool isOn);

    Ref<Graphic> background;
    Ref<Text> label;
    Ref<Toggle> toggle;
    Event<ChangeToggle&, bool> OnChangeEvent;
  };

  CanvasConstructor(std::string nameObj, RectTransform& canvasRect);
  /// On the service canvas.
  explicit CanvasConstructor(std::string nameObj);

  /// It scales with the screen. Also makes sure that there is an event system.
  static Canvas& CreateCanvas(std::string nameObj, RenderMode renderMode);
  static RectTransform& CreateCanvas(std::string nameObj, RenderMode renderMode, int sortingOrder);
  static RectTransform& CreateSimpleCanvas();
  static void CreateEventSystemIfNotExist();

  static RectTransform& AddObject(std::string name, RectTransform& parent);
  /// `anchor` holds the lower left anchor and then the upper right; `rect` the anchored position and the size delta.
  static RectTransform& AddObject(std::string name, RectTransform& parent, Vec4 anchor, Rect rect, float pivotX,
                                  float pivotY);

  // `positionY` is measured down from the parent's top.

  static RectTransform& AddHorizontal(RectTransform& parent);
  static RectTransform& AddHorizontal(RectTransform& parent, float height, float positionY);
  static RectTransform& AddVertical(RectTransform& parent);

  static Text& AddText(RectTransform& parent, Vec4 anchor, Rect rect, float pivotX, float pivotY);
  static Text& AddText(RectTransform& parent, Vec2 anchorMin, Vec2 anchorMax, float height);
  static Text& AddText(std::string label, RectTransform& parent, float height, float positionY);

  static Button& AddButton(RectTransform& parent, std::string label, Action<> onClick);
  /// `onChange` is not called for the initial state.
  static Toggle& AddToggle(RectTransform& parent, std::string label, bool isOn, ChangeToggle::Handler onChange);
  static InputField& AddInputField(RectTransform& parent);

  struct RectView {
    RectTransform& view;
    RectTransform& content;
  };
  /// A vertical scroll view.
  static RectView AddRectView(RectTransform& parent, float contentHeight);

  Ref<GameObject> baseObject;
  Ref<RectTransform> baseTran;
};

}  // namespace Lumo
