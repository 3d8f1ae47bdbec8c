#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/core/mono_singleton.h"

namespace tt {

/// Reuses short-lived decorations that are not entities. One returns to the pool by being deactivated.
class GameObjectPool : public MonoSingleton<GameObjectPool> {
 public:
  COMPONENT(GameObjectPool, MonoSingleton)

  void Start() override;

  /// An active instance at that world placement, kept under the template's name; nothing without a template.
  Ref<Node> CreateObject(const std::shared_ptr<Template>& source, Vec3 position, Ref<Node> parent = {},
                         Vec3 angles = {});
  Node& CreateObject(const std::string& key, Template& source, Vec3 position, Vec3 angles, Ref<Node> parent);
  Ref<Node> FindUsable(const std::string& key);
  void Add(const std::string& key, Node& object);

  void MyDestory(Ref<Node> object, float delay = 0);
  void MyDestory_Key(const std::string& key);

 private:
  Task CleanPoor();

  std::map<std::string, std::vector<Ref<Node>>> cache;
};

}  // namespace tt
