/*
 * Keeps nodes in lists by key and hands out an idle one before it instantiates another. A node's
 * own active flag is the whole bookkeeping: active means in use, inactive means free. A sweep
 * begun in Start destroys whatever is idle when it comes round, and the dead entries stay listed
 * until the next search for their key.
 */
#include "game/core/util/game_object_pool.h"

#include "game/core/util/delay.h"

namespace tt {

DEFINE_TYPE(GameObjectPool);

namespace {

constexpr float kSweepSeconds = 30;

}  // namespace

void GameObjectPool::Start() { StartRoutine(CleanPoor()); }

Ref<Node> GameObjectPool::CreateObject(const std::shared_ptr<Template>& source, Vec3 position, Ref<Node> parent,
                                       Vec3 angles) {
  if (!source) return {};
  return CreateObject(source->Description()["name"].AsString(), *source, position, angles, parent);
}

Node& GameObjectPool::CreateObject(const std::string& key, Template& source, Vec3 position, Vec3 angles,
                                   Ref<Node> parent) {
  Ref<Node> object = FindUsable(key);
  if (object) {
    object->SetPosition(position);
    object->SetAngles(angles);
    object->SetParent(parent);
  } else {
    object = source.Instantiate(parent, {position, angles});
    Add(key, *object);
  }
  // Comes after the placement, so that a reused node wakes where it is wanted.
  object->SetActive(true);
  return *object;
}

Ref<Node> GameObjectPool::FindUsable(const std::string& key) {
  std::vector<Ref<Node>>& objects = cache[key];
  // A node that is doomed but not yet gone must not be handed out again.
  std::erase_if(objects, [](const Ref<Node>& object) { return !object || object->IsDoomed(); });
  const auto idle =
      std::find_if(objects.begin(), objects.end(), [](const Ref<Node>& each) { return !each->ActiveSelf(); });
  return idle == objects.end() ? Ref<Node>() : *idle;
}

void GameObjectPool::Add(const std::string& key, Node& object) { cache[key].emplace_back(object); }

void GameObjectPool::MyDestory(Ref<Node> object, float delay) {
  // The node may be gone when the delay ends, hence the test inside the call.
  ThisDelayCall(this, delay, [object] {
    if (object) object->SetActive(false);
  });
}

void GameObjectPool::MyDestory_Key(const std::string& key) {
  // Walks a copy, because switching a node off may run code that changes the pool.
  for (const Ref<Node>& object : std::vector(cache[key])) MyDestory(object);
}

Task GameObjectPool::CleanPoor() {
  for (;;) {
    // A node idle since second 29 goes at 30; one idle since 31 stays reusable until 60.
    co_await Seconds(kSweepSeconds);
    for (const auto& [key, objects] : cache) {
      for (const Ref<Node>& object : objects) {
        if (object && !object->ActiveSelf()) object->Destroy();
      }
    }
  }
}

}  // namespace tt
