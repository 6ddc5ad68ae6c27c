/*
 * Keeps a switch, its two marks and its group in step. Changes of state go through
 * SetIsOnWithoutNotify, which also switches off the group's other toggles; those do raise their
 * events, and before this one does.
 */
#include "engine/ui/toggle.h"

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  SetIsOnWithoutNotify(on);
  OnValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  ShowMarks();
  if (!on || !_group) return;
  // Loops over a copy, since listeners may change the group while it runs.
  for (const Ref<Toggle> other : std::vector(_group->_toggles)) {
    if (other && other.Get() != this) other->SetIsOn(false);
  }
}

Toggle& Toggle::SetMarks(Ref<GameObject> on, Ref<GameObject> off) {
  _onMark = on;
  _offMark = off;
  ShowMarks();
  return *this;
}

Toggle& Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (_group) std::erase(_group->_toggles, Ref(this));
  _group = group;
  if (_group) _group->_toggles.push_back(this);
  // Joining while on switches the others off.
  SetIsOnWithoutNotify(_isOn);
  return *this;
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const bool mustStayOn = _isOn && _group;
  if (IsInteractable() && !mustStayOn) SetIsOn(!_isOn);
}

void Toggle::ShowMarks() {
  if (_onMark) _onMark->SetActive(_isOn);
  if (_offMark) _offMark->SetActive(!_isOn);
}
