#pragma once

#include "game/goods/drawer.h"
#include "game/props/inter_vessel.h"
#include "game/props/seats.h"

namespace tt {

/// A chair whose sitter is set on its "charaPoint", shifted to the seat's far side when it faces right and the chair
/// does not turn it, and raised a little for the child character, whose legs are shorter.
class Qob_SingleChair : public InterChair {
 public:
  COMPONENT(Qob_SingleChair, InterChair)
  Qob_SingleChair() { interType = InterType::chair; }

 protected:
  Vec3 SpotOnPoint(Goods& sitter) override;
};

/// A seat for characters and babies alike, and for nobody and nothing else, whatever it holds already: a character sits
/// on a "charaPoint", as on the single chair, and a baby lands on the cushion. Its points are drawn in their order,
/// each in front of the one before.
class Furn_ChairAndBaby : public Qob_SingleChair {
 public:
  COMPONENT(Furn_ChairAndBaby, Qob_SingleChair)
  Furn_ChairAndBaby() { interType = InterType::none; }
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
};

/// A piano stool: while its pianist plays, a little fish sings beside it and notes float up.
class Qob_PianoChiar : public Ho_ChairSingle {
 public:
  COMPONENT(Qob_PianoChiar, Ho_ChairSingle, yuSpine, yinfu)
  Qob_PianoChiar() { interType = InterType::chair_piano; }
  void InitAll() override;

  Ref<Node> yuSpine, yinfu;

 private:
  void OnPlayInterAnim(const std::string& animName, const std::string& eventName);
  void ShowPlaying(bool isPlaying);
};

/// A counter to stand at. Its hands full, the character keeps what it holds instead of swapping it for the next thing
/// given. An `interType` of none offers no motions.
class Qob_NormolGuiTaiVessel : public Vessel_WithInter {
 public:
  COMPONENT(Qob_NormolGuiTaiVessel, Vessel_WithInter, charaTowards)
  Qob_NormolGuiTaiVessel() { Mytitle = _MyTitleEnum::justCharacter; }
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

  /// -1 faces left, 1 right, and 0 leaves the character as it is.
  int charaTowards = 0;

 protected:
  void OnChildAdded(Goods& goods) override;
  void OnChildRemoved(Goods& goods) override;
};

/// A stove to cook at. A touch on the kitchen piece around it sends the cooks away.
class Vessel_zaotai : public Vessel_WithInter {
 public:
  COMPONENT(Vessel_zaotai, Vessel_WithInter)
  void InitAll() override;
  void OnDele() override;
  /// Takes every character out and drops it where it stands.
  void SendCooksAway();

 protected:
  void OnChildRemoved(Goods& goods) override;

 private:
  Ref<Goods> furniture;
};

/// A fish tank big enough to swim in. A baby floats at `babypoint`; a character is offered the tank's motions.
class TevYugang : public Vessel_WithInter, public IVessel_GoodsBackBan {
 public:
  COMPONENT(TevYugang, Vessel_WithInter, babypoint)
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void OnDele() override;
  void BackBan(BagBanGoods_Back&) override {}
  void BackScene(BagBanGoods_Back& goods) override;

  Ref<Node> babypoint;

 protected:
  void OnChildRemoved(Goods& goods) override;
};

}  // namespace tt
