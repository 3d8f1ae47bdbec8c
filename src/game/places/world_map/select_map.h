#pragma once

#include <deque>

#include "engine/tween/tween.h"
#include "game/shell/room_base.h"
#include "game/travel/building_button.h"

namespace tt {

class Camera;
class Light;

struct RoomMapSaveData : RoomBaseSaveData {
  RECORD(RoomMapSaveData, RoomBaseSaveData)
};

/// The map of the town: a strip without ends, which a finger scrolls. See docs/world_map.md.
class SelectMap : public RoomBase, public IBuildingMap {
 public:
  COMPONENT(SelectMap, RoomBase)
  SAVED_AS(Room_Map, RoomMapSaveData)

  void InitAll() override;
  void OnDele() override;
  void CloseLoading() override;
  void SetCamPos() override;
  void SaveRoomData_Before() override;

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  /// Scrolls by that many units.
  void MoveCam(float dx);

 private:
  /// One piece of the far view.
  struct YuanJingItem {
    Ref<Node> tf;
    float halfW;

    float X() const;
    void SetX(float x) const;
    float Left() const { return X() - halfW; }
    float Right() const { return X() + halfW; }
  };

  float CamX() const;
  float StripWidth() const;
  void ShiftView(float dx, float farShare);
  void UpdateCam();
  void RecycleFarView();

  void OnTouchDown();
  void OnTouchDrag();
  void OnTouchUp();
  void OnTouchClick();
  bool TapThrough(const Camera& camera);
  Tween ScrollBy(float distance);

  void LocateBuilding(const Args& args);
  Task FlyInto(Vec2 centre, RoomNameType place);

  /// The map; its other end, while the view straddles one; and all that lies behind it.
  Ref<Camera> cam1, cam2, bgCam;
  Ref<Node> left, right;
  /// The sky, which keeps its place on the screen.
  Ref<Node> sun;
  /// From left to right.
  std::deque<YuanJingItem> yuanjing;
  /// The place's light, repeated where the map's cameras can see it.
  Ref<Light> daylight;
  Ref<TouchItem> touch;

  float lastTouchX = 0;
  /// The finger's last step.
  float speed = 0;
  Tween tween;
};

}  // namespace tt
