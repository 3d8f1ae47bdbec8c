#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/props/perfume_toy.h"
#include "game/vessels/vessel.h"

namespace tt {

class HZJL_RFS;
class MyCollButton;
class RoomBase_HG2;
class Skeleton;
class TrackEntry;

/// The configuration id of the algae ball that a potion makes: one for each potion, the first when none was poured.
int AlgaeBallId(int aniId);
/// Notes a poured potion in the restaurant's history, oldest first: the first pour of a visit starts a new history,
/// and a potion is not noted twice in a row.
void NotePotion(std::vector<int>& history, bool& startsNewHistory, int index);

/// The fish tank behind the locked door. Once the door is open it lets out an algae ball every few seconds, and one at
/// once whenever it is tapped or something is put into its water.
class YuGang : public BasicEntity {
 public:
  COMPONENT(YuGang, BasicEntity, skeletons, startPos)

  void InitAll() override;
  void Init_DoneData() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnClick();
  void PlayAdd();
  /// An algae ball now.
  void AddBql();

  Ref<RoomBase_HG2> RoomBase_hg2;
  int AniId = 0;
  Ref<Skeleton> skeletons;
  Ref<MyCollButton> collButton;
  Ref<Vessel> yugang;
  Ref<Node> BQLList;
  /// Where new balls appear, and their parent.
  Ref<Node> startPos;
  std::vector<Ref<HZJL_RFS>> hZJL_RFs;
  bool CanResetAdd = false;

 private:
  void State_Complete(TrackEntry& track);
  void OnChildAdd(Goods& goods);
  void OnChildRemove(Goods& goods);
  void OnTouchDown();
  void OnTouchUp();
  void ClearLeftoverBalls();
  void RestartTimer();

  Tween timer;
};

/// The algae sprite in the tank. A colour potion poured on it changes its skin and the balls that the tank makes.
class Vessel_HZJL : public Vessel {
 public:
  COMPONENT(Vessel_HZJL, Vessel, yuGang)

  void InitAll() override;
  void OnDestroy() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  /// Puts the skin of the last potion back on.
  void ResetSpine();

  Ref<Skeleton> skeletonAnimation;
  /// True until the first pour of this visit, which starts a new history.
  bool isReset = true;
  Ref<YuGang> yuGang;
  Ref<Node> effectPos;
};

/// A colour potion: the sprite's skin that it gives, its number in the set, and the colour of its splash. It sprays,
/// in its colour, as a perfume does.
class HZJL_RFS : public PerfumeToy {
 public:
  COMPONENT(HZJL_RFS, PerfumeToy, SkinName, index, color)

  void InitAll() override;

  std::string SkinName;
  int index = 1;
  Color color = Color::White();
};

}  // namespace tt
