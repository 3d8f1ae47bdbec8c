#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "support/picture.h"
#include "support/support.h"

namespace tt {
namespace {

using ScenePainting = PictureTest;

/// A sorting group under the root, drawn before the rest.
SortingGroup& GroupDrawnFirst(Node& root) {
  SortingGroup& group = Node::Create("group", root).Add<SortingGroup>();
  group.sortingOrder = -1;
  return group;
}

/// The painter remembers where the renderers stand in the tree from one frame to the next. Each case builds a scene,
/// draws it, changes it as play would between two frames, and must see the change in the next picture.
TEST_F(ScenePainting, EachFrameShowsWhatChangedSinceTheOneBefore) {
  struct Case {
    const char* what;
    /// Builds the scene under its root and returns the change.
    std::function<std::function<void()>(Node& root)> build;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"a child moved into view under a parent that stands still",
       [](Node& root) {
         Band(kRed, 0, 2, root);
         Node& child = Band(kBlue, 20, 22, root).node();
         return [&child] { child.SetLocalPosition({-18, 0, 0}); };
       },
       "RR......", "RRBB...."},
      {"a child deactivated, and its parent",
       [](Node& root) {
         Node& parent = Band(kRed, 0, 2, root).node();
         Node& child = Band(kGreen, 2, 4, parent).node();
         return [&] {
           child.SetActive(false);
           EXPECT_EQ(Row(), "RR......");
           child.SetActive(true);
           parent.SetActive(false);
         };
       },
       "RRGG....", "........"},
      {"an inactive node activated",
       [](Node& root) {
         Node& hidden = Node::Create("hidden", root, false);
         Band(kGreen, 2, 4, hidden);
         return [&hidden] { hidden.SetActive(true); };
       },
       "........", "..GG...."},
      {"a renderer switched off",
       [](Node& root) {
         SpriteRenderer& green = Band(kGreen, 2, 4, root);
         return [&green] { green.SetEnabled(false); };
       },
       "..GG....", "........"},
      {"a layer that the camera leaves out",
       [](Node& root) {
         SpriteRenderer& green = Band(kGreen, 2, 4, root);
         return [&green] { green.node().SetLayer(3); };
       },
       "..GG....", "........"},
      {"a colour changed and a sprite swapped",
       [](Node& root) {
         SpriteRenderer& green = Band(kGreen, 2, 4, root);
         return [&green] {
           green.color = kBlue;
           green.sprite = Band(kRed, 2, 6, green.node()).sprite;
           green.node().DestroyChildren();
         };
       },
       "..GG....", "..BBBB.."},
      {"an order raised",
       [](Node& root) {
         SpriteRenderer& red = Band(kRed, 0, 3, root);
         Band(kGreen, 2, 4, root);
         return [&red] { red.sortingOrder = 1; };
       },
       "RRGG....", "RRRG...."},
      {"a renderer added to a node that had none",
       [](Node& root) {
         Node& empty = Node::Create("empty", root);
         return [&empty] {
           SpriteRenderer& added = empty.Add<SpriteRenderer>();
           added.sprite = Band(kRed, 6, 8, empty).sprite;
           added.color = kGreen;
           empty.DestroyChildren();
         };
       },
       "........", "......GG"},
      {"a child added, and one taken away",
       [](Node& root) {
         Node& red = Band(kRed, 0, 2, root).node();
         return [&] {
           Band(kBlue, 6, 7, root);
           red.Destroy();
         };
       },
       "RR......", "......B."},
      {"a child moved into a group drawn first",
       [](Node& root) {
         SortingGroup& group = GroupDrawnFirst(root);
         Band(kRed, 0, 3, root);
         Node& green = Band(kGreen, 2, 4, root).node();
         return [&] { green.SetParent(group.node()); };
       },
       "RRGG....", "RRRG...."},
      {"a group switched off, its members then sorted with the rest",
       [](Node& root) {
         SortingGroup& group = GroupDrawnFirst(root);
         Band(kRed, 0, 3, root);
         Band(kGreen, 2, 4, group.node()).sortingOrder = 1;
         return [&group] { group.SetEnabled(false); };
       },
       "RRRG....", "RRGG...."},
  };
  camera->layerMask = 1;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Node& root = Node::Create("root");
    const std::function<void()> change = each.build(root);
    EXPECT_EQ(Row(), each.before);
    change();
    StepFrames(1);
    EXPECT_EQ(Row(), each.after);
    root.Destroy();
    StepFrames(1);
  }
}

/// GL's threads may start on a frame part way through: once it holds half of what the camera's frame before covered, it
/// is drawn, and the rest painted into the list begun again. Nothing may show it: the night's light, and a sprite mask
/// whose stencil is cleared between the two parts, hold on either side.
TEST_F(ScenePainting, AFrameHandedOverPartWayLooksAsOneDrawnWhole) {
  camera->layerMask = 1;
  Node::Create("sun").Add<Light>().intensity = 0.5f;
  SpriteMask& mask = Node::Create("mask").Add<SpriteMask>();
  mask.size = {4, 10};
  mask.node().SetPosition({4, 0, 0});
  Band(kRed, -8, 8);
  Band(kGreen, -8, 8).maskInteraction = MaskInteraction::VisibleInsideMask;  // the hand-over comes after this one
  Band(kBlue, 4, 8).maskInteraction = MaskInteraction::VisibleInsideMask;

  const Pixels whole = Graphics::Screenshot();
  EXPECT_EQ(Graphics::LastStats().handOvers, 0);  // the camera's first frame has nothing to go by
  const Pixels handedOver = Graphics::Screenshot();
  EXPECT_EQ(Graphics::LastStats().handOvers, 1);
  EXPECT_TRUE(whole.data == handedOver.data);
  // Lit by the half-bright night: red left of the mask and right of it, green in it, and blue where both are.
  const std::pair<float, Rgba> expected[] = {
      {1.5f, {133, 0, 0, 255}}, {3, {0, 140, 0, 255}}, {5, {0, 0, 185, 255}}, {7, {133, 0, 0, 255}}};
  for (const auto& [x, color] : expected) {
    EXPECT_TRUE(IsNear(handedOver.At(static_cast<int>(80 + 10 * x), 50), color)) << "at " << x;
  }
}

}  // namespace
}  // namespace tt
