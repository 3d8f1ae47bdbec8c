#include "game/core/modules/module_manager.h"

namespace tt {

DEFINE_TYPE(ModuleManager);

namespace {

std::vector<ModuleManager::Factory>& Factories() {
  static std::vector<ModuleManager::Factory> factories;
  return factories;
}

}  // namespace

bool ModuleManager::Enrol(Factory factory) {
  Factories().push_back(factory);
  return true;
}

void ModuleManager::Init() {
  // All exist before any starts, so that one may look for another.
  for (const Factory make : Factories()) modules.push_back(make());
  for (const auto& module : modules) Guarded(module.get(), [&] { module->Start(); });
}

void ModuleManager::OnDestroy() {
  for (const auto& module : modules) Guarded(module.get(), [&] { module->Delete(); });
}

}  // namespace tt
