#pragma once

#include "engine/scene/component.h"

class Canvas;
class CarController;
class Image;
class UIManager;
struct Gesture;

/// The floating joystick. Holding it drives, sideways steers, up and down change the speed, and letting go coasts.
class TouchController final : public Component {
 public:
  struct Setup {
    Ref<CarController> carController;
    /// The ring. Showing the joystick is activating this object.
    Ref<Image> joystickBorder;
    Ref<Image> joystickHandle;
    Ref<Canvas> canvasRef;
    Ref<UIManager> uiManager;
    float controlledTurnOffset = 0.7f;
  };
  explicit TouchController(Setup setup) : _setup(setup) {}

  static inline Ref<TouchController> instance;

  /// Whether touches drive the car. Switching it off ends the present touch.
  static bool Active() { return instance->_enableTouchController; }
  static void SetActive(bool active);
  /// A muted joystick still knows where the finger is, but shows nothing and lets the car coast.
  static bool Mute() { return instance->_isMuted; }
  static void SetMute(bool mute);
  static bool IsTouchActive() { return instance->_isTouchActive; }
  static void EnableDisableJoystick(bool enable);
  bool JoystickVisible() const { return _joystickVisible; }

  /// From -1 (left) to 1 (right).
  float SideDelta() const { return nullifySideDelta ? 0.f : joystickDelta.x; }
  /// From -1 (slow) to 1 (fast).
  float VerticalDelta() const { return joystickDelta.y; }
  void SetVerticalDelta(float value) { joystickDelta.y = value; }
  bool NullifySideDelta() const { return nullifySideDelta; }
  void SetNullifySideDelta(bool nullify) { nullifySideDelta = nullify; }
  bool IsTurnControlled() const { return std::abs(SideDelta()) > _setup.controlledTurnOffset; }
  void AllowStartCarEngineSound() { _shouldPlayStartCarSound = true; }

  /// In screen pixels. It follows the canvas's scale.
  float JoystickRadius() const;

  Vec2 joystickDelta{0.f};
  bool nullifySideDelta = false;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnTouchStart(const Gesture& touch);
  void OnTouchHeld(const Gesture& touch);
  void OnTouchEnd(const Gesture& /*touch*/) { EndTouch(); }
  void PlacePictures(Vec2 knobOffset);
  void EndTouch();
  void BeginCoasting();
  Routine StartDeceleration();

  Setup _setup;
  /// The joystick's centre.
  Vec2 _touchStartPosition{0.f};
  bool _enableTouchController = true;
  bool _enableDeceleration = false;
  bool _shouldPlayStartCarSound = false;
  bool _joystickHandleOnBorder = false;
  /// The ring is authored hidden.
  bool _joystickVisible = false;
  bool _isTouchActive = false;
  bool _isMuted = false;
};
