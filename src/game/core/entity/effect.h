#pragma once

#include "engine/render/particle_system.h"
#include "game/core/entity/basic_entity.h"

namespace tt {

/// A puff, a splash or a shower of stars that clears itself away. Make one with SpawnManager::CreatEffect.
class Effect : public BasicEntity {
 public:
  NESTED_ENUM(DestroyType, collect, destroy);
  COMPONENT(Effect, BasicEntity, destroyType, delayTime)

  void InitAll() override;
  void InitCycle() override;
  void OnCollect() override;
  void OnDele() override;

  /// Sets its life anew, from now. With a negative time it stays until this is called again.
  virtual void DelayDestroy(DestroyType type, float seconds);

  // Of its sorting group if it has one, else of its particles.
  int ThisSortingOrder() const { return Sorting().sortingOrder; }
  void SetSortingOrder(int order) { Sorting().sortingOrder = order; }
  SortingLayer ThisSortingLayer() const { return Sorting().sortingLayer; }
  void SetSortingLayer(SortingLayer layer) { Sorting().sortingLayer = layer; }

  /// Raised once, when it goes back to the pool.
  Event<> onCollect;
  /// On its own node.
  Ref<ParticleSystem> ps;
  Ref<SortingGroup> sortingGroup;

 private:
  Sortable& Sorting() const;
  void Expire(DestroyType type);

  // As the template has them: each use from the pool starts from these, whatever the last one asked for.
  DestroyType destroyType = DestroyType::collect;
  float delayTime = 1;

  Routine hide_Coro;
  DestroyType pendingType = DestroyType::collect;
};

/// The steam on hot food.
class Qob_FoodHotSteamEffect : public Effect {
 public:
  COMPONENT(Qob_FoodHotSteamEffect, Effect)
};

/// The splash of something that falls into water.
class WaterDropEffect : public Effect {
 public:
  COMPONENT(WaterDropEffect, Effect)
  void OnCollect() override;
};

/// Crumbs in the colour of what is being eaten.
class Qob_Effect : public BasicEntity {
 public:
  COMPONENT(Qob_Effect, BasicEntity)
  void OnCollect() override;
  /// It goes back to the pool two seconds after the last call.
  void PlayEffectFun(Color theColor, float durationTime);

 private:
  Routine theCor;
};

}  // namespace tt
