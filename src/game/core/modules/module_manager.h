#pragma once

#include <memory>
#include <vector>

#include "game/core/mono_singleton.h"

/// Makes a class derived from IModule one of the game's modules. Goes under `public:`.
#define MODULE(Class)                                                               \
  [[maybe_unused]] static inline const bool tt_module = ::tt::ModuleManager::Enrol( \
      []() -> std::unique_ptr<::tt::IModule> { return ::tt::ModuleManager::Make<Class>(); });

namespace tt {

/// A service that lives for the whole run without a node of its own.
class IModule : public Object {
 public:
  virtual void Start() {}
  virtual void Delete() {}
};

/// Creates and starts every module when it comes into being: `ModuleManager::Get<VibrationModule>().TriggerSuccess()`.
class ModuleManager : public MonoSingleton<ModuleManager> {
 public:
  COMPONENT(ModuleManager, MonoSingleton)

  void Init() override;
  void OnDestroy() override;

  template <std::derived_from<IModule> T>
  static T& Get() {
    for (const auto& module : Instance().modules) {
      if (T* found = dynamic_cast<T*>(module.get())) return *found;
    }
    throw Error("{} lacks its MODULE line", TypeName<T>());
  }

  // For MODULE.
  using Factory = std::unique_ptr<IModule> (*)();
  static bool Enrol(Factory factory);
  template <class T>
  static std::unique_ptr<IModule> Make() {
    return std::make_unique<T>();
  }

 private:
  std::vector<std::unique_ptr<IModule>> modules;
};

}  // namespace tt
