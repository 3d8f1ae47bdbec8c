#pragma once

// The baby room's small vessels: most differ from a plain one only in what they take, and some in one small answer.

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

class WaterFaucetTool_babyroom;

/// Takes every baby, whatever its limits say, and anything else as a plain vessel would.
class BabyRoom_Vessel_withBaby : public Vessel {
 public:
  COMPONENT(BabyRoom_Vessel_withBaby, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// Takes no baby, and anything else as a plain vessel would.
class BabyRoom_Vessel_withoutBaby : public Vessel {
 public:
  COMPONENT(BabyRoom_Vessel_withoutBaby, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// Takes only goods whose names hold `nameType`. At a baby's mouth, merely being asked about such a goods (a dummy held
/// to the lips) soothes the baby.
class BabyRoom_Vessel_NameType : public Vessel {
 public:
  COMPONENT(BabyRoom_Vessel_NameType, Vessel, nameType, isForBabyMouth)
  bool CanInVessel(Goods& goods) override;

  std::string nameType;
  bool isForBabyMouth = false;
};

/// Babies and pets as its two switches say, never a goods whose name holds one of `withoutLimitNames`, and the rest as
/// a plain vessel would.
class Bb_VLimitNames : public Vessel {
 public:
  COMPONENT(Bb_VLimitNames, Vessel, canInBaby, canInPet, withoutLimitNames)
  bool CanInVessel(Goods& goods) override;

  bool canInBaby = true, canInPet = true;
  std::vector<std::string> withoutLimitNames;
};

/// Takes the town's grown-ups and elders, and no child.
class Bb_VessselChara : public Vessel {
 public:
  COMPONENT(Bb_VessselChara, Vessel)
  Bb_VessselChara() { Mytitle = _MyTitleEnum::justCharacter; }
  bool CanInVessel(Goods& goods) override;
};

/// The balloon holder: each balloon has a spot and a tilt of its own, found by its name.
class Bb_VesselQiQiu : public Vessel {
 public:
  COMPONENT(Bb_VesselQiQiu, Vessel)

  struct Spot {
    Vec3 position;
    float rotation;  ///< About z, in degrees.
  };

  Bb_VesselQiQiu();
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  /// A balloon that the place ties here stands at its spot at once.
  void SettleAsAuthored(Goods& goods) override;

  /// The spot of the first balloon, in the holder's order, whose name holds the goods' name.
  const Spot* SpotFor(std::string_view goodsName) const;

  std::map<std::string, Spot> config;

 private:
  /// In the holder's order.
  std::vector<std::string> keys;
};

/// The playroom's lit instrument: it glows while a grown-up or a baby sits on it, and for two seconds after a tap.
class BabyRoom_Vessel_Qin : public Vessel {
 public:
  COMPONENT(BabyRoom_Vessel_Qin, Vessel, obj_qin)

  static constexpr double kTapSeconds = 1;
  static constexpr float kGlowSeconds = 2;

  void InitAll() override;
  void OnDele() override;
  void ClickFunc();
  void ShowLight(bool show);
  bool IsLit() const;

  Ref<Node> obj_qin;

 private:
  static bool Lights(Goods& goods);
  void AddObjFunc(Goods& goods);
  void RemoveObjFunc(Goods& goods);
  void CheckFunc();
  void Relight();
  void PlaySoundFunc();

  double lstTime = -kTapSeconds;
  Tween glow;
};

/// A dye: dropped into the dye cup while the bath runs, it colours the water.
class BabyRoom_Toy_RanSe : public Toys {
 public:
  COMPONENT(BabyRoom_Toy_RanSe, Toys, useColor)
  Color useColor;
};

/// The dye cup at the bath's faucet: it takes a dye only while the water runs, and gives its colour to the water.
class BabyRoom_Vessel_RanSe : public Vessel {
 public:
  COMPONENT(BabyRoom_Vessel_RanSe, Vessel, tool)

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  void AddRanSe(Goods& dye);

  /// The faucet above it, found on first use.
  Ref<WaterFaucetTool_babyroom> tool;

 private:
  Ref<WaterFaucetTool_babyroom> Faucet();
};

}  // namespace tt
