#pragma once

#include "engine/ui/selectable.h"

/// Of the toggles that share a group, switching one on switches the others off, and a tap does not switch off the one
/// that is on.
class ToggleGroup final : public Component {
 private:
  friend class Toggle;
  std::vector<Ref<class Toggle>> _toggles;
};

class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return _isOn; }
  /// Raises `OnValueChanged` when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  /// Objects that are active only while the toggle is on, or off. Either may be empty.
  Toggle& SetMarks(Ref<GameObject> on, Ref<GameObject> off = {});
  Toggle& SetGroup(Ref<ToggleGroup> group);

  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> OnValueChanged;

 private:
  void ShowMarks();

  bool _isOn = false;
  Ref<GameObject> _onMark;
  Ref<GameObject> _offMark;
  Ref<ToggleGroup> _group;
};
