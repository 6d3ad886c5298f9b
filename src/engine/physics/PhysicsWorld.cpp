/*
 * Keeps the live colliders in one list and answers rays, overlaps, distances and contacts from it.
 * Each query calls Follow on the entries it needs, which renews pose, shape and bounds only after
 * a change. For contacts, MeasureWays must run first, because FindContacts reads the bodies, ways
 * and swept bounds that it leaves behind. Pairs that did not touch in the step before are then
 * reported in order of time. They travel as serials, since a handler may change the list.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Forever.h"
#include "engine/physics/RigidBody.h"

namespace brakkovar {
namespace {

bool IsOn(LayerMask layers, const Collider& collider) {
  return (layers & MaskOf(collider.GetNode().Layer())) != 0;
}

struct Stretch {
  float from;
  float to;
};

// The stretch of a ray that lies within the bounds.
std::optional<Stretch> Clip(Vec3 origin, Vec3 direction, float length, const Aabb& bounds) {
  Stretch inside{0, length};
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = bounds.min[axis] - origin[axis];
    const float toMax = bounds.max[axis] - origin[axis];
    // A ray level with these two faces stays between them or never gets there, and dividing by its
    // direction would fail.
    if (direction[axis] == 0) {
      if (toMin > 0 || toMax < 0) return std::nullopt;
      continue;
    }
    // Each axis narrows the stretch to the part between its two faces. From 0 along +x, bounds
    // from 2 to 5 give exactly 2 to 5; for a negative direction the faces swap roles.
    inside.from = std::max(inside.from, (direction[axis] > 0 ? toMin : toMax) / direction[axis]);
    inside.to = std::min(inside.to, (direction[axis] > 0 ? toMax : toMin) / direction[axis]);
  }
  return inside.from <= inside.to ? std::optional(inside) : std::nullopt;
}

void Tell(const Collider& collider, Collider& other) {
  // By index: a handler may add components.
  const auto& components = collider.GetNode().Components();
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->NotifyTriggerEnter(other);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  return Forever<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
  // The rising serial keeps the list sorted, which the binary search in Find needs. A collider
  // that is enabled again gets a new one, so its contacts count as new.
  entries.push_back({.collider = &collider, .serial = ++lastSerial});
}

void PhysicsWorld::Remove(const Collider& collider) {
  // The collider must be in the list, as erase needs an element to remove. The others keep their
  // order.
  entries.erase(std::ranges::find(entries, &collider, &Entry::collider));
}

void PhysicsWorld::Teleported(const Node& node) {
  for (Entry& entry : entries) {
    // Without a last position, the next MeasureWays finds no way for the entry and looks up its
    // body afresh.
    if (entry.collider->GetNode().IsWithin(node)) entry.positionAtLastStep.reset();
  }
}

void PhysicsWorld::Follow(Entry& entry) {
  const Collider& collider = *entry.collider;
  const Node& node = collider.GetNode();
  // Stores the new revision and compares the old one in a single step. An entry starts at -1 and a
  // collider at 0, so the first call builds the shape.
  const bool reshaped = std::exchange(entry.revision, collider.revision) != collider.revision;
  if (!reshaped && node.WorldMatrix() == entry.matrix) return;

  entry.matrix = node.WorldMatrix();
  const bool rescaled = std::exchange(entry.scale, node.Scale()) != node.Scale();
  // The shape lives in its own space, so moving or turning the node needs only a new pose and new
  // bounds.
  if (reshaped || rescaled) entry.shape = collider.MakeShape(entry.scale);
  entry.pose = {node.ToWorld(collider.center), node.Rotation()};
  // Without a shape the old bounds remain, so callers have to check the shape as well.
  if (entry.shape) entry.bounds = entry.shape->BoundsAt(entry.pose);
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  // The cast starts and ends clear of the surface, which may lie right on the bounds.
  constexpr float kRunUp = 1;
  direction = Normalized(direction);
  if (direction == kZero) return std::nullopt;

  std::optional<RayHit> nearest;
  for (Entry& entry : entries) {
    if (!IsOn(layers, *entry.collider)) continue;
    Follow(entry);
    // Clipping also cuts an unlimited ray down to a finite stretch, which the cast needs.
    const auto inside = entry.shape ? Clip(origin, direction, length, entry.bounds) : std::nullopt;
    if (!inside) continue;
    const float from = std::max(inside->from - kRunUp, 0.0F);
    // A stretch from 2 to 5 is cast from 1 over a span of 6 - 1 = 5. A hit at share 0.2 then lies
    // at 1 + 0.2 * 5 = 2.
    const float span = inside->to + kRunUp - from;
    // The ray is turned into the shape's space, without scaling, as the shape is already scaled.
    // Lengths therefore stay the same and the share holds in the world too.
    const auto share = entry.shape->Cast(entry.pose.ToLocal(origin + direction * from),
                                         glm::conjugate(entry.pose.rotation) * direction * span);
    if (!share || from + *share * span > length) continue;
    // The ray now ends at this hit, so a later collider replaces it only if it is no farther away.
    length = from + *share * span;
    nearest = RayHit{entry.collider, origin + direction * length, length};
  }
  return nearest;
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
  const Aabb reach{centre - radius, centre + radius};
  std::vector<Ref<Collider>> found;
  for (Entry& entry : entries) {
    if (!IsOn(layers, *entry.collider)) continue;
    Follow(entry);
    if (!entry.shape || !entry.bounds.Overlaps(reach)) continue;
    if (entry.shape->DistanceTo(entry.pose.ToLocal(centre), radius) <= radius) {
      found.emplace_back(entry.collider);
    }
  }
  return found;
}

float PhysicsWorld::DistanceTo(const Node& node, Vec3 point, float limit) {
  // The node's own position takes part as well, so the result is never more than the distance to
  // it.
  float nearest = glm::distance(node.Position(), point);
  for (Entry& entry : entries) {
    if (!entry.collider->GetNode().IsWithin(node)) continue;
    Follow(entry);
    if (entry.shape) nearest = std::min(nearest, entry.shape->DistanceTo(entry.pose.ToLocal(point), limit));
  }
  return nearest;
}

void PhysicsWorld::ReportContacts() {
  MeasureWays();
  std::vector<Contact> contacts = FindContacts();

  const std::vector<Pair> touchedBefore = std::exchange(touching, {});
  // Filled before the known pairs are erased below. Otherwise a lasting touch would be forgotten
  // in one step and reported again in the next.
  for (const Contact& contact : contacts) touching.push_back(contact.pair);
  std::ranges::sort(touching);

  std::erase_if(contacts,
                [&](const Contact& old) { return std::ranges::binary_search(touchedBefore, old.pair); });
  // Being stable, the sort leaves contacts of equal time in the order of the list.
  std::ranges::stable_sort(contacts, {}, &Contact::time);
  for (const Contact& contact : contacts) Report(contact.pair);
}

void PhysicsWorld::MeasureWays() {
  sweptBounds.clear();
  for (Entry& entry : entries) {
    Follow(entry);
    entry.way.reset();
    // There is no earlier position just after enabling or a teleport. The entry then gets no way
    // in this step, and its body is looked up.
    if (const auto before = std::exchange(entry.positionAtLastStep, entry.pose.position)) {
      const Vec3 way = entry.pose.position - *before;
      if (glm::length(way) < Physics::kLongestSweep) entry.way = way;
    } else {
      // Not when it was enabled: a spawned node gets its parent after that.
      entry.body = entry.collider->GetNode().GetComponentInParents<RigidBody>().Get();
    }
    const Vec3 way = entry.way.value_or(kZero);
    // Stretches the bounds back to where the collider came from: 10 to 11 on x with a way of 3
    // becomes 7 to 11.
    sweptBounds.push_back({entry.bounds.min - glm::max(way, kZero), entry.bounds.max - glm::min(way, kZero)});
  }
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() const {
  std::vector<Contact> contacts;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& mover = entries[i];
    if (mover.body == nullptr || !mover.shape) continue;
    for (std::size_t j = 0; j < entries.size(); ++j) {
      if (!sweptBounds[i].Overlaps(sweptBounds[j])) continue;
      const Entry& other = entries[j];
      // Two movers meet twice in these loops, and the earlier one's turn counts. A collider
      // without a body has no turn of its own, so it is taken wherever it stands in the list.
      const bool hadItsTurn = other.body != nullptr && j < i;
      // The comparison of bodies also keeps an entry from being paired with itself.
      if (hadItsTurn || other.body == mover.body || !other.shape) continue;
      if (const auto time = FirstTouch(mover, other)) {
        // With the lower serial first, a pair looks the same in each step, whichever of the two
        // was the mover.
        contacts.push_back({std::minmax(mover.serial, other.serial), *time});
      }
    }
  }
  return contacts;
}

// What has only just arrived cannot have been in the other's way, so such a pair is tested where it stands.
std::optional<float> PhysicsWorld::FirstTouch(const Entry& first, const Entry& second) {
  const bool swept = first.way && second.way;
  // Only the motion relative to the second matters, so that one stays at its present place. If the
  // first moved 3 along x and the second 1, the first is swept over the last 2.
  const Vec3 way = swept ? *first.way - *second.way : kZero;
  const auto time =
      first.shape->Sweep({first.pose.position - way, first.pose.rotation}, way, *second.shape, second.pose);
  // A touch found on the spot has no moment within the step, so it is put at the very end.
  return time && !swept ? 1 : time;
}

// An earlier handler may have taken either collider away.
void PhysicsWorld::Report(Pair pair) {
  const Ref<Collider> first = Find(pair.first);
  const Ref<Collider> second = Find(pair.second);
  if (!first || !second) return;
  Tell(*first, *second);
  Tell(*second, *first);
}

Ref<Collider> PhysicsWorld::Find(std::uint64_t serial) const {
  const auto found = std::ranges::lower_bound(entries, serial, {}, &Entry::serial);
  // The search may stop at the next higher serial when the collider has gone, hence the
  // comparison.
  return found != entries.end() && found->serial == serial ? found->collider : nullptr;
}

}  // namespace brakkovar
