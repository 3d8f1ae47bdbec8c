#pragma once

#include <vector>

#include "engine/tasks/task.h"
#include "game/core/audio/sound.h"
#include "game/core/entity/basic_entity.h"
#include "game/touch/touch_item.h"

namespace tt {

class BoxCollider;
class ChaTouTool;
class MyCollButton;
class ParticleSystem;
class Skeleton;
class Vessel;

struct HospitalCarToolSaveData : BasicSaveData {
  RECORD(HospitalCarToolSaveData, BasicSaveData, isComeIn, isDoorOpen, isFrontDoorOpen, isLightOpen, isChaZuoOpen)
  bool isComeIn = false;
  bool isDoorOpen = false;
  bool isFrontDoorOpen = false;
  bool isLightOpen = true;
  bool isChaZuoOpen = false;
};

/// The hospital's ambulance. The barrier button sends it out of the garage and brings it back, each time with somebody
/// from the drawer on its stretcher. Parked, its front door, sliding side door, light bar and socket cover answer taps.
/// Its local x is along the garage's road: parked at `kParkedX`, gone at `kAwayX`.
class HospitalCarTool : public BasicEntity {
 public:
  COMPONENT(HospitalCarTool, BasicEntity, isComeIn, isDoorOpen, isFrontDoorOpen, isLightOpen, isChaZuoOpen, isMoving,
            guangArr, lunzi1, lunzi2, qianmen, menlan, centerDoor, chaZuoCover, shelfVessel, ShelfVessel, BedVessel,
            chairVessel1, chairVessel2, steamEffect, openBtn, cloeseBtn, chexiangmenBtn, lightBtn, chazuogai, menWeiBtn,
            theChaTou)
  SAVED_AS(HospitalCarTool, HospitalCarToolSaveData)
  void SaveTo(HospitalCarToolSaveData& data) const;
  void LoadFrom(const HospitalCarToolSaveData& data);

  static constexpr float kParkedX = 27.35f, kAwayX = 72;

  void InitAll() override;
  void Init_DoneData() override;
  void OnDele() override;

  /// Drives in (true) or out; a drive towards where it is, or during a drive, is ignored.
  void CarDoMoveFun(bool comeIn);
  void SwitchFrontDoorFun(bool isInit);
  void SwitchCenterDoorFun(bool isInit);
  void SwitchChaZuoFun(bool isInit);
  void SwitchLightFun();

  bool IsChaZuoOpen() const { return isChaZuoOpen; }
  bool IsDoorOpen() const { return isDoorOpen; }

  bool isComeIn = true;
  bool isDoorOpen = false;
  bool isFrontDoorOpen = false;
  bool isLightOpen = true;
  bool isChaZuoOpen = false;
  bool isMoving = false;
  int lightID = kNoSound;

  /// The glow of the light bar.
  std::vector<Ref<Node>> guangArr;
  Ref<Skeleton> lunzi1, lunzi2, qianmen, menlan;
  /// What the side door's and the socket cover's buttons move; the buttons' own nodes unless set.
  Ref<Node> centerDoor, chaZuoCover;
  /// The cabin's two shelves and its stretcher.
  Ref<Vessel> shelfVessel, ShelfVessel, BedVessel;
  Ref<Vessel> chairVessel1, chairVessel2;
  Ref<ParticleSystem> steamEffect;
  Ref<MyCollButton> openBtn, cloeseBtn, chexiangmenBtn, lightBtn, chazuogai, menWeiBtn;
  Ref<ChaTouTool> theChaTou;

 private:
  Task Drive(bool comeIn);
  Task RaiseBarrier();
  void LowerBarrier();
  void SetButtonsClickable(bool clickable);
  /// Somebody from the drawer lies down on an empty stretcher.
  void BringPatient();
  void OnBarrierDown();
  void OnBarrierUp();
  void OnBarrierClick();
  void OnTreatmentScreen(bool isOpen);
  void ResetPlug();
};

struct ChaTouToolSaveData : BasicSaveData {
  RECORD(ChaTouToolSaveData, BasicSaveData, isOnChaZuo)
  bool isOnChaZuo = false;
};

/// The charging plug on its post: dragged to the ambulance's open socket, with the side door shut, it stays plugged in.
/// Let go anywhere else, it springs back to its hook.
class ChaTouTool : public BasicEntity {
 public:
  COMPONENT(ChaTouTool, BasicEntity, isOnChaZuo, rootParent, rootLocalPos, chazuoPos, chatou_open, chatou_close, hitPos,
            hitCol)
  SAVED_AS(ChaTouTool, ChaTouToolSaveData)
  void SaveTo(ChaTouToolSaveData& data) const { data.isOnChaZuo = isOnChaZuo; }
  void LoadFrom(const ChaTouToolSaveData& data) { isOnChaZuo = data.isOnChaZuo; }

  /// Its reach, in the post's frame.
  static constexpr float kMinX = -6.25f, kMaxX = 0, kMinY = 0.37f, kMaxY = 4.44f;

  void InitAll() override;
  void Init_DoneData() override;
  /// Back on its hook.
  void ResetToolFun();

  bool isOnChaZuo = false;
  Ref<Node> rootParent;
  Vec3 rootLocalPos{-1.75f, 1.1f, 0};
  Vec3 chazuoPos{-5.14f, 3.16f, 0};
  /// The plug held or plugged in, and the plug lying on its hook.
  Ref<Node> chatou_open, chatou_close;
  /// The tip of the plug, and the socket that it must be inside.
  Ref<Node> hitPos;
  Ref<BoxCollider> hitCol;

 private:
  HospitalCarTool* Car();
  void OnTouchDown();
  void OnDragged();
  void OnTouchUp();
  void ShowHeld(bool held);

  Ref<HospitalCarTool> theCar;
  Ref<TouchItem> chaZuoItem;
};

/// The plug's touch: it follows the finger only within the garage's charging corner.
class ChaZuoTouchTtem : public TouchItem {
 public:
  COMPONENT(ChaZuoTouchTtem, TouchItem)

  static constexpr float kMinX = 31, kMaxX = 37.4f, kMinY = -6, kMaxY = -1.4f;

  void OnTouchDragMoving() override;
};

}  // namespace tt
