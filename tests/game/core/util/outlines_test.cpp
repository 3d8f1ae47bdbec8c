/*
 * Checks the helpers that derive lines and colliders from other components: a curve from its
 * markers, an outline from a polygon, and a parent with a ground collider from a picture. Frames
 * are stepped wherever a result appears only with an update.
 */
#include "game/core/util/outlines.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/util/collider_fitting.h"
#include "support/support.h"

namespace tt {
namespace {

TEST(Outlines, ACurveFollowsItsMarkersAndEndsOnTheLast) {
  Node& hose = Node::Create("hose");
  auto& curve = hose.Add<BezierCurvePointRenderer>();
  curve.lineRenderer = hose.Add<LineRenderer>();
  curve.vertexCount = 2;
  for (const Vec2& at : {Vec2(0, 0), Vec2(1, 4), Vec2(2, 0)}) {
    curve.positions.emplace_back(Node::Create("marker"))->SetPosition({at, 0});
  }
  StepFrames(1);
  curve.positions.back()->SetPosition({6, 0, 0});
  // Two steps along the curve give three points. The middle one, at one half, is 0.25 * (0, 0) +
  // 0.5 * (1, 4) + 0.25 * (6, 0) = (2, 2).
  StepFrames(1);
  EXPECT_EQ(curve.lineRenderer->points, (std::vector<Vec2>{{0, 0}, {2, 2}, {6, 0}}));
}

TEST(Outlines, APolygonsLineComesAndGoesWithIt) {
  Node& pond = Node::Create("pond");
  pond.Add<PolygonCollider>().points = {{0, 0}, {1, 0}, {0, 1}};
  auto& outline = pond.Add<DrawPolyCollider2d>();
  EXPECT_EQ(pond.Require<LineRenderer>().points.size(), 3u);
  outline.DestroyComponent();
  // Removal takes effect with the frame, so the line is looked for only after it.
  StepFrames(1);
  EXPECT_FALSE(pond.Get<LineRenderer>());
}

TEST(ColliderFitting, ABarePictureGetsAParentAtItsFootAndDoesNotMove) {
  Node& room = Node::Create("room");
  Node& table = Node::Create("table", room);
  table.SetPosition({3, 1, 0});
  auto& picture = table.Add<SpriteRenderer>();
  picture.sprite = Sprite::Create(Texture::CreateTarget(200, 100));
  // Measured before the rearrangement, as the reference for all three checks.
  const Rect before = picture.Bounds();
  table.Add<A3>().isCreateParent = false;
  room.Add<A3Manager>().Run();
  EXPECT_EQ(picture.Bounds(), before);
  EXPECT_NEAR(room.Child("Obj").Position().y, before.min.y, 1e-4f);
  EXPECT_NEAR(room.Child("Obj/GroundColl").Require<BoxCollider>().Bounds().max.y, before.max.y, 1e-4f);
}

}  // namespace
}  // namespace tt
