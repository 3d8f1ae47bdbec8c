#pragma once

// The floor tower: the place from which the player's home floors are chosen.

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/core/enums/room_name_type.h"
#include "game/shell/room_base.h"
#include "game/touch/my_coll_button.h"
#include "game/travel/room_buttons.h"

namespace tt {

class Skeleton;

/// Its own record adds a list that is written empty and never read, kept so that saved files keep their shape.
struct SeleFurnRoomSaveData : RoomBaseSaveData {
  RECORD(SeleFurnRoomSaveData, RoomBaseSaveData, checkNewRooms)
  std::vector<RoomNameType> checkNewRooms;
};

/// A tower that stands in the place and does nothing of its own.
class SeF_Tower : public BasicEntity {
 public:
  COMPONENT(SeF_Tower, BasicEntity)
};

/// The place's root. Bubbles rise about the camera from the end of loading until the next change of place begins.
class SeleFurnRoom : public RoomBase {
 public:
  COMPONENT(SeleFurnRoom, RoomBase)
  SAVED_AS(SeleFurnRoom, SeleFurnRoomSaveData)
  void SaveTo(SeleFurnRoomSaveData&) const {}
  void LoadFrom(const SeleFurnRoomSaveData&) {}

  void InitAll() override;
  void Init_DoneData() override;
  void OnDele() override;

  /// Run once the place's saved data has been applied.
  Event<> onShow;
  std::vector<Ref<SeF_Tower>> towers;

 private:
  void OnDoneLoading();
  void OnStartLoading();
  Task RiseBubbles();

  Routine bubbles;
};

/// A floor's door. It leads into its floor once the floor has anything to enter, and stands grey and shut until then,
/// so that every door a child can open leads somewhere.
class SeF_FloorDoor : public Se_RoomBtn {
 public:
  COMPONENT(SeF_FloorDoor, Se_RoomBtn)

  void Start() override;
};

/// A fish that swims about its spot within two corner marks, and does a trick when tapped. It is drawn facing right;
/// its child "base" is mirrored to face the way it swims.
class SeF_FishSwim : public MyCollButton {
 public:
  COMPONENT(SeF_FishSwim, MyCollButton, swimSpeedRange, swimRange, clickAnimName, clickSoundType, ltPoint, rdPoint)

  void InitAll() override;
  void OnDele() override;

  /// 1 faces right, -1 left; anything else changes nothing.
  void SwitchToward(int toward);
  void PlaySwim(Vec3 basePos);
  void StopSwim();
  /// Where it swims next, in its parent's space: around its home, moved inside the marks where its range would cross
  /// one.
  Vec3 GetNextPoint_Local() const;
  int GetNowToward() const { return nowToward; }

  /// The slowest and the fastest, in units a second.
  Vec2 swimSpeedRange{0.8f, 1.2f};
  /// How far from home it strays, each way.
  Vec2 swimRange{4, 1.5f};
  /// Empty: taps do nothing.
  std::string clickAnimName;
  SoundType clickSoundType{};
  /// The top left and the bottom right corners of where it may go.
  Ref<Node> ltPoint, rdPoint;
  Vec3 swimBasePos{0};

 private:
  void OnClick();
  void StopTweens();
  Task Swim();
  Task DoTrick();

  Ref<Skeleton> skAnim;
  Ref<Node> baseTf;
  std::string defAnimName;
  Routine swimCoro;
  Tween idleTween, move_Tween;
  int nowToward = 1;
};

/// Lamps that light one after another, then all together, then go dark together, over and over.
class SeF_LightFlash : public Component {
 public:
  COMPONENT(SeF_LightFlash, Component, spacing, defTfs, lightTfs)

  void OnEnable() override;
  void OnDisable() override;

  /// Shows one step of the cycle: lamp `step` alone for each lamp, then all lit, then all dark.
  void ShowStep(int step);
  int StepCount() const { return static_cast<int>(lightTfs.size()) + 2; }

  float spacing = 0.2f;
  /// Lamp i is unlit object i and lit object i.
  std::vector<Ref<Node>> defTfs, lightTfs;

 private:
  Task Chase();
  void ShowAll(bool lit);

  Routine chase;
};

/// A far layer that goes a share of the camera's way, measured from where the camera stood when it was placed.
class MoveBg_SeF : public Component {
 public:
  COMPONENT(MoveBg_SeF, Component, moveSpeed, justX, leftCamPos_World)

  void Start() override;
  void LateUpdate() override;

  float moveSpeed = 0.2f;
  /// Follows the camera across only.
  bool justX = true;
  /// The camera's spot at which the layer stands where it was placed.
  Vec2 leftCamPos_World{0};

 private:
  void OnDoneLoading(const Args& args);

  RoomNameType roomType{};
  Vec2 startPos_World{0};
  bool isInit = false;
};

}  // namespace tt
