/*
 * Picks up, on nobody's behalf, what a box query finds tagged as an item, and leaves tagged
 * objects without an `IPickable` alone.
 */
#include "game/driving/utility/pickable.h"

#include "engine/physics/physics.h"
#include "game/driving/utility/tags.h"

void ClearItemsAround(Vec3 point) {
  constexpr Vec3 kReach{5.f};
  for (const Ref<Collider> collider : Physics::OverlapBox(point, kReach)) {
    if (!collider->HasTag(Tags::kItem)) continue;
    if (const Ref<IPickable> item = collider->gameObject.Get<IPickable>()) item->PickUp(false);
  }
}
