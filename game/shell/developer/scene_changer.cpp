/*
 * Moves, renames, deletes and strips objects in a hierarchy named in the setup. Each operation
 * stands alone, and those that change parents first gather the children in a list of their own,
 * since moving a child alters the list it came from.
 */
#include "game/shell/developer/scene_changer.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace {

constexpr float kNudge = 0.005f;

bool NameContains(const Transform* object, const std::string& text) {
  // An empty text matches any name.
  return object->gameObject.Name().find(text) != std::string::npos;
}

template <class T>
void RemoveFromAll(Transform& root) {
  Destroy(Ref<Component>(root.gameObject.Get<T>()));
  for (Transform* child : root.Children()) RemoveFromAll<T>(*child);
}

}  // namespace

void SceneChanger::FindAndChangeParent() {
  std::vector<Transform*> found;
  for (const Ref<Transform> donor : _setup.donorsObjects) {
    std::ranges::copy_if(donor->Children(), std::back_inserter(found), [this](const Transform* child) {
      // A child that matches several names is still taken only once from its donor.
      return std::ranges::any_of(_setup.nameOfObjectToFind, std::bind_front(NameContains, child));
    });
  }
  for (Transform* child : found) child->SetParent(_setup.ObjcetToPut);
}

void SceneChanger::ChangeTransformOrder() {
  // With children A and B, A holding a1 and a2 and B holding b1, the order becomes A, a1, a2, B,
  // b1.
  for (Transform* child : std::vector(_setup.ObjcetToPut->Children())) ChangeTransformSublimIndex(*child);
}

void SceneChanger::ChangeTransformSublimIndex(Transform& tr) {
  // Read afresh for each parent, since the children raised before it have pushed it down. `tr`
  // must itself be a child of ObjcetToPut, where the index is used.
  int index = tr.SiblingIndex();
  for (Transform* child : std::vector(tr.Children())) {
    child->SetParent(_setup.ObjcetToPut);
    child->SetSiblingIndex(++index);
  }
}

void SceneChanger::ChangeNamesInTransform() {
  for (Transform* child : _setup.ObjcetToPut->Children()) {
    if (NameContains(child, _setup.nameToChange)) child->gameObject.SetName(_setup.necessaryName);
  }
}

void SceneChanger::DeleteInHierarchy() {
  for (Transform* child : std::vector(_setup.ObjcetToPut->Children())) {
    if (!NameContains(child, _setup.nameToDelete)) continue;
    // It lingers to the end of the frame, but out of the way of the next operation.
    child->SetParent(nullptr);
    Destroy(child->gameObject);
  }
}

void SceneChanger::RemoveCollider(Transform& root) { RemoveFromAll<Collider>(root); }

void SceneChanger::RemoveAnimator(Transform& root) { RemoveFromAll<Animator>(root); }

void SceneChanger::SetPositions() {
  for (const Ref<Transform> object : _setup.listToSet) object->Translate(kForward * kNudge);
}
