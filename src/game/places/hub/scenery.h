#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/travel/place_site.h"

namespace tt {

/// A site of the hub, into which the camera flies.
class HubSite : public PlaceSite {
 public:
  COMPONENT(HubSite, PlaceSite)

  HubSite() { entrance = "HubEntrance"; }
  /// A little above the site's foot, at the camera's depth.
  std::optional<Vec3> FlightTarget() const override;
};

/// A far layer, which goes some of the way with the camera and so seems to pass slowly.
class Parallax : public Component {
 public:
  COMPONENT(Parallax, Component, follow)

  void LateUpdate() override;

  /// 0 stays with the ground, and 1 with the screen.
  float follow = 0.5f;
};

/// A sunbeam: shafts of light that hang from the top of the water, white, clear at the top, brightest a little below
/// it and clear again at the bottom, with soft edges. They are drawn as flat colours on the node's mesh, which this
/// makes, so that software GL reads no picture for them, as it would across a tenth of the hub's view. The beam sways
/// about its top, and grows fainter and brighter again, once every `length` seconds.
class Sunbeam : public Component {
 public:
  COMPONENT(Sunbeam, Component, shafts, height, brightest, brightestAt, soft, sway, twinkle, length)

  void Start() override;
  void Update() override;

  /// Of each shaft, where its left and right edges stand across at the top and at the bottom: [top left, top right,
  /// bottom left, bottom right], in units from the beam's top.
  std::vector<Vec4> shafts;
  float height = 6.4f;
  float brightest = 0.36f;    ///< Its opacity where it is brightest,
  float brightestAt = 0.08f;  ///< that share of its height down.
  float soft = 0.04f;         ///< How wide each edge fades out, in units.
  float sway = 3;             ///< Degrees either way of where it rests.
  float twinkle = 0.5f;       ///< The share of its light lost at its faintest.
  float length = 7;           ///< Seconds.

 private:
  void MakeMesh();

  Ref<MeshRenderer> mesh;
  float restAngle = 0;
  double elapsed = 0;
};

}  // namespace tt
