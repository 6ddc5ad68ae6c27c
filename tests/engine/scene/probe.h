/*
 * Records a component's callbacks, as text, in one journal shared by all probes, so tests can
 * compare order across objects. Each callback goes through Note, which writes the entry and then
 * runs the probe's reaction.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

/// Writes its callbacks into one journal, as "a.Awake", and can act on each.
class Probe final : public Component {
 public:
  using Reaction = std::function<void(Probe& self, const std::string& callback)>;

  explicit Probe(Reaction reaction = {}) : _reaction(std::move(reaction)) {}

  /// What was written since the last call.
  static std::vector<std::string> Journal() { return std::exchange(journal, {}); }
  static Probe& On(std::string name, Reaction reaction = {}) {
    return GameObject::Create(std::move(name)).Add<Probe>(std::move(reaction));
  }

  // Static, so entries such as "a.Destroy" can be read after their probe is gone.
  static inline std::vector<std::string> journal;
  // When false, Start, Update and LateUpdate are neither written nor passed to the reaction.
  bool notesSteps = true;

 private:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { NoteStep("Start"); }
  void Update() override { NoteStep("Update"); }
  void LateUpdate() override { NoteStep("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void OnTriggerEnter(Collider& other) override { Note("Enter " + other.gameObject.Name()); }
  void OnTriggerExit(Collider& other) override { Note("Exit " + other.gameObject.Name()); }

  void NoteStep(const std::string& callback) {
    if (notesSteps) Note(callback);
  }
  void Note(const std::string& callback) {
    // Written before the reaction runs, so the entry stays even if the reaction throws.
    journal.push_back(gameObject.Name() + "." + callback);
    if (_reaction) _reaction(*this, callback);
  }

  Reaction _reaction;
};
