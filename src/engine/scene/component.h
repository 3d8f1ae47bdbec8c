#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/tasks/task.h"

/// Registers a component under its name, with the fields that it adds to its base. Goes first under `public:`, and
/// gives the class the aliases `Self` and `Base`. Defaults belong in the constructor: a template's values come after.
#define COMPONENT(Class, BaseClass, ...) TT_REFLECT(Class, BaseClass, __VA_ARGS__)

namespace tt {

class Node;

/// One behaviour of a node.
class Component : public Object, public Reflected {
 public:
  COMPONENT(Component, Reflected, enabled_)

  Node& node() const { return *host; }
  std::string Describe() const override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy: between OnEnable and OnDisable.
  bool IsActive() const { return active; }
  /// Removes this component, and not its node, at the end of the frame.
  void DestroyComponent();

  /// Runs the first step at once. The routine stops when the node is deactivated or destroyed, and does not start on
  /// an inactive one.
  Routine StartRoutine(Task task, std::string_view name = {});
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Hooks, in the order they come. An error thrown from one is logged and the frame goes on.

  /// Every field of the whole template has been read; nothing is active yet. Throw to refuse the content.
  virtual void OnLoaded() {}
  /// The first time the node is active, enabled or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first Update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only if OnCreate ran.
  virtual void OnDestroy() {}
  /// Lower goes first in each per-frame hook; equals go in the order they were enabled.
  virtual int UpdateOrder() const { return 0; }

  enum Trait : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  /// The per-frame hooks that T overrides, so that the thousands of components without one cost nothing.
  template <class T>
  static constexpr unsigned TraitsOf() {
    using Inherited = void (Component::*)();
    constexpr bool noFixedUpdate = requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; };
    constexpr bool noUpdate = requires { requires std::same_as<decltype(&T::Update), Inherited>; };
    constexpr bool noLateUpdate = requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
    return (noFixedUpdate ? 0 : kFixedUpdate) | (noUpdate ? 0 : kUpdate) | (noLateUpdate ? 0 : kLateUpdate);
  }

 private:
  friend class Node;
  friend class World;
  friend class HookList;

  /// Calls whichever of OnCreate, OnEnable and OnDisable is due.
  void Refresh();
  void Retire();

  Node* host = nullptr;
  bool enabled_ = true;
  bool created = false;
  bool active = false;
  bool started = false;
  bool retired = false;
  bool hasRoutines = false;
  unsigned listedHooks = 0;
};

/// The component as class or interface T, or null.
template <class T>
T* Cast(Component* component) {
  if constexpr (requires { requires std::same_as<typename T::Self, T> && std::derived_from<T, Component>; }) {
    return component && component->Type().IsA(T::StaticType()) ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace tt
