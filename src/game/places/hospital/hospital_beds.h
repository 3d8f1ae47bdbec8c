#pragma once

// The hospital's beds: the patient beds of the ward, in which the player's characters are treated or ask for a toy,
// and the residents' beds, in which the townsfolk and babies rest.

#include <string>
#include <vector>

#include "game/characters/request_routes.h"
#include "game/props/inter_vessel.h"
#include "game/touch/drag_hit_tar.h"

namespace tt {

class HospitalRoomBase;
class Qob_HospitalBedVessel;

/// The invisible area of a patient bed on which a treatment tool is dropped.
class Qob_BingChuangHitTar : public Component, public IDragHitTar {
 public:
  COMPONENT(Qob_BingChuangHitTar, Component, bedVessel)

  Ref<Collider> HitColl2D() override;
  Ref<Collider> this_Coll2D() { return HitColl2D(); }

  Ref<Qob_HospitalBedVessel> bedVessel;

 private:
  Ref<Collider> col;
};

/// A patient bed, for one of the player's own characters. Once she lies in it the board comes up and she asks for a
/// treatment, or, when she is well, for one of the toys or the food that the place holds.
class Qob_HospitalBedVessel : public Vessel, public IHospitalBed {
 public:
  COMPONENT(Qob_HospitalBedVessel, Vessel)

  static constexpr float kLieDownSeconds = 0.3f;
  /// A visitor this healthy or less is ill.
  static constexpr float kHealthOfTheSick = 98;

  Qob_HospitalBedVessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void SettleAsAuthored(Goods& goods) override;

  /// Whether she carries a sickness or a hospital wish.
  static bool IsAsking(const Orc& visitor);
  /// The wishes that the place can meet now, in the order that their toys or food first appear in it.
  static std::vector<CharacterRequestType> GetAskList();
  /// A wish when she is well and the place has something to wish for; a sickness otherwise.
  static void RandomCreateAskFun(Orc& visitor);
  /// Once the place is shown, whose showing puts every bubble away: her request comes up again.
  void ShowAgain();

 private:
  void OnChildAdded(Goods& goods);
  void OnChildAddedFin(Goods& goods);
  void OnChildRemoved(Goods& goods);
  /// Board up, and the stored request shown again or a new one made.
  void Ask(Orc& visitor);
  Ref<HospitalRoomBase> Room();
  Vec3 LaySpot() const;
  Vec3 LayAngles() const;

  Ref<HospitalRoomBase> theRoom;
};

/// A bed in which the townsfolk and babies rest, and are offered the bed's motions. The player's characters use the
/// patient beds.
class HospitalBedVessel : public Vessel, public IVesselTrigger, public IBedVessel {
 public:
  COMPONENT(HospitalBedVessel, Vessel, interType, firebaseStr)

  static constexpr float kLieDownSeconds = 0.3f;

  HospitalBedVessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void SettleAsAuthored(Goods& goods) override;

  /// The analytics event of someone lying down; none when empty.
  std::string firebaseStr;

 private:
  void OnChildAdded(Goods& goods);
  void OnChildRemoved(Goods& goods);
  /// The pose of lying here; false for anybody but a townsperson or a baby.
  bool LieDown(Goods& goods);
  /// Where that sleeper lies, in the bed's own space.
  Vec3 TargetFor(Goods& goods) const;
  Node& LayPoint() const;

  Ref<Node> childPos, badyPos;
};

}  // namespace tt
