#include "engine/render/graphics.h"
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

}  // namespace
}  // namespace tt
