#pragma once

#include "engine/scene/component.h"
#include "game/touch/drag_hit_tar.h"

namespace tt {

class Goods;
class Skeleton;
class Topple;
class Vessel;

/// A bag of pet food: tipped over a bowl as it is carried, it fills the bowl.
class Furn_KouLiang : public Component {
 public:
  COMPONENT(Furn_KouLiang, Component)
  void Start() override;

  Ref<Topple> topple;

 private:
  void OnHitIn(IDragHitTar& target);
};

/// A pet's bowl, which a bag of pet food poured over it fills with one helping, and no more while that is there.
class Furn_Title_kouliang : public Component, public IDragHitTar {
 public:
  COMPONENT(Furn_Title_kouliang, Component, baseID)
  void Start() override;
  Ref<Collider> HitColl2D() override;

  void AddKouLiang();

  /// The helping: a slice of fish.
  int baseID = 547;
  Ref<Vessel> vessel;

 private:
  Ref<Collider> this_Coll2D;
};

/// A mouth that eats what it is given: crumbs fly in the food's colour, the jaw chomps, and the food shrinks away.
class Mouth_furn : public Component {
 public:
  COMPONENT(Mouth_furn, Component)
  void Start() override;

  Ref<Vessel> vessel;
  Ref<Skeleton> skeletonAnimation;

 private:
  void OnChlidAdd(Goods& food);
};

}  // namespace tt
