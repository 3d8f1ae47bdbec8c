#pragma once

// The sea-monster restaurant: a ground floor and an upper floor, one above the other, of which only the one being
// played is awake. Its root keeps what the props of both floors share: the algae sprite's potions, whether the door
// upstairs has been opened, and whether the tour of the upper floor has been shown.

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/shell/room_base.h"

namespace tt {

class Goods;
class IFishBusStop;
class Qob_MasterLouTiUp;
class Qob_MasterLouTiVessel;

/// The ice-cream machine on the ground floor, as the restaurant sees it: its colours are built again from the potion
/// list after every trip down.
class IIceCreamTool {
 public:
  virtual ~IIceCreamTool() = default;
  virtual void ResetCreateListFun() = 0;
};

struct HG2BaseSaveData : RoomBaseSaveData {
  RECORD(HG2BaseSaveData, RoomBaseSaveData, room2Name, CanOpenRoom1, CanOpenRoom2, bqjqiuqiu, IsOne, CanOpenDoor,
         SkinName, aniId, room1SaveSize, room2SaveSize, curRoom1UpVersion, curRoom2UpVersion, isUpFloor)
  int room2Name = 0;
  bool CanOpenRoom1 = false, CanOpenRoom2 = false;
  std::vector<int> bqjqiuqiu;
  bool IsOne = false, CanOpenDoor = false;
  std::string SkinName;
  int aniId = 0;
  float room1SaveSize = 5.4f, room2SaveSize = 5.4f;
  int curRoom1UpVersion = 0, curRoom2UpVersion = 0;
  /// Which floor was framed when the place was left, so that a return frames it again with its ground. Saving the
  /// root's height alone brought a return to the upper floor's height with only the ground floor awake.
  bool isUpFloor = false;
};

class RoomBase_HG2 : public RoomBase {
 public:
  COMPONENT(RoomBase_HG2, RoomBase, OpenDoorPos, Theater1PosY, Theater2PosY, tourX, IsOne, CanOpenDoor, SkinName, aniId,
            bqjqiuqiu, isUpFloor)
  SAVED_AS(RoomBase_HG2, HG2BaseSaveData)
  void SaveTo(HG2BaseSaveData& data) const;
  void LoadFrom(const HG2BaseSaveData& data);

  using CallBack = std::function<void()>;

  RoomBase_HG2();
  void InitAll() override;
  void Init_DoneData() override;
  void DoneLoading(const Args& args) override;
  void SaveRoomData_Before() override;
  void CheckSmallFishBusFun() override;
  void ShowSmallFishBusFun() override;
  void BackCheckSmallFishBusFun() override;
  void OnDele() override;
  std::vector<float> OpenForRides() override;

  /// Up to the upper floor or down to the ground floor, carrying `goChara` (may be none) to the stairs there.
  /// Ignored, without `callBack`, while another switch runs.
  void SwitchFloorFun(bool isUp, CallBack callBack, Ref<Goods> goChara);
  /// Opens the way past the door upstairs: the floor's right end moves to `OpenDoorPos`.
  void OpenJMDoor();
  /// The first-visit tour of the upper floor; nothing once it has been played.
  void Room2();
  bool IsUp() const { return isUpFloor; }
  bool IsSwitching() const { return !canChange; }

  /// Whether a character at `local`, in the root's space, stands where the stairwell's masks cut it off.
  static bool IsInStairwell(Vec3 local);
  /// The camera's pan to the middle takes a tenth of a second a unit; nearer than this it is skipped.
  static float PanSeconds(float cameraX);

  // Shared with the props of both floors. The potion list is the root's own, never copied: the fish tank writes it
  // and the ice-cream machine reads it, through the root.
  std::vector<int> bqjqiuqiu;
  std::string SkinName;
  int aniId = 0;
  bool CanOpenDoor = false;
  bool IsOne = false;
  Ref<IIceCreamTool> theIceTool;

  // Scene.
  Vec3 OpenDoorPos{48, -5.1f, 0};
  float Theater1PosY = -32.5f, Theater2PosY = 0;
  /// Where the tour of the upper floor takes the camera, in the world.
  float tourX = 38.28766f;

  // Carried.
  int room2Name = 0;
  bool CanOpenRoom1 = false, CanOpenRoom2 = false;
  float room1SaveSize = 5.4f, room2SaveSize = 5.4f;
  int curRoom1UpVersion = 0, curRoom2UpVersion = 0;

  Tween MoveT;

 private:
  Node& Floor(bool up) const { return up ? *scene2 : *scene1; }
  void FrameFloor(bool up);
  void MaskRiders();
  void UnmaskRiders();
  Task Switch(bool isUp, CallBack callBack, Ref<Goods> goChara);
  void FinishUp(const CallBack& callBack, Ref<Goods> goChara);
  void FinishDown(const CallBack& callBack, Ref<Goods> goChara);
  Tween TourLeg(float toX);

  Ref<Node> scene1, scene2, rightItem;
  Ref<IFishBusStop> thePos2, thePos3, goPos;
  Ref<Qob_MasterLouTiVessel> louti1;
  Ref<Qob_MasterLouTiUp> louti2;
  std::vector<Ref<Goods>> hideCharas;
  bool canChange = true;
  bool isUpFloor = false;
};

}  // namespace tt
