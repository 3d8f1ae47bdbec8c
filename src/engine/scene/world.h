#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace tt {

/// Where the engine's modules join a step. The components' hooks and the routines run between them:
///
///   Input, Start, FixedUpdate, Physics, Update, routines, Tweens, Animation, LateUpdate, Layout,
///   (drawing), end-of-frame routines, destruction, Finish
enum class Phase { Input, Physics, Tweens, Animation, Layout, Finish };

/// The scene tree and the frame that drives it.
class World {
 public:
  /// Advances everything by 1/60 s. `draw`, if given, is called at the moment the picture is complete.
  static void Step(const Action& draw = {});
  /// `World::On(Phase::Tweens).Add(Forever(), &Advance)`
  static Event<>& On(Phase phase);

  static std::span<Node* const> Roots();
  /// The first active node of that name anywhere.
  static Ref<Node> Find(std::string_view name);

  template <class T>
  static Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    for (const Node* root : Roots()) {
      if (search == Search::ActiveOnly && !root->ActiveSelf()) continue;
      if (Ref<T> found = root->GetBelow<T>(search)) return found;
    }
    return {};
  }
  template <class T>
  static std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const Node* root : Roots()) {
      if (search == Search::ActiveOnly && !root->ActiveSelf()) continue;
      for (const Ref<T>& each : root->GetAllBelow<T>(search)) found.push_back(each);
    }
    return found;
  }

  /// Destroys, at the end of the frame, every root that did not ask to be kept.
  static void ClearScene();
  /// Carries out the destructions now. For tools, between steps only.
  static void FlushDestroyed();
  /// Destroys everything now. Between steps only.
  static void Shutdown();

 private:
  friend class Node;
  friend class Component;

  static std::vector<Node*>& RootList();
  static void Enlist(Component& component);
  static void Doom(AnyRef nodeOrComponent);
  static void StartNewcomers();
  static void Delete(Node& node);
};

}  // namespace tt
