#pragma once

#include "engine/scene/component.h"

class MeshRenderer;

/// Tidies up a hierarchy, for a developer who is putting a scene together. Names match when they contain the text
/// given, in the same case.
class SceneChanger final : public Component {
 public:
  struct Setup {
    /// It collects, and its children are edited.
    Ref<Transform> ObjcetToPut;
    Ref<Transform> donorObject;
    std::vector<Ref<Transform>> donorsObjects;
    std::vector<std::string> nameOfObjectToFind;
    std::string nameToChange;
    std::string necessaryName;
    std::string nameToDelete;
    std::vector<Ref<MeshRenderer>> roadParts;
    std::vector<Ref<Transform>> listToSet;
  };
  explicit SceneChanger(Setup setup) : _setup(std::move(setup)) {}

  /// Collects the donors' children that have one of the names to find.
  void FindAndChangeParent();
  /// Flattens the children by one level.
  void ChangeTransformOrder();
  /// Brings its children up beside it, directly after it.
  void ChangeTransformSublimIndex(Transform& tr);
  void ChangeNamesInTransform();
  void DeleteInHierarchy();

  // One from each object, all the way down.
  void RemoveColliderRecursively() { RemoveCollider(*_setup.ObjcetToPut); }
  void RemoveAnimatorRecursively() { RemoveAnimator(*_setup.ObjcetToPut); }
  static void RemoveCollider(Transform& root);
  static void RemoveAnimator(Transform& root);

  /// Nudges `listToSet` along z.
  void SetPositions();

 private:
  Setup _setup;
};
