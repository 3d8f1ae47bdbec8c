/*
 * Checks that a wrapped toy's touch box follows what is showing: first the wrapping, then, after a
 * click, the toy itself.
 */
#include "game/props/package_toy.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using WrappedToy = PlayStage;

// Makes a sprite with just a frame, enough for measuring its bounds.
SpritePtr PictureOver(Rect frame) {
  const SpritePtr picture = std::make_shared<Sprite>();
  picture->frame = frame;
  return picture;
}

TEST_F(WrappedToy, TheTouchFitsTheWrappingStandingOnTheOriginAndThenTheToyWithAMargin) {
  Node& node = AddBox("gift", {0, 0}, {1, 1});
  SpriteRenderer& own = node.Add<SpriteRenderer>();
  own.sprite = PictureOver({{-1, 0}, {1, 1}});
  Node& package = Node::Create("package", node);
  package.SetLocalPosition({0, 0.2f, 0});
  package.Add<SpriteRenderer>().sprite = PictureOver({{-0.75f, -0.2f}, {0.75f, 0.8f}});
  PackageToy& gift = node.Add<PackageToy>();
  gift.InitAll();
  gift.InitCycle();
  gift.Init_DoneData();
  StepFrames(1);

  const BoxCollider& box = *node.Get<BoxCollider>();
  // The wrapping's frame runs from -0.2 to 0.8 and its node is raised by 0.2, giving 0 to 1:
  // height 1, middle 0.5.
  EXPECT_EQ(box.size, Vec2(1.5f, 1));
  EXPECT_EQ(box.offset, Vec2(0, 0.5f));
  EXPECT_EQ(own.color.a, 0);

  gift.onTouchClick();
  EXPECT_FALSE(gift.isPackaging);
  // The toy's frame is 2 by 1, and a margin of 0.1 in total on each axis makes 2.1 by 1.1.
  EXPECT_NEAR(box.size.x, 2.1f, 1e-5f);
  EXPECT_NEAR(box.size.y, 1.1f, 1e-5f);
  EXPECT_EQ(box.offset, Vec2(0, 0.5f));
  EXPECT_EQ(own.color.a, 1);
  EXPECT_FALSE(package.ActiveSelf());
}

}  // namespace
}  // namespace tt
