#pragma once

// The games room's fish strip: fish swim across it, the shark laser catches them, and each caught fish flies to its
// place in one of two collection sets, which pay a prize when full and then take turns. See
// docs/monster_restaurant_games.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

class Skeleton;

/// The fish kinds. A member's number is the configuration id of its caught-fish toy; saves hold it.
ENUM(FishType, xiaochouyu = 15571, dafenyu, xiaofenyu, bimuyu, pangxie, feiyu, ziyu, ankangyu, lanyu = 15580, xia,
     hetun, dianman, zhangyu, qinqinyu = 15586, xiaohuangyu = 15588);

/// The swimming fish of a kind; an unknown kind swims as the little yellow fish.
int SwimmingFishId(FishType type);
/// The kind named at the start of an object's name ("hetun_2" or "HeTun"), ignoring case.
std::optional<FishType> FishTypeNamed(std::string_view name);

/// The kinds still to come in this run of fish, drawn without putting them back: over each run every kind comes as
/// often as the full bag holds it (the puffer three times, the angler and the ray twice, the others once).
struct FishBag {
  static const std::vector<FishType>& Full();
  /// Refills an empty bag, then takes one entry at random.
  FishType Draw();

  std::vector<FishType> entries = Full();
};

struct Qob_CollectAreaGroupSaveData : BasicSaveData {
  RECORD(Qob_CollectAreaGroupSaveData, BasicSaveData, isCollect1)
  bool isCollect1 = true;
};

/// The fish strip and its two collection sets. While it is active it sends one fish at a time across the strip; a
/// caught one flies to the first locked place of its kind in the active set, and a full set pays its prize and hands
/// over to the other, all locked again.
class Qob_CollectAreaGroup : public BasicEntity {
 public:
  COMPONENT(Qob_CollectAreaGroup, BasicEntity, collect1, collect2, isCollect1, AwardCreatePos, FishAeraGroup, FishLeft,
            FishRight, canCreate, awardId1, awardId2)
  SAVED_AS(Qob_CollectAreaGroup, Qob_CollectAreaGroupSaveData)
  METHODS(OtherFishRun, ChangeCollectFun, CreateOneFishFun)
  void SaveTo(Qob_CollectAreaGroupSaveData& data) const { data.isCollect1 = isCollect1; }
  void LoadFrom(const Qob_CollectAreaGroupSaveData& data) { isCollect1 = data.isCollect1; }

  void InitAll() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Sends a caught-fish toy to its place, or drops it where that place is filled or missing.
  void FirstCollectFun(Goods& toy);
  /// A place has been filled: a second later, a full set pays.
  void CollectOneFishFun();
  /// Every place of the active set is unlocked. Counts the set as collected for analytics when it is.
  bool IsCollectAll();
  /// The other set becomes the active one, all its places locked.
  void ChangeCollectFun();
  /// Every swimming fish taunts and flees.
  void OtherFishRun();
  void CreateOneFishFun(FishType type);

  Ref<Node> collect1, collect2;
  bool isCollect1 = true;
  Ref<Node> AwardCreatePos, FishAeraGroup, FishLeft, FishRight;
  FishBag fishRanList;
  bool canCreate = true;
  /// The prizes of the first set and of the second.
  int awardId1 = 15579, awardId2 = 15587;

 private:
  Task RandomCreateFishFun();
  Task createLockEffect();
  Task PayWhenFull(float delay);
  void ShowActiveSet();
  void OnInitDone();
  bool ActiveSetFull() const;
  Ref<Node> ActiveSet() const { return isCollect1 ? collect1 : collect2; }
};

struct Qob_CollectVesselSaveData : VesselSaveData {
  RECORD(Qob_CollectVesselSaveData, VesselSaveData, isUnLocked)
  bool isUnLocked = false;
};

/// One place of a collection set. It takes only the caught fish of its kind, and only while locked; the fish is used
/// up and the place shows its "Unlocked" picture.
class Qob_CollectVessel : public Vessel {
 public:
  COMPONENT(Qob_CollectVessel, Vessel, theType, isUnLocked)
  SAVED_AS(Qob_CollectVessel, Qob_CollectVesselSaveData)
  void SaveTo(Qob_CollectVesselSaveData& data) const { data.isUnLocked = isUnLocked; }
  void LoadFrom(const Qob_CollectVesselSaveData& data) { isUnLocked = data.isUnLocked; }

  Qob_CollectVessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  void LockFun();
  void ShowUnlocked();

  FishType theType = FishType::xiaohuangyu;
  bool isUnLocked = false;

 private:
  void Filled(Goods& fish);

  Ref<Qob_CollectAreaGroup> theTool;
};

/// A fish swimming across the strip. It is never saved: a place that is left takes its fish with it.
class Qob_HitFish : public BasicEntity {
 public:
  COMPONENT(Qob_HitFish, BasicEntity, moren, chaofeng, canCollect, speedNum, theType)
  void InitAll() override;
  void OnDisable() override;

  /// Swims to that local point, and is gone when there.
  void InitFishFun(Vec3 endPoint);
  /// Taunts once and flees at three times its speed, if it is still in the middle of the strip.
  void PlayChaoFengFun();
  /// Caught: it turns into the caught-fish toy of its kind, which flies to its place.
  void OnCollectFun();

  std::string moren = "moren", chaofeng = "chaofeng";
  bool canCollect = true;
  /// Seconds per unit.
  float speedNum = 1;
  FishType theType = FishType::xiaohuangyu;
  bool isTrashed = false;

 private:
  void Gone();

  Ref<Skeleton> theSpine;
  Vec3 curTarPos{0};
  Tween swim;
};

/// A caught fish, as a toy. Tapped, it turns into a food.
class Qob_CollectFish : public Toys {
 public:
  COMPONENT(Qob_CollectFish, Toys, theType, foodId)
  Qob_CollectFish() { canRebuild = false; }
  void InitAll() override;
  void CreateFoodFun();

  FishType theType = FishType::xiaohuangyu;
  /// What a tap makes of it.
  int foodId = 0;
};

}  // namespace tt
