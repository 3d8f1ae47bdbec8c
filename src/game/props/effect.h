#pragma once

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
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

/// Stars that circle round a point.
class CircleStar : public Effect {
 public:
  COMPONENT(CircleStar, Effect)
  void InitAll() override;
  void SetRotateData(float range, float quarterDuration);

 private:
  Ref<Node> rotateTf, effPar;
  Tween rotateTween;
};

/// Stars that twinkle all over the screen.
class Effect_star_flicker_fullScreen : public Effect {
 public:
  COMPONENT(Effect_star_flicker_fullScreen, Effect)
  void InitCycle() override;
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

/// Plays particles and a sound whenever a finger comes down on its node.
class DownPlayEffect : public Component {
 public:
  COMPONENT(DownPlayEffect, Component, par, soundType)
  void Start() override;
  void PlayEffect();

  Ref<ParticleSystem> par;
  SoundType soundType{};
};

/// Keeps what is below it at its size in the world, whether it hangs in a place or in a panel measured in pixels.
class WorldSized : public Component {
 public:
  COMPONENT(WorldSized, Component)
  void LateUpdate() override;
};

/// Turns a node anticlockwise for ever.
Tween SpinByQuarters(Node& node, float quarterDuration);

}  // namespace tt
