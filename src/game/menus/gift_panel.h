#pragma once

// The prize of the restaurant's cannon game: a gift box that opens and drops its gift into the place.

#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/shell/ui_base.h"

namespace tt {

class Button;
class Skeleton;
struct SkeletonEvent;
class TrackEntry;

/// The game in the place that a gift was won in; the panel re-arms it when it closes.
class IGiftGame {
 public:
  virtual ~IGiftGame() = default;
  virtual void SetVessel() = 0;
};

/// Where a gift lands between the place's markers: between their x (both given) or near the picture, and at the
/// height of the first marker or 3 below the picture. `randomUnit` from 0 to 1 picks the x.
Vec2 GiftLandingPoint(std::optional<Vec2> xMin, std::optional<Vec2> xMax, Vec2 picture, float randomUnit);

/// A gift box that opens by itself after 2 s or at a tap, shows the gift, and on closing puts it in the place.
class UI_GiftHG2 : public UIBase {
 public:
  COMPONENT(UI_GiftHG2, UIBase, sprites)

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;
  /// Opens the box; once it is open, closes the panel.
  void OpenGift();

  /// One picture for each gift, in the order of their ids from 17046.
  std::vector<SpritePtr> sprites;
  int GiftID = 0;
  bool isClose = false;

 private:
  void AnimationState_Event(TrackEntry& track, const SkeletonEvent& event);
  void AnimationState_Complete(TrackEntry& track);
  void DropGift();

  Ref<Skeleton> skeletonGraphic;
  Ref<Node> Images;
  Ref<Button> closeBtn;
  Tween timer, reveal;
};

}  // namespace tt
