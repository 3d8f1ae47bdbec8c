#pragma once

#include <vector>

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"

namespace tt {

class PerspectiveCamera;
class Skeleton;
class UIBase;

/// The camera of the town laid out in three dimensions: it looks down at the ground, spanned by x and z, one finger
/// pans it over the ground and two move it nearer to or farther from its pivot (the mouse wheel does that for a
/// player without a second finger). Its place always follows from the pivot and a signed distance along its line of
/// sight: camera = pivot - distance x forward. It also flies the town's camera shows.
class Se_OldCamCtrl : public BasicEntity {
 public:
  COMPONENT(Se_OldCamCtrl, BasicEntity, distance, scaleFactor, maxDistance, minDistance, xMin, xMax, zMin, zMax, CanUse,
            startPos, startDis, moveSpeed, firstStartDis, firstEndDis, firstStartPos, firstEndPos, jiaJuStartPos,
            jiaJuEndPos, songjiaju, wheelStep, m_CameraOffset, m_IsSingleFinger, lastSingleTouchPosition, oldPosition1,
            oldPosition2)
  METHODS(ShowFirstCamAnima, MoveToStartPos, GoToStartPos, ShowHomeCamAnima, ShowSongJiaJuFun)

  /// The camera that the latest one set up moves.
  static Ref<PerspectiveCamera> m_Camera;

  void InitAll() override;
  void Update() override;
  /// After every update and tween, so that the camera is where the pivot says in the frame it was moved.
  void LateUpdate() override;
  void OnDestroy() override;

  void Init_Done();
  void CloseLoadingCallBack();
  void OnHideUI(UIBase& hidden);
  void MoveCamera(Vec2 screenPoint);
  void ScaleCamera();

  void ShowFirstCamAnima();
  void MoveToStartPos();
  void GoToStartPos();
  void ShowHomeCamAnima();
  void ShowSongJiaJuFun();
  void InRoomShow(Vec3 start, Vec3 end, Action callback);

  /// From the camera's place and `distance`.
  void DerivePivot();
  /// The camera from the pivot and `distance`.
  void PlaceCamera();
  const Vec3& Pivot() const { return m_CameraOffset; }

  float distance = 8;
  float scaleFactor = 2;
  float maxDistance = 20;
  float minDistance = 2;
  Vec2 oldPosition1{0}, oldPosition2{0};
  Vec2 lastSingleTouchPosition{0};
  Vec3 m_CameraOffset{0};
  float xMin = -100, xMax = 100;
  float zMin = -100, zMax = 100;
  bool m_IsSingleFinger = false;
  std::vector<bool> fingerHitUIList;
  bool CanUse = true;
  Vec3 startPos{51, 23.56f, 23};
  float startDis = -12;
  float moveSpeed = 0.07f;
  float firstStartDis = -15;
  float firstEndDis = -24.769f;
  Vec3 firstStartPos{51, 9.6f, 30.3f};
  Vec3 firstEndPos{51, 12, 29.2f};
  Vec3 jiaJuStartPos{12, -3, 9};
  Vec3 jiaJuEndPos{3.13f, -3, 9};
  Ref<Skeleton> songjiaju;
  /// How far one notch of the mouse wheel moves it, as a pinch of that many pixels would.
  float wheelStep = 40;

 private:
  void HandleTouches();
  void HandleWheel();
  void AfterLoading();
  void SetInputOn(bool on);
  /// Seconds of flight to there.
  float FlightTo(Vec3 point) const;
  Task FirstShow();
  Task FlyHome();
  Task BackToRest(bool switchOff);
  Task DeliverFurniture();
  Task ShowRoom(Vec3 start, Vec3 end, Action callback);

  Tween flight;
};

}  // namespace tt
