#pragma once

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

}  // namespace tt
