#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace tt {

/// Whether a search also looks at inactive nodes. The node that it starts from is always looked at.
enum class Search { ActiveOnly, All };

/// Whether a node that changes parent stays where it is seen, or keeps its local values.
enum class Keep { World, Local };

struct NodeOrigin;

/// Something that places a node, if need be, only when the node's placement is next read: see Node::PlaceLater.
class Placer {
 public:
  virtual void PlaceNow() = 0;

 protected:
  ~Placer() = default;
};

/// A named thing in the scene tree: a placement, children and components. The world owns it.
class Node final : public Object {
 public:
  static Node& Create(std::string name, Ref<Node> parent = {}, bool active = true);
  /// The node and all below it go at the end of the frame. Until then they work as before.
  void Destroy();
  void DestroyChildren();
  /// Whether this node, or one above it, goes at the end of this frame.
  bool IsDoomed() const;
  /// Lets a root outlive World::ClearScene.
  void KeepAcrossScenes() { persistent = true; }

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  std::string Describe() const override { return Path(); }
  /// 0 to 31; cameras and rays choose layers with a bit mask.
  int Layer() const { return layer; }
  void SetLayer(int newLayer) { layer = newLayer; }

  // The tree

  Ref<Node> Parent() const { return parent; }
  /// Becomes the last child of `newParent`, or a root. Throws if that would put the node inside itself.
  void SetParent(Ref<Node> newParent, Keep keep = Keep::World);
  /// A live view; use CopyOfChildren for a loop that adds, moves or re-parents them.
  std::span<Node* const> Children() const { return children; }
  std::vector<Ref<Node>> CopyOfChildren() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when there is no such child.
  Node& Child(int index) const;
  Node& Child(std::string_view path) const;
  /// A child by name, or a descendant by a path such as "door/handle", active or not.
  Ref<Node> Find(std::string_view path) const;
  /// The first descendant of that name, depth first, active or not.
  Ref<Node> FindDeep(std::string_view descendantName) const;
  /// True for `ancestor` itself and for anything below it.
  bool IsInside(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// Changes whenever any node gains, loses or reorders a child or a component, for caches of the tree's shape.
  static uint64_t TreeVersion();

  /// Calls `visit(Node&)` on this node and those below it, parents first. It must not change the tree.
  template <class F>
  void Visit(F&& visit, Search search = Search::All) {
    visit(*this);
    for (Node* child : children) {
      if (search == Search::All || child->activeSelf) child->Visit(visit, search);
    }
  }

  // Being active

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  // Placement. Angles are Euler degrees, applied about z, then x, then y; a positive z turns anticlockwise.

  const Vec3& LocalPosition() const { return Settled().localPosition; }
  /// As they were set: 370 stays 370.
  const Vec3& LocalAngles() const { return Settled().localAngles; }
  const Vec3& LocalScale() const { return Settled().localScale; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalAngles(const Vec3& angles);
  void SetLocalScale(const Vec3& scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  /// Each from 0 up to 360.
  Vec3 Angles() const;
  /// The product of the scales down to this node, signs included.
  Vec3 WorldScale() const;
  void SetPosition(const Vec3& position);
  void SetAngles(const Vec3& angles);

  const Mat4& WorldMatrix() const {
    if (moved) UpdateWorldMatrix();
    return worldMatrix;
  }
  /// Leaves placing the node to `placer` until its placement, or that of anything below it, is next read or set, as
  /// a bone follower of a skeleton that nobody looks at does. What is read is then as if it had been placed now.
  void PlaceLater(Placer& placer);
  /// Forgets it without placing the node. Says whether the node was left to it.
  bool ForgetPlacer(const Placer& placer);
  /// Changes whenever the world matrix does.
  uint32_t PlacementVersion() const { return WorldMatrix(), placementVersion; }
  Vec3 ToWorld(const Vec3& localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// An axis scaled to nothing maps to 0.
  Vec3 ToLocal(const Vec3& worldPoint) const;

  // Components. T is a component class or an interface.

  template <class T>
  T& Add() {
    static_assert(std::same_as<typename T::Self, T>, "the class lacks its COMPONENT line");
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  /// Throws when no such component class is registered.
  Component& Add(std::string_view className);
  template <class T>
  T& GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* found = Cast<T>(component.get())) return found;
    }
    return {};
  }
  Ref<Component> Get(const TypeInfo& type) const;
  /// Throws, naming the node and the class, when there is none.
  template <class T>
  T& Require() const {
    const Ref<T> found = Get<T>();
    if (!found) ThrowMissing(TypeName<T>());
    return *found;
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  /// On this node or below it, parents first.
  template <class T>
  Ref<T> GetBelow(Search search = Search::ActiveOnly) const {
    if (Ref<T> own = Get<T>()) return own;
    for (const Node* child : children) {
      if (search == Search::ActiveOnly && !child->activeSelf) continue;
      if (Ref<T> found = child->GetBelow<T>(search)) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAllBelow(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    const_cast<Node*>(this)->Visit([&](Node& each) { each.Collect(found); }, search);
    return found;
  }
  /// On this node or above it, nearest first.
  template <class T>
  Ref<T> GetAbove(Search search = Search::All) const {
    for (const Node* each = this; each; each = each->parent) {
      if (search == Search::ActiveOnly && each != this && !each->activeInHierarchy) continue;
      if (Ref<T> found = each->Get<T>()) return found;
    }
    return {};
  }

 private:
  friend class World;
  friend class TemplateBuilder;

  Node() = default;
  ~Node() override;

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = Cast<T>(component.get())) found.emplace_back(match);
    }
  }
  Component& Attach(std::unique_ptr<Component> component);
  void Erase(const Component& component);
  std::vector<Node*>& Siblings() const;
  void Unlink();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void MarkMoved();
  void UpdateWorldMatrix() const;
  const Node& Settled() const {
    if (placer) PlaceNow();
    return *this;
  }
  void PlaceNow() const;
  [[noreturn]] void ThrowMissing(std::string_view className) const;

  std::string name;
  Node* parent = nullptr;
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;
  std::shared_ptr<const NodeOrigin> origin;

  Vec3 localPosition{0};
  Vec3 localAngles{0};
  Vec3 localScale{1};
  mutable Mat4 worldMatrix{1};
  mutable uint32_t placementVersion = 0;
  mutable bool moved = true;
  mutable Placer* placer = nullptr;

  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool doomed = false;
  bool persistent = false;
};

}  // namespace tt
