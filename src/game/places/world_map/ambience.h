#pragma once

// What keeps the map alive. None of it is saved.

#include <vector>

#include "engine/core/args.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class SpriteRenderer;

/// Its children are clouds, which drift across the sky for ever and pale at night.
class FlowClouds : public Component {
 public:
  COMPONENT(FlowClouds, Component, xRange, yRange)

  void Start() override;
  void Update() override;
  void ChangeCloudColor(bool isDay);

  Vec2 xRange{-10, 10};
  Vec2 yRange{3, 5.4f};

 private:
  struct Cloud {
    Ref<SpriteRenderer> spr;
    float width;
    /// In units a frame.
    float speed;
  };

  std::vector<Cloud> clouds;
};

/// A streak of light that runs down the screen, each time somewhere else. Its first two children are its two looks, and
/// show only where the child "mask" is.
class RandomLight : public Component {
 public:
  COMPONENT(RandomLight, Component, range, times)

  void Start() override { StartRoutine(Run()); }

  /// The heights at which the mask starts and ends.
  Vec2 range{1.77f, -15};
  /// The seconds of one run.
  float times = 1;

 private:
  Task Run();
};

/// Stops and starts the music, and hides and shows whatever is making it.
class ToggleShow : public MyCollButton {
 public:
  COMPONENT(ToggleShow, MyCollButton, objs, hasMusic)

  void InitAll() override;
  void OnDele() override;

  std::vector<Ref<Node>> objs;
  bool hasMusic = true;

 private:
  void Toggle();
};

}  // namespace tt
