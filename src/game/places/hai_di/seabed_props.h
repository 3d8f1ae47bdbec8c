#pragma once

// The seabed's tap props: the volcano, the sea grass, the whale, the toy figures and the sea-horse sign.

#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/goods/interaction.h"
#include "game/props/food_props.h"
#include "game/props/inter_toy.h"
#include "game/props/open_close.h"
#include "game/props/seats.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class ParticleSystem;
class Skeleton;

/// The seabed's rides keep touch and the panels off from the moment somebody is aboard until the ride is over.
void SetSeabedRideInput(bool on);

/// A volcano that puffs smoke, or now and then a fire of one of its colours, and rests a while after each. Without
/// colours it only smokes.
class HD_ClickVolcanoEff : public MyCollButton {
 public:
  COMPONENT(HD_ClickVolcanoEff, MyCollButton, colors)

  /// The smoke and the fire.
  static constexpr int kSmokeId = 29357, kFireId = 29358;
  /// How long each keeps it from taking another tap.
  static constexpr float kSmokeRest = 4, kFireRest = 6;
  /// Fire comes once in this many taps.
  static constexpr int kFireOdds = 3;

  void InitAll() override;

  std::vector<Color> colors;

 private:
  void OnClick();
  /// Makes the smoke or the fire at the volcano's mouth; empty if it cannot.
  Ref<Node> Erupt(int effectId);
};

/// Sea grass that closes when tapped, waits, and slowly opens again, its bubbles stopped meanwhile.
class HD_PlayAnimSeaGrass : public MyCollButton {
 public:
  COMPONENT(HD_PlayAnimSeaGrass, MyCollButton, clickAnim, isClickReverse)

  void Start() override;

  std::string clickAnim = "dian";
  /// Plays the closing backwards first, for a drawing whose animation opens it.
  bool isClickReverse = false;

 private:
  void ClickPlayAnim();
  Task CloseAndOpen();

  std::string defAnim;
  Ref<Skeleton> skAnim;
  Ref<ParticleSystem> ps;
};

/// The whale, who fades away when tapped and comes back half a minute later.
class HD_WhaleClickFade : public MyCollButton {
 public:
  COMPONENT(HD_WhaleClickFade, MyCollButton)

  static constexpr float kFadeSeconds = 1, kAwaySeconds = 30;

  void InitAll() override;

 private:
  void OnClick();
  void FadeTo(float alpha, Action then = {});

  Ref<Skeleton> skAnim;
  Tween fade;
};

/// A toy figure to carry about, which plays its trick when tapped.
class HD_ToyClickAnim : public InterToy {
 public:
  COMPONENT(HD_ToyClickAnim, InterToy, animName)

  void InitAll() override;

  std::string animName = "dian";

 private:
  void OnTouchClick();

  Ref<Skeleton> skAnim;
  std::string defAnimName;
};

/// Draws the skeleton on the same object in one flat colour, keeping its shape: a silhouette far off in the water.
class HD_PureColorSpine : public Component {
 public:
  COMPONENT(HD_PureColorSpine, Component, col)

  void Start() override;

  Color col{1, 1, 1, 1};
};

/// The sign of the sea horses' place, which slides into view along the sea floor, stays ten seconds and slides off.
class Qob_HaiMaChangBtn : public MyCollButton {
 public:
  COMPONENT(Qob_HaiMaChangBtn, MyCollButton, shownX, hiddenX)

  void OnEnable() override;

  float shownX = 3.5f, hiddenX = 13;

 private:
  Task ShowFun();

  Tween slide;
};

/// The pink shell: opened empty, it holds a dish, one of `creatFoods`; taking the dish out shuts it.
class HD_PinkShell : public OpenCloseShelf {
 public:
  COMPONENT(HD_PinkShell, OpenCloseShelf, creatFoods)
  SAVED_AS(OpenCloseShelf, OpenCloseShelfSaveData)

  void InitAll() override;

  /// Each as likely as the others: sushi, a rice ball, a croissant, a watermelon, a strawberry and a salad, in our
  /// goods' ids.
  std::vector<int> creatFoods{607, 609, 620, 508, 510, 606};
  Ref<Vessel> shellVessel;

 private:
  void OnOpenCloseShelf(bool isOpen);
  void OnChildRemoved(Goods& dish);
};

/// The grill: whatever lies on it steams, and it sizzles while anything does. Taken off, a food steams on for 5 s.
class MB_BBQVessel : public Vessel {
 public:
  COMPONENT(MB_BBQVessel, Vessel)

  static constexpr float kSteamLingers = 5;

  void InitAll() override;
  void OnDele() override;

 private:
  void ChildAdded(Goods& goods);
  void ChildRemoved(Goods& goods);
  void OnInit_Done();
  void StopSizzle();

  int audioId = 0;
};

/// The grill spot: any character who stands here before the grill, her own or one of the town, turns to it and is
/// offered the grill's motions; stepping off, she stands at ease again.
class Qob_RenShaoKaoVessel : public Vessel, public IInteractionTrigger {
 public:
  COMPONENT(Qob_RenShaoKaoVessel, Vessel, interType, charaTowards)

  Qob_RenShaoKaoVessel() { interType = InterType::vessel_BBQ; }
  void InitAll() override;
  /// A baby has none of the grill's motions, so she is not let onto the mat.
  bool CanInVessel(Goods& goods) override;
  /// One put back here by a rebuild keeps the spot among her triggers, without the panel opening.
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  /// No goods stands for it: the spot itself is the trigger.
  Ref<Goods> triggerGoods() override { return nullptr; }

  /// -1 faces left, 1 right, and 0 leaves her as she is.
  int charaTowards = 0;

 private:
  void OnChildAdded(Goods& goods);
  void OnChildRemoved(Goods& goods);
  static Ref<IInteractionTar> CookOf(Goods& goods);
};

/// A kebab, whose skewer straightens in the hand and tilts back as it was when let go.
class HD_Kebab : public InterFood {
 public:
  COMPONENT(HD_Kebab, InterFood)

  static constexpr float kTurnSeconds = 0.2f;

  void InitAll() override;
  void TouchDown() override;
  void TouchUp() override;

 private:
  void MoveSkewer(Vec3 to, Vec3 angles);

  Ref<Node> kebabTf;
  Vec3 defLPos{0}, defAngle{0};
  Tween moveTween, turnTween;
};

/// The launcher on the sea floor: whoever is seated in it is shot up through the water, with the camera following,
/// and falls onto whatever lies under where she stops. Input is off from the moment she is seated until she lands.
class HD_FireCharaVessel : public Ho_ChairSingle {
 public:
  COMPONENT(HD_FireCharaVessel, Ho_ChairSingle, flightTopLeast, flightTopMost, flightReach)

  static constexpr float kLaunchDelay = 0.75f;

  void InitAll() override;

  /// How high, in the place's space, a flight ends, and how far to either side of the launcher. Our units.
  float flightTopLeast = 13, flightTopMost = 17, flightReach = 5;

 private:
  void Seated(Goods& rider);
  void Launch(Ref<Goods> rider);
  void Landed(Ref<Goods> rider);

  Ref<Skeleton> skAnim;
};

}  // namespace tt
