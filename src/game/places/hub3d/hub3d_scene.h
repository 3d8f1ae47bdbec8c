#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tt {

class Camera;
class MeshRenderer;
class PerspectiveCamera;

/// A thing that stands on the ground of a scene seen in perspective. The flat renderer draws it, so each frame the
/// scene puts it where the perspective camera sees its foot, as large as it is seen there, and nearer ones in front.
class GroundBillboard : public Component {
 public:
  COMPONENT(GroundBillboard, Component, groundPos, size)

  /// Its foot, in the scene's three dimensions.
  Vec3 groundPos{0};
  /// Its scale one unit from the camera.
  float size = 1;
};

/// The developers' town in three dimensions: ground tiles and billboards laid out on x and z, seen through the
/// perspective camera of `Se_OldCamCtrl` and drawn by a flat `view` over the whole screen. A tap finds the ground
/// under the finger and the thing that stands nearest there.
class Hub3dScene : public Component {
 public:
  COMPONENT(Hub3dScene, Component, eye, view, ground, groundCentre, tiles, tileSize, pickRadius, picked, groundHit)

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  /// After the camera has been placed.
  void LateUpdate() override;
  int UpdateOrder() const override { return 10; }

  /// What stands nearest the ground point, within `pickRadius`; empty when nothing does.
  Ref<GroundBillboard> NearestTo(Vec3 groundPoint) const;
  void Pick(Vec2 screenPoint);

  Ref<PerspectiveCamera> eye;
  Ref<Camera> view;
  Ref<MeshRenderer> ground;
  /// In the scene's space, on its ground.
  Vec3 groundCentre{0};
  /// Across and along.
  int tiles = 12;
  float tileSize = 8;
  float pickRadius = 4;
  /// The name of what the latest tap found, and the ground under it.
  std::string picked;
  Vec3 groundHit{0};

 private:
  void LayOutGround();
  void Place(GroundBillboard& thing) const;
  /// From a viewport point of the perspective camera to the flat view's world, at that depth's drawing order.
  Vec2 OnView(Vec2 viewportPoint) const;

  std::vector<Vec3> corners;
  std::vector<Ref<GroundBillboard>> things;
  int pressFinger = -1;
  Vec2 pressedAt{0};
  bool pressMoved = false;
};

}  // namespace tt
