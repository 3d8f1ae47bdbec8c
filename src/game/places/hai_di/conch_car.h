#pragma once

// The conch car: a cable car that carries whoever sits in it between its station at the waves and its station on the
// sand, with the view following it down or up.

#include <vector>

#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/props/seats.h"

namespace tt {

class Goods;
class MyCollButton;
class Skeleton;
class Vessel;

struct HD_ConchCarSaveData : BasicSaveData {
  RECORD(HD_ConchCarSaveData, BasicSaveData, isInTop)
  bool isInTop = true;
};

/// The car's cushion, for two who can sit. A baby cannot sit, so it is not taken here and drops past; a rider's arms
/// still take one, as anybody's do.
class HD_ConchSeat : public Ho_Chair {
 public:
  COMPONENT(HD_ConchSeat, Ho_Chair)
  bool CanInVessel(Goods& goods) override;
};

/// The car. Seated riders are seen only through its window; a tap on its button, with somebody aboard, drives it along
/// the cable to the other station in 9 s, with touch and the panels off. Its partner stands at whichever station it is
/// not at. Only the station it stands at is saved: a drive still running when the place is saved is finished first.
class HD_ConchCar : public BasicEntity {
 public:
  COMPONENT(HD_ConchCar, BasicEntity, tweenPath, waypoints, otherCar, topCarPar, bottomCarPar, ps, skAnim, isInTop)
  SAVED_AS(HD_ConchCar, HD_ConchCarSaveData)
  void SaveTo(HD_ConchCarSaveData& data) const { data.isInTop = isInTop; }
  void LoadFrom(const HD_ConchCarSaveData& data) { isInTop = data.isInTop; }

  static constexpr float kDriveSeconds = 9;
  /// The view keeps the car within this share of half the screen's width of its middle.
  static constexpr float kCamLeeway = 0.7f;

  void InitAll() override;
  void Init_DoneData() override;
  void OnDele() override;

  /// Stands a car (this one or its partner) at the top station or the bottom one.
  void SetCarPosition(Node& car, bool isTop);
  /// Drives along the cable, down or up.
  void PlayDrive(bool isToBottom);
  bool IsDriving() const { return bool(drive); }

  /// What carries the car along the cable, and the cable's points in its parent's space, from the top station down.
  Ref<Node> tweenPath;
  std::vector<Vec3> waypoints;
  Ref<Node> otherCar, topCarPar, bottomCarPar;
  /// Bubbles that stream from the car while it drives.
  Ref<Node> ps;
  Ref<Skeleton> skAnim;
  bool isInTop = true;

 private:
  void OnDriveBtnClick();
  void OnChildAdded(Goods& goods);
  void OnChairAddFin(Goods& goods);
  void OnChairRemoved(Goods& goods);
  void OnDriveTweenUpdate();
  void OnDriveTweenComplete();
  void OnInit_Done();
  void OnSaveRoomData_Before();
  void FollowWithCamera(bool isToBottom);
  void SetRidersFree(bool free);
  void ShowHint();
  void Hum(bool on);
  void DrawCable();

  Ref<Node> baseTf, topPoint, clickHint, defPar;
  Ref<Vessel> chairVessel;
  Ref<MyCollButton> driveBtn;
  float camOffsetY = 0;
  Vec3 lastLPos{0};
  bool drivingDown = true;
  Tween drive;
  int humId = 0;
};

}  // namespace tt
