#pragma once

// The baby room's presents: the gift dispenser, the surprise box, the towel that carries things, and the baby toys.

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/goods/interaction.h"
#include "game/props/inter_toy.h"

namespace tt {

class SpriteRenderer;
class Vessel;

/// Configuration ids from `x` up to but not including `y`.
struct IdRange {
  FIELDS(x, y)
  int x = 0, y = 0;
};

/// The gift dispenser: it holds one box, locked; a tap drops it, bouncing, into the room, and a new one is there five
/// seconds later.
class BabyRoom_Btn_DropBox : public BasicEntity {
 public:
  COMPONENT(BabyRoom_Btn_DropBox, BasicEntity, boxIds, tran_dropPos)
  METHODS(BtnClickFunc)

  static constexpr double kTapSeconds = 2;
  /// The box can be taken this long after it lands, and the next one comes this long after that.
  static constexpr float kUnlockDelay = 0.3f, kRefillDelay = 5;

  void InitAll() override;
  void OnEnable() override;
  void OnDele() override;
  void BtnClickFunc();
  /// Puts a new box in, locked.
  void CreateNew();
  /// The box waiting in it, if any.
  Ref<Goods> Box() const;
  /// How long a box takes to fall from that height to the floor.
  static float FallSeconds(float height);

  IdRange boxIds;
  /// The floor's height.
  Ref<Node> tran_dropPos;

 private:
  static void Lock(Goods& box, bool locked);
  void CheckFunc();

  double lstTime = -kTapSeconds;
  Tween unlock, refill;
};

/// A box that a tap opens into a random toy, and is thrown away.
class BabyRoom_Toy_OpenBox : public InterToy {
 public:
  COMPONENT(BabyRoom_Toy_OpenBox, InterToy, createObjId)

  static constexpr double kTapSeconds = 0.2;

  void Start() override;
  void TouchClickFunc();

  IdRange createObjId;

 private:
  double lstT = -kTapSeconds;
};

/// A towel that carries things, and lets them fall as soon as somebody picks it up.
class BabyRoom_Maojin : public InterToy {
 public:
  COMPONENT(BabyRoom_Maojin, InterToy, sp_draging, vessel_self)

  void Start() override;
  /// Lets everything on it fall to whatever is below.
  void DropSelfObj();

  SpritePtr sp_draging;
  Ref<Vessel> vessel_self;

 private:
  void Held();
  void Rested();

  Ref<SpriteRenderer> sr;
  SpritePtr normalSp;
};

/// A baby's toy: in a baby's hand it offers the toy motions.
class BabyRoom_Ho_Toy : public Toys, public IInteractionTrigger {
 public:
  COMPONENT(BabyRoom_Ho_Toy, Toys, interType)
  BabyRoom_Ho_Toy() { interType = InterType::baby_toy; }
};

/// The same toy under the name that some of the room's things have.
class BabyRoom_Toy_withInter : public BabyRoom_Ho_Toy {
 public:
  COMPONENT(BabyRoom_Toy_withInter, BabyRoom_Ho_Toy)
};

}  // namespace tt
