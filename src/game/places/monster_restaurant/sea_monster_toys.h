#pragma once

// The lounge's toys: a sea monster that laughs at a tap and eats what is put in its mouth, a little octopus, and the
// two places in which they sit, each in the pose that the toy's marker child of that place's name gives.

#include <string>

#include "game/core/enums/sound_type.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

class Skeleton;
class TrackEntry;

/// The sea-monster toy: a tap plays `clickAniName` and `AniSound`, then it idles in `startAniName`; while it eats
/// ("chi") it takes no tap.
class Toys_HGSpine : public Toys {
 public:
  COMPONENT(Toys_HGSpine, Toys, clickAniName, startAniName, skeletonAnimation, AniSound)

  void InitAll() override;
  void OnDele() override;
  void OnClick();
  void State_Complete(TrackEntry& track);
  /// Plays "chi" once; taps wait until it is over.
  void Eat();

  std::string clickAniName = "dianji", startAniName = "moren";
  Ref<Skeleton> skeletonAnimation;
  SoundType AniSound{};
};

/// The sea monster's mouth: food put in it puffs in its colour, shrinks away and is eaten.
class Mouth_HG2 : public Component {
 public:
  COMPONENT(Mouth_HG2, Component)

  void Start() override;
  void OnChlidAdd(Goods& food);

  Ref<Vessel> vessel;
  Ref<Toys_HGSpine> parent;
};

/// The octopus toy: carried about and set in its place; a tap does nothing of its own.
class Toys_Zhangyu : public Toys {
 public:
  COMPONENT(Toys_Zhangyu, Toys)
  void InitAll() override;
};

/// The sea monster's place: it turns a sea-monster toy to its marker's angle; anything else is put down as it is.
class Vessel_HaiGuai : public Vessel {
 public:
  COMPONENT(Vessel_HaiGuai, Vessel)
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

/// The octopus's place: a toy with its marker takes the marker's spot and angle.
class Vessel_ZhangYu : public Vessel {
 public:
  COMPONENT(Vessel_ZhangYu, Vessel)
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

}  // namespace tt
