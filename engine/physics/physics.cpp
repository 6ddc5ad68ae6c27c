/*
 * Decides which trigger colliders overlap and answers ray and box queries: a Bullet bounding-box
 * tree picks candidates and the tests in Volume settle them. A collider that is switched on, moved
 * or resized queues itself in `unplaced`. PlaceMovedColliders, which both queries and Step run
 * first or after the bodies have moved, refreshes its volume and leaf and passes it on to
 * `unpaired`. Step alone empties that second queue, comparing each collider with its old and new
 * neighbours. Contacts are gathered and sorted before a component hears of them, so callbacks
 * cannot disturb the pairing.
 */
#include "engine/physics/physics.h"

#include "engine/physics/bullet.h"
#include "engine/physics/rigidbody.h"

namespace {

/// A box or a sphere in the world.
class Volume {
 public:
  // Bullet stores a box's half extents with its margin taken off. With no margin, the extents
  // written by SetBox and read back in the tests are the true ones.
  Volume() { _box.setMargin(0.f); }

  void SetBox(Vec3 centre, Vec3 halfExtents, Quat rotation) {
    _isSphere = false;
    _pose = ToBullet(centre, rotation);
    // Negative extents count as their absolute value and flat ones are thickened: (2, 0, -3) is
    // stored as (2, 0.0001, 3).
    _box.setImplicitShapeDimensions(ToBullet(glm::max(glm::abs(halfExtents), Vec3(kThinnest))));
  }

  void SetSphere(Vec3 centre, float radius) {
    _isSphere = true;
    _pose = ToBullet(centre, kNoRotation);
    _sphere.setUnscaledRadius(std::max(radius, kThinnest));
  }

  btDbvtVolume Aabb() const {
    btVector3 min, max;
    Shape().getAabb(_pose, min, max);
    return btDbvtVolume::FromMM(min, max);
  }

  bool Overlaps(const Volume& other) const {
    if (!Intersect(Aabb(), other.Aabb())) return false;
    // In closed form: an iterative search for the distance loses small boxes deep inside very long ones.
    if (_isSphere) return other.DistanceTo(_pose.getOrigin()) <= _sphere.getRadius();
    // Only a box against a sphere gets here. Asked the other way round it ends in the branch
    // above, so this goes one call deep.
    if (other._isSphere) return other.Overlaps(*this);
    // Two boxes are apart exactly if some axis separates them, and the candidates are the three
    // face normals of each and the nine cross products of their edges.
    for (int i = 0; i < 3; ++i) {
      if (IsApartAlong(Axis(i), other) || IsApartAlong(other.Axis(i), other)) return false;
      for (int j = 0; j < 3; ++j) {
        const btVector3 across = Axis(i).cross(other.Axis(j));
        // Parallel edges give a cross product near zero, on which rounding alone would decide. The
        // face normals already cover that case.
        if (!across.fuzzyZero() && IsApartAlong(across, other)) return false;
      }
    }
    return true;
  }

  /// None from inside.
  std::optional<RayHit> Cast(const Ray& ray, float maxDistance) const {
    // Works in the volume's own space, where a box is aligned with the axes. The pose has no
    // scale, so with a direction of unit length the distances found are world distances.
    const btVector3 origin = _pose.invXform(ToBullet(ray.origin));
    // A vector times a matrix multiplies by the transpose, which for a rotation is the inverse.
    const btVector3 direction = ToBullet(ray.direction) * _pose.getBasis();
    btScalar distance = 0.f;
    btVector3 normal;
    if (_isSphere) {
      // With radius 1 and an origin 3 away, looking straight at the centre, `outside` is 8 and
      // `towards` is 3, so the hit is at 3 - sqrt(9 - 8) = 2. The three refusals are an origin
      // inside, a sphere behind and a ray that passes by.
      const float outside = origin.length2() - _sphere.getRadius() * _sphere.getRadius();
      const float towards = -origin.dot(direction);
      if (outside <= 0.f || towards <= 0.f || towards * towards < outside) return std::nullopt;
      distance = towards - std::sqrt(towards * towards - outside);
      normal = (origin + direction * distance).normalized();
    } else {
      const btVector3 half = _box.getHalfExtentsWithoutMargin();
      // Far enough to get past the box from this origin in any direction. btRayAabb answers with a
      // share of this length, and reads `share` as its upper limit, hence the 1 it starts with.
      const float reach = origin.length() + half.length();
      btScalar share = 1.f;
      if (TestPointAgainstAabb2(-half, half, origin) ||
          !btRayAabb(origin, origin + direction * reach, -half, half, share, normal)) {
        return std::nullopt;
      }
      distance = share * reach;
      // Bullet names the axis of the face but not its side.
      if (normal.dot(direction) > 0.f) normal = -normal;
    }
    // A hit at exactly the limit still counts, which lets Raycast notice a tie with its nearest
    // hit so far.
    if (distance > maxDistance) return std::nullopt;
    return RayHit{
        .point = ray.PointAt(distance), .normal = FromBullet(_pose.getBasis() * normal), .distance = distance};
  }

 private:
  static constexpr float kThinnest = 1e-4f;

  const btConvexShape& Shape() const { return _isSphere ? static_cast<const btConvexShape&>(_sphere) : _box; }

  btVector3 Axis(int index) const { return _pose.getBasis().getColumn(index); }

  /// Not above 0 for a point inside.
  float DistanceTo(const btVector3& point) const {
    const btVector3 local = _pose.invXform(point);
    if (_isSphere) return local.length() - _sphere.getRadius();
    // How far the point lies beyond the faces on each axis, with axes on which it is within them
    // set to 0. For half extents of 1, the point (4, 5, 0) gives (3, 4, 0) and so a distance of 5.
    btVector3 outside = local.absolute() - _box.getHalfExtentsWithoutMargin();
    outside.setMax({0.f, 0.f, 0.f});
    return outside.length();
  }

  /// For two boxes.
  bool IsApartAlong(const btVector3& axis, const Volume& other) const {
    const auto reach = [&axis](const Volume& box) {
      // Half the length of the box's shadow on the axis. The axis need not have unit length, since
      // both sides of the comparison below grow with it alike.
      return (axis * box._pose.getBasis()).absolute().dot(box._box.getHalfExtentsWithoutMargin());
    };
    // Boxes that just touch are not apart.
    return std::abs(axis.dot(other._pose.getOrigin() - _pose.getOrigin())) > reach(*this) + reach(other);
  }

  btTransform _pose;
  btBoxShape _box{btVector3(1.f, 1.f, 1.f)};
  btSphereShape _sphere{1.f};
  bool _isSphere = false;
};

}  // namespace

/// A collider as the tree knows it.
struct CollisionProxy {
  explicit CollisionProxy(Collider& owner) : collider(owner) {}

  void Place() {
    const Transform& transform = collider.transform;
    const Vec3 centre = transform.TransformPoint(collider._centre);
    // A mirrored scale must not give a negative size. A sphere stays a sphere under uneven scale
    // by taking the largest axis: size 1 at scale (1, 3, 2) has radius 1.5.
    const Vec3 half = glm::abs(collider._size * transform.WorldScale()) * 0.5f;
    if (collider._shape == Collider::Shape::Sphere) {
      volume.SetSphere(centre, std::max({half.x, half.y, half.z}));
    } else {
      volume.SetBox(centre, half, transform.Rotation());
    }
  }

  // Collider befriends this struct only, so the free functions below reach the private proxy
  // through here.
  static CollisionProxy& Of(Collider& collider) { return *collider._proxy; }

  Collider& collider;
  Volume volume;
  // Null while the collider is not in the tree. The tree's node points back at this proxy, so it
  // has to be removed before the proxy goes.
  btDbvtNode* leaf = nullptr;
  // Kept on both sides: if A lists B, B lists A. Whoever removes one entry must remove the other.
  std::vector<CollisionProxy*> touching;
  /// Counts the times it was switched off, so that a notice from before then is not delivered.
  int life = 0;
  bool isScenery = false;
  // Set while the collider waits in `Space::unplaced`, so that it is queued once however often it
  // moves. `needsPairing` does the same for `unpaired`.
  bool needsPlacing = false;
  bool needsPairing = false;
};

namespace {

// Leaves are larger than their colliders, so that a moving one is seldom re-inserted.
constexpr float kLeafSlack = 0.5f;
// A ray without limit has no end point to give the tree, so the search stops here and leaves
// wholly beyond it are not visited.
constexpr float kLongestRay = 1e4f;

struct Space {
  btDbvt tree;
  // Working memory for the search in VisitNear. The function it calls must not start another such
  // search.
  btNodeStack stack;
  std::vector<Ref<Collider>> unplaced;
  std::vector<Ref<Collider>> unpaired;
  // Bit b of entry a is set when layers a and b ignore each other. SetLayersMeet keeps both halves
  // alike, so looking up one of them is enough.
  std::array<LayerMask, 32> ignoredLayers{};
};

// Never destroyed, so a collider that is switched off while the program shuts down still finds the
// tree.
Space& TheSpace() {
  static auto& space = *new Space;
  return space;
}

struct Contact {
  enum class Kind { Exit, Enter };

  // Exits come before enters, then the pairs go by instance id.
  auto Order() const { return std::tuple(kind, first->collider.InstanceId(), second->collider.InstanceId()); }

  Kind kind;
  CollisionProxy* first;
  CollisionProxy* second;
  // Read from the proxies at the moment the contact is noted, for Deliver to compare. These have
  // to stay declared after the pointers they use.
  int firstLife = first->life;
  int secondLife = second->life;
};

template <class Visit>
struct LeafVisitor : btDbvt::ICollide {
  explicit LeafVisitor(Visit function) : visit(function) {}
  void Process(const btDbvtNode* leaf) override { visit(*static_cast<CollisionProxy*>(leaf->data)); }
  Visit visit;
};

// Visits the colliders whose leaves meet the volume's bounding box, among them the volume's own if
// it is in the tree. They are candidates only: the caller has to make the exact test.
template <class Visit>
void VisitNear(const Volume& volume, Visit visit) {
  Space& space = TheSpace();
  LeafVisitor visitor(visit);
  space.tree.collideTVNoStackAlloc(space.tree.m_root, volume.Aabb(), space.stack, visitor);
}

void PlaceMovedColliders() {
  Space& space = TheSpace();
  for (const Ref<Collider> collider : space.unplaced) {
    if (!collider) continue;
    CollisionProxy& proxy = CollisionProxy::Of(*collider);
    // Cleared even for a collider that is switched off. Otherwise OnMoved would take it for
    // queued, and switching it on again would not place it.
    proxy.needsPlacing = false;
    if (!collider->IsActiveAndEnabled()) continue;
    proxy.Place();
    btDbvtVolume box = proxy.volume.Aabb();
    if (proxy.leaf) {
      // Does nothing while the leaf still contains the new box; otherwise re-inserts it, grown by
      // the slack. A new leaf starts without slack and gains it on the first move out of its box.
      space.tree.update(proxy.leaf, box, kLeafSlack);
    } else {
      proxy.leaf = space.tree.insert(box, &proxy);
    }
    // Queries may place the same collider several times between two steps.
    if (!std::exchange(proxy.needsPairing, true)) space.unpaired.push_back(collider);
  }
  space.unplaced.clear();
}

bool InMask(const CollisionProxy& proxy, LayerMask mask) {
  return (Physics::MaskOf(proxy.collider.gameObject.Layer()) & mask) != 0;
}

bool AreInContact(const CollisionProxy& a, const CollisionProxy& b) {
  if (&a.collider.gameObject == &b.collider.gameObject || (a.isScenery && b.isScenery)) return false;
  const LayerMask ignored = TheSpace().ignoredLayers[static_cast<std::size_t>(a.collider.gameObject.Layer())];
  if (InMask(b, ignored)) return false;
  // Always asked the same way round, so that a graze has one answer.
  return a.collider.InstanceId() < b.collider.InstanceId() ? a.volume.Overlaps(b.volume) : b.volume.Overlaps(a.volume);
}

// Updates the lists of both partners at once. If the other collider is queued as well, its own
// turn finds the pair already settled and notes nothing twice.
void Pair(CollisionProxy& proxy, std::vector<Contact>& contacts) {
  const auto note = [&](Contact::Kind kind, CollisionProxy& other) {
    const bool isOlder = proxy.collider.InstanceId() < other.collider.InstanceId();
    contacts.push_back({kind, isOlder ? &proxy : &other, isOlder ? &other : &proxy});
  };
  // The predicate edits the partner's list, never the one being erased from: a collider is not its
  // own partner, as AreInContact refuses two on the same object.
  std::erase_if(proxy.touching, [&](CollisionProxy* other) {
    if (AreInContact(proxy, *other)) return false;
    std::erase(other->touching, &proxy);
    note(Contact::Kind::Exit, *other);
    return true;
  });
  VisitNear(proxy.volume, [&](CollisionProxy& other) {
    if (std::ranges::count(proxy.touching, &other) > 0 || !AreInContact(proxy, other)) return;
    proxy.touching.push_back(&other);
    other.touching.push_back(&proxy);
    note(Contact::Kind::Enter, other);
  });
}

void Deliver(const Contact& contact) {
  // An earlier callback of this step may have switched either one off. Comparing counts also
  // catches one that is already on again, which will be placed and paired afresh.
  if (contact.first->life != contact.firstLife || contact.second->life != contact.secondLife) return;
  // Both sides hear of it, even if the first one's answer is to switch either off.
  const auto callback = contact.kind == Contact::Kind::Enter ? &Component::OnTriggerEnter : &Component::OnTriggerExit;
  Collider& first = contact.first->collider;
  Collider& second = contact.second->collider;
  first.gameObject.Notify([&](Component& component) { (component.*callback)(second); });
  second.gameObject.Notify([&](Component& component) { (component.*callback)(first); });
}

}  // namespace

Collider::Collider(Shape shape, Vec3 size, Vec3 centre)
    : _shape(shape), _size(size), _centre(centre), _proxy(std::make_unique<CollisionProxy>(*this)) {
  transform.ReportMoves();
}

// Defined here because the header only declares CollisionProxy, and unique_ptr needs the whole
// type to delete it.
Collider::~Collider() = default;

void Collider::SetCentre(Vec3 centre) {
  _centre = centre;
  OnMoved();
}

void Collider::SetSize(Vec3 size) {
  _size = size;
  OnMoved();
}

Collider& Collider::MarkAsScenery() {
  _proxy->isScenery = true;
  return *this;
}

void Collider::OnEnable() { OnMoved(); }

void Collider::OnDisable() {
  ++_proxy->life;
  // The partners must forget this collider too, or they would keep its pointer and note an exit at
  // their next pairing.
  for (CollisionProxy* other : std::exchange(_proxy->touching, {})) std::erase(other->touching, _proxy.get());
  if (_proxy->leaf) TheSpace().tree.remove(std::exchange(_proxy->leaf, nullptr));
}

// Only queues; the work waits for the next query or step. The order of the conditions matters: a
// collider that is switched off must not be flagged as queued.
void Collider::OnMoved() {
  if (IsActiveAndEnabled() && !std::exchange(_proxy->needsPlacing, true)) TheSpace().unplaced.emplace_back(this);
}

namespace Physics {

// Keeping layers 3 and 5 apart sets bit 5 in row 3 and bit 3 in row 5. Colliders that already
// touch are not looked at again until one of them is next paired.
void SetLayersMeet(int layer, int otherLayer, bool meet) {
  const auto set = [meet](int row, int column) {
    LayerMask& ignored = TheSpace().ignoredLayers.at(static_cast<std::size_t>(row));
    ignored = meet ? ignored & ~MaskOf(column) : ignored | MaskOf(column);
  };
  set(layer, otherLayer);
  set(otherLayer, layer);
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  const Ray unit{ray.origin, Normalized(ray.direction)};
  if (unit.direction == kZero) return std::nullopt;
  PlaceMovedColliders();

  std::optional<RayHit> nearest;
  LeafVisitor visitor([&](CollisionProxy& proxy) {
    if (!InMask(proxy, mask)) return;
    // The limit shrinks to the nearest hit so far, so a later candidate answers only if it is at
    // least as near.
    std::optional<RayHit> hit = proxy.volume.Cast(unit, nearest ? nearest->distance : maxDistance);
    if (!hit) return;
    // At equal distance the lower instance id wins, whatever order the tree visits them in.
    const bool losesTie =
        nearest && hit->distance == nearest->distance && proxy.collider.InstanceId() > nearest->collider->InstanceId();
    hit->collider = proxy.collider;
    if (!losesTie) nearest = hit;
  });
  btDbvt::rayTest(TheSpace().tree.m_root, ToBullet(unit.origin),
                  ToBullet(unit.PointAt(std::min(maxDistance, kLongestRay))), visitor);
  return nearest;
}

std::vector<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 halfExtents, Quat rotation, LayerMask mask) {
  PlaceMovedColliders();
  Volume box;
  box.SetBox(centre, halfExtents, rotation);
  std::vector<Ref<Collider>> found;
  VisitNear(box, [&](CollisionProxy& proxy) {
    if (InMask(proxy, mask) && box.Overlaps(proxy.volume)) found.emplace_back(proxy.collider);
  });
  std::ranges::sort(found, {}, [](Ref<Collider> collider) { return collider->InstanceId(); });
  return found;
}

void Step() {
  Rigidbody::StepAll();
  // After the bodies, so that contacts are judged where those have just moved to.
  PlaceMovedColliders();

  std::vector<Contact> contacts;
  for (const Ref<Collider> collider : TheSpace().unpaired) {
    if (!collider) continue;
    CollisionProxy& proxy = CollisionProxy::Of(*collider);
    proxy.needsPairing = false;
    // Without a leaf it was switched off after being queued.
    if (proxy.leaf) Pair(proxy, contacts);
  }
  // Emptied before the callbacks, as one that makes a query may queue colliders for the next step.
  TheSpace().unpaired.clear();

  // The tree's order depends on addresses; a run must not.
  std::ranges::sort(contacts, {}, &Contact::Order);
  for (const Contact& contact : contacts) Deliver(contact);
}

}  // namespace Physics
