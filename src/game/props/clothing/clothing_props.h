#pragma once

// The clothing shop's props: the skateboard that a townsperson rides, the display head, the light seat and the
// fitting curtain's book piece. The step pictures are in step_picture.h.

#include <string>
#include <vector>

#include "game/core/entity/basic_entity.h"
#include "game/props/inter_vessel.h"
#include "game/vessels/vessel_kind.h"
#include "game/wardrobe/head_model.h"

namespace tt {

class BoneFollower;
class MyCollButton;
class OpenLight;
class Toys;

/// The top of a skateboard. A townsperson on it is offered the riding motions, during which the board's picture
/// follows a bone of her skeleton (the follower names which). Her own character and a baby are offered none.
class Huaban_Vessel : public Vessel_WithInter {
 public:
  COMPONENT(Huaban_Vessel, Vessel_WithInter, skateboards_boneFollow)

  Huaban_Vessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;

  /// On the board's picture; none for a board that never moves with its rider.
  Ref<BoneFollower> skateboards_boneFollow;

 protected:
  void OnChildRemoved(Goods& goods) override;

 private:
  void OnRidingMotion(const std::string& animName, const std::string& eventName);
  void StopFollowing();

  Vec3 boneFollowDefLPos{};
};

/// While somebody rides the skateboard, it can be put down only where a toy stands on the floor: the first three of
/// its drop targets. And while the board is held, nobody gets on.
class Cloth_Huaban : public Component {
 public:
  COMPONENT(Cloth_Huaban, Component)

  void Start() override;

 private:
  void Init_Done();
  void OnChlid(Goods& goods);
  void OnRemove(Goods& goods);

  Ref<Vessel> vessel;
  Ref<Toys> huaban;
  /// The board's drop targets as authored.
  std::vector<_MyTitleEnum> MyTitleEnums;
};

/// A display head on a stand: it takes head wear only, and seats it at once. A mouth mask sits at its first child;
/// the rest as the wardrobe's head model seats them.
class TouShi_Vessel : public CharaTouModel {
 public:
  COMPONENT(TouShi_Vessel, CharaTouModel)

  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

/// A seat under a lamp: a tap on the seat, or a townsperson sitting down on it, switches the lamp as a tap on the lamp
/// does.
class Vessel_Light : public BasicEntity {
 public:
  COMPONENT(Vessel_Light, BasicEntity, lightItem)

  void Start() override;

  Ref<OpenLight> lightItem;

 private:
  void Switch();
};

/// Beside a curtain: drawing it either way offers the shop's book piece where the curtain hangs.
class Qob_BuLianPieceCollectTool : public Component {
 public:
  COMPONENT(Qob_BuLianPieceCollectTool, Component, closeBtn, openBtn)

  void Start() override;

  Ref<MyCollButton> closeBtn, openBtn;

 private:
  void Offer();
};

}  // namespace tt
