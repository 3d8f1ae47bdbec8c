/*
 * Keeps the tree of nodes and works out their placement on demand. Local position, angles and
 * scale are what is stored; changing them marks the branch as moved, and the world matrix is
 * rebuilt from the parent's when next read. A placer left on a node runs before its local values
 * are used. Nodes hang from raw pointers in the parent's child list or the world's root list.
 * Changes of activity settle the flags of a whole branch before its components are refreshed.
 */
#include "engine/scene/node.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace tt {
namespace {

uint64_t treeVersion = 0;

/// A scale smaller than this cannot be undone.
constexpr float kVanishingScale = 1e-8f;

bool IsFlat(const Vec3& angles) { return angles.x == 0 && angles.y == 0; }

glm::quat ToRotation(const Vec3& angles) {
  // A product of quaternions acts from the right, so z turns first, then x, then y. ToAngles
  // relies on this order.
  return glm::angleAxis(Radians(angles.y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(angles.x), Vec3(1, 0, 0)) *
         glm::angleAxis(Radians(angles.z), Vec3(0, 0, 1));
}

/// Into [0, 360), with the rounding dust of a whole turn swept to 0.
float Wrapped(float degrees) {
  constexpr float kDust = 1e-3f;
  const float wrapped = Repeat(degrees, 360);
  return wrapped < kDust || wrapped > 360 - kDust ? 0 : wrapped;
}

// Reads the angles back out of the matrix of y * x * z, whose m[2][1] is -sin(x). The arcsine
// keeps x within a quarter turn of 0, so the same rotation may come back in other numbers: (120,
// 0, 0) returns as (60, 180, 180).
Vec3 ToAngles(const glm::quat& rotation) {
  constexpr float kUpright = 0.99999f;
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the value just past 1, where asin would give NaN.
  const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
  const bool locked = std::abs(sinX) > kUpright;  // y and z turn about the same line
  const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  // When locked, z is given up and y carries the whole turn: (90, 30, 10) comes back as (90, 20,
  // 0).
  const float z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
  return {Wrapped(Degrees(std::asin(sinX))), Wrapped(Degrees(y)), Wrapped(Degrees(z))};
}

/// Under a mirrored parent a turn goes the other way round. Doing this twice undoes it.
glm::quat AsSeenUnder(const Node& parent, const glm::quat& rotation) {
  const Vec3 scale = parent.WorldScale();
  const auto sign = [](float a, float b) { return (a < 0) != (b < 0) ? -1.f : 1.f; };
  // Mirroring on two axes cancels out for the turn about the third. Under a scale of (-1, 1, 1)
  // the y and z parts change sign and x stays, so 30 degrees about z becomes -30.
  return {rotation.w, rotation.x * sign(scale.y, scale.z), rotation.y * sign(scale.x, scale.z),
          rotation.z * sign(scale.x, scale.y)};
}

// Built from the angles up the chain instead of from the world matrix, which has the scales mixed
// into it.
glm::quat WorldRotation(const Node& node) {
  const glm::quat local = ToRotation(node.LocalAngles());
  const Ref<Node> parent = node.Parent();
  return parent ? WorldRotation(*parent) * AsSeenUnder(*parent, local) : local;
}

Vec3 Divided(const Vec3& value, const Vec3& scale, const Vec3& fallback) {
  Vec3 result;
  // Decided axis by axis: (4, 4, 4) divided by (2, 0, 2) gives 2 for x and z, and the fallback's
  // own y.
  for (int i = 0; i < 3; ++i) result[i] = std::abs(scale[i]) > kVanishingScale ? value[i] / scale[i] : fallback[i];
  return result;
}

glm::mat3 RotationMatrix(const Vec3& angles) {
  if (!IsFlat(angles)) return glm::mat3_cast(ToRotation(angles));
  if (angles.z == 0) return glm::mat3(1);
  const float cos = std::cos(Radians(angles.z)), sin = std::sin(Radians(angles.z));
  // Filled column by column, so the first three numbers are where the x axis goes: at 90 degrees,
  // (0, 1, 0).
  return {cos, sin, 0, -sin, cos, 0, 0, 0, 1};
}

}  // namespace

Node& Node::Create(std::string name, Ref<Node> parent, bool active) {
  Node& node = *new Node;
  node.name = std::move(name);
  node.parent = parent.get();
  node.Siblings().push_back(&node);
  node.activeSelf = active;
  // Written directly, with no refresh, because a new node has no components or children to tell.
  node.activeInHierarchy = active && (!parent || parent->activeInHierarchy);
  ++treeVersion;
  return node;
}

Node::~Node() {
  while (!components.empty()) {
    // Out of the list first, so that a destructor which looks for components does not meet a half-destroyed one.
    const std::unique_ptr<Component> last = std::move(components.back());
    components.pop_back();
  }
  // Children go after the components, and do not unlink themselves, which is why the list is
  // emptied first.
  for (Node* child : std::exchange(children, {})) delete child;
}

void Node::Destroy() {
  // The flag lets a node into the world's queue once, however often this is called.
  if (!std::exchange(doomed, true)) World::Doom(this);
}

void Node::DestroyChildren() {
  for (Node* child : children) child->Destroy();
}

bool Node::IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

std::vector<Node*>& Node::Siblings() const { return parent ? parent->children : World::RootList(); }

// Leaves `parent` as it was. SetParent changes it afterwards, since Siblings() must still give the
// old list here.
void Node::Unlink() {
  // From the end, where what was added last stands: a branch taken down in the reverse of the order it was put up
  // costs each node the same, however many siblings it has.
  std::vector<Node*>& siblings = Siblings();
  const auto found = std::find(siblings.rbegin(), siblings.rend(), this);
  // The base of a reverse iterator points one element further on. For b in {a, b, c}, found.base()
  // is at c and std::next(found).base() at b.
  if (found != siblings.rend()) siblings.erase(std::next(found).base());
  ++treeVersion;
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
  if (newParent.get() == parent) return;
  if (newParent && newParent->IsInside(*this)) throw Error("{} cannot go inside {}", Path(), newParent->Path());
  // Must be read before the move, as all three depend on the old parent. Reading them also runs a
  // waiting placer.
  const Vec3 position = Position(), angles = Angles(), scale = WorldScale();
  Unlink();
  parent = newParent.get();
  Siblings().push_back(this);
  if (keep == Keep::World) {
    // A world scale of 6 under a parent of 2 becomes 3. On an axis where the parent is scaled to
    // nothing, the old local value stays.
    localScale = parent ? Divided(scale, parent->WorldScale(), localScale) : scale;
    SetPosition(position);
    SetAngles(angles);
  }
  // Needed even when no local value changed, as with Keep::Local, because the parent's matrix is
  // now another one.
  MarkMoved();
  RefreshActive();
}

std::vector<Ref<Node>> Node::CopyOfChildren() const { return {children.begin(), children.end()}; }

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error("{} has no child number {}", Path(), index);
  return *children[index];
}

Node& Node::Child(std::string_view path) const {
  const Ref<Node> found = Find(path);
  if (!found) throw Error("{} has no child \"{}\"", Path(), path);
  return *found;
}

Ref<Node> Node::Find(std::string_view path) const {
  const std::string_view first = TakeUntil(path, '/');
  // Runs after `path` has lost its first part: for "door/handle", `first` is "door" and the child
  // is asked for "handle".
  const auto rest = [&](Node* next) -> Ref<Node> { return !next || path.empty() ? next : next->Find(path); };
  if (first == ".") return rest(const_cast<Node*>(this));
  if (first == "..") return rest(parent);
  for (Node* child : children) {
    if (child->name != first) continue;
    // Goes on to the next child of the same name if this one lacks the rest of the path.
    if (Ref<Node> found = rest(child)) return found;
  }
  return {};
}

Ref<Node> Node::FindDeep(std::string_view descendantName) const {
  for (Node* child : children) {
    if (child->name == descendantName) return child;
    if (Ref<Node> found = child->FindDeep(descendantName)) return found;
  }
  return {};
}

bool Node::IsInside(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsInside(ancestor)); }

int Node::SiblingIndex() const {
  const std::vector<Node*>& siblings = Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Unlink();
  std::vector<Node*>& siblings = Siblings();
  // The index counts places without this node: moving a to 1 in {a, b, c} gives {b, a, c}.
  // SetAsLastSibling passes one too many, and the clamp brings it down.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

uint64_t Node::TreeVersion() { return treeVersion; }

void Node::SetActive(bool active) {
  activeSelf = active;
  RefreshActive();
}

void Node::RefreshActive() {
  // All the flags are settled before the first hook runs, since hooks look at their neighbours and move them about.
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) component->Refresh();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf && (!parent || parent->activeInHierarchy);
  // Nothing below can change if this flag did not, so the walk ends here. Switching a child of an
  // inactive node therefore reaches no component.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (Node* child : children) child->SpreadActive(affected);
}

void Node::SetLocalPosition(const Vec3& position) {
  // A waiting placer has to run first, or it would later overwrite the value set here. The other
  // two setters do the same.
  Settled();
  if (std::exchange(localPosition, position) != localPosition) MarkMoved();
}

void Node::SetLocalAngles(const Vec3& angles) {
  Settled();
  if (std::exchange(localAngles, angles) != localAngles) MarkMoved();
}

void Node::SetLocalScale(const Vec3& scale) {
  Settled();
  if (std::exchange(localScale, scale) != localScale) MarkMoved();
}

Vec3 Node::Angles() const { return ToAngles(WorldRotation(*this)); }

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * LocalScale() : LocalScale(); }

void Node::SetPosition(const Vec3& position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Node::SetAngles(const Vec3& angles) {
  if (!parent) return SetLocalAngles(angles);
  // Undoes WorldRotation: the parent's turn is taken off by its conjugate, then the mirroring by a
  // second AsSeenUnder. The result is wrapped, whereas a root keeps the angles as given.
  SetLocalAngles(ToAngles(AsSeenUnder(*parent, glm::conjugate(WorldRotation(*parent)) * ToRotation(angles))));
}

Vec3 Node::ToLocal(const Vec3& worldPoint) const {
  Settled();
  const Vec3 offset = (parent ? parent->ToLocal(worldPoint) : worldPoint) - localPosition;
  // A vector on the left of a rotation matrix is turned backwards. For a node at (10, 0, 0) with z
  // = 90 and scale 2, world (10, 4, 0) has offset (0, 4, 0), turns into (4, 0, 0) and ends as (2,
  // 0, 0).
  return Divided(offset * RotationMatrix(localAngles), localScale, Vec3(0));
}

void Node::PlaceLater(Placer& newPlacer) {
  // The node merely points to the placer, which must stay alive until it has run or ForgetPlacer
  // has dropped it.
  placer = &newPlacer;
  MarkMoved();
}

bool Node::ForgetPlacer(const Placer& old) {
  if (placer != &old) return false;
  placer = nullptr;
  return true;
}

// Cleared before the call, since the placer may use setters that call Settled and would come back
// here without end.
void Node::PlaceNow() const { std::exchange(placer, nullptr)->PlaceNow(); }

void Node::MarkMoved() {
  // A node is never up to date below one that is not, so the walk can stop early.
  if (std::exchange(moved, true)) return;
  for (Node* child : children) child->MarkMoved();
}

void Node::UpdateWorldMatrix() const {
  Settled();
  const glm::mat3 rotation = RotationMatrix(localAngles);
  const Mat4 local(Vec4(rotation[0] * localScale.x, 0), Vec4(rotation[1] * localScale.y, 0),
                   Vec4(rotation[2] * localScale.z, 0), Vec4(localPosition, 1));
  // Asking the parent brings everything above up to date first, which upholds the rule that lets
  // MarkMoved stop early.
  worldMatrix = parent ? parent->WorldMatrix() * local : local;
  ++placementVersion;
  moved = false;
}

Component& Node::Add(std::string_view className) {
  const TypeInfo* type = TypeInfo::Find(className);
  // The class must exist, be one that can be created, and be a component; the cast below depends
  // on the last.
  if (!type || !type->create || !type->IsA(Component::StaticType())) {
    throw Error("there is no component class \"{}\"", className);
  }
  return Attach(std::unique_ptr<Component>(static_cast<Component*>(type->create())));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  // The host has to be set before Refresh, which may run hooks that ask for the node.
  added.host = this;
  ++treeVersion;
  added.Refresh();
  return added;
}

void Node::Erase(const Component& component) {
  const auto found = std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == &component; });
  // The component must belong to this node. It is held here until the function ends, so its
  // destructor runs when it is already off the list.
  const std::unique_ptr<Component> erased = std::move(*found);
  components.erase(found);
  ++treeVersion;
}

Ref<Component> Node::Get(const TypeInfo& type) const {
  for (const auto& component : components) {
    if (component->Type().IsA(type)) return component.get();
  }
  return {};
}

void Node::ThrowMissing(std::string_view className) const { throw Error("{} has no {}", Path(), className); }

}  // namespace tt
