#pragma once

// Floating water and the fish that swim in it: the seabed's surface and the haunted street's tank are both made of
// these. A fish dropped in water floats; one set swimming picks a target in its box, swims there and bobs a while.

#include <map>
#include <string>

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

class Skeleton;

struct HD_FishSaveData : GoodsSaveData {
  RECORD(HD_FishSaveData, GoodsSaveData, nowToward)
  int nowToward = 1;
};

/// A fish that a finger carries. It faces where it swims (`nowToward`, 1 right, -1 left, which a save keeps), swims
/// only while its routine runs, and a tap plays its click animation and sound.
class HD_Fish : public Toys {
 public:
  COMPONENT(HD_Fish, Toys, swimSpeedRange, swimRange, swimBasePos, clickAnimName, clickSoundType, nowToward)
  SAVED_AS(HD_Fish, HD_FishSaveData)
  void SaveTo(HD_FishSaveData& data) const { data.nowToward = nowToward; }
  void LoadFrom(const HD_FishSaveData& data) { nowToward = data.nowToward; }

  void InitAll() override;
  void Init_DoneData() override;
  void OnDele() override;
  void TouchDown() override;
  void KillTweens() override;

  /// Swims about `base`, in its parent's space, until stopped.
  void PlaySwim(Vec3 base);
  void StopSwim();
  bool IsSwimming() const { return swimCoro.IsRunning(); }
  /// The next swim target in its parent's space: within `swimRange` of `swimBasePos`, kept inside the place.
  virtual Vec3 GetNextPoint_Local();
  void Face(int toward);

  Vec2 swimSpeedRange{0.8f, 1.2f};
  Vec2 swimRange{4, 1.5f};
  Vec3 swimBasePos{0};
  std::string clickAnimName = "dian";
  SoundType clickSoundType{};
  int nowToward = 1;

 protected:
  /// Whether the fish lies in floating water, where it swims again after a tap.
  bool InFloatingWater() const;

 private:
  Task Swim();
  void OnClick();
  void StopForSave();

  Ref<Skeleton> skeleton;
  std::string defAnimName;
  /// Which way it faced as it set off.
  int baseToward = 1;
  Routine swimCoro;
  Tween idleTween;
};

/// Water that goods float in. What is dropped in glides to its resting point under the surface `TopLPosY` and bobs
/// there; the height at which it came to rest is kept, and it is put back there before the place is saved, so that it
/// is saved at rest. A fish that leaves stops swimming.
class HD_FloatVessel : public Vessel {
 public:
  COMPONENT(HD_FloatVessel, Vessel, TopLPosY)

  void InitAll() override;
  void OnDele() override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  virtual void ChildRemove(Goods& goods);
  virtual void SaveRoomData_BeforeB();

  float TopLPosY = 0;

 protected:
  /// Where a goods dropped at that point comes to rest, in the vessel's space.
  Vec3 RestingPoint(Goods& goods, Vec3 dropPos);
  /// Remembers that the goods rests at that local height.
  void RestsAt(Goods& goods, float localY) { swimBaseYDic[&goods] = localY; }

 private:
  std::map<const Goods*, float> swimBaseYDic;
};

}  // namespace tt
