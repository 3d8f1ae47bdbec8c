#pragma once

// Scenery that moves as the camera pans.

#include <vector>

#include "engine/core/args.h"
#include "game/core/entity/basic_entity.h"
#include "game/core/enums/room_name_type.h"

namespace tt {

/// A far background, which goes a little way along with the camera. Place it as it looks from the left end.
class MoveBg : public Component {
 public:
  COMPONENT(MoveBg, Component, moveSpeed, justX)

  void Start() override;
  void LateUpdate() override;

  /// Its share of the camera's travel.
  float moveSpeed = 0.2f;
  bool justX = true;

 private:
  void OnLoadDone(const Args& args);

  RoomNameType roomType{};
  Vec2 startPos_World{0};
  bool isInit = false;
};

/// A sun that crosses the sky, along a path, as the camera goes from one end of the place to the other.
class SunTfMove : public BasicEntity {
 public:
  COMPONENT(SunTfMove, BasicEntity, sunEndPosX, sunPathPoints)

  void InitAll() override;
  void LateUpdate() override;
  /// The path's height at the sun; level beyond its ends.
  float GetYPosInLine() const;

  /// Where it is, in the world, once the camera is at the right end.
  float sunEndPosX = 0;
  /// From left to right.
  std::vector<Ref<Node>> sunPathPoints;

 private:
  void OnDoneLoading();

  float moveSpeed = 0;
  float leftCamX = 0, sunStartX = 0;
  bool isInit = false, travels = false;
};

}  // namespace tt
