#pragma once

#include <string>

#include "engine/scene/world.h"

namespace tt {

/// The base of a manager that exists once: `class Clock : public MonoSingleton<Clock>`, with
/// `COMPONENT(Clock, MonoSingleton, ...)`. Nobody creates one; the first to ask finds it in the scene or makes it.
template <class T>
class MonoSingleton : public Component {
 public:
  static T& Instance() {
    if (!instance) Bind();
    return *instance;
  }
  /// The instance if anybody has asked for it and it still lives. For clean-up code, which must not make a new one.
  static Ref<T> Existing() { return instance; }

  /// Runs when Instance first hands this object out.
  virtual void Init() {}

 private:
  static void Bind() {
    instance = World::FindComponent<T>();
    if (!instance) {
      // Inactive until it is stored, so that its own hooks may use Instance.
      Node& host = Node::Create("Singleton of " + std::string(TypeName<T>()), {}, false);
      host.KeepAcrossScenes();
      instance = host.Add<T>();
      host.SetActive(true);
    }
    static_cast<MonoSingleton&>(*instance).Init();
  }

  static inline Ref<T> instance;
};

}  // namespace tt
