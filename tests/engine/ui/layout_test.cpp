/*
 * Builds small panels from JSON on a shared stage and checks where anchors, rows, columns and
 * grids put their children. Changes to the screen, the camera or the tree take effect when a frame
 * is stepped, so the tests step one before they look again.
 */
#include "engine/ui/layout.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

using PanelLayout = PanelStage;

// The message is evaluated only on failure, and then evaluates `actual` twice more. The tolerance
// is in the units of `actual`, be they pixels, canvas units or world units.
#define EXPECT_AT(actual, x, y) \
  EXPECT_LT(glm::distance(Vec2(actual), Vec2(x, y)), 0.05f) << (actual)[0] << ", " << (actual)[1]

TEST_F(PanelLayout, AnchorsFollowTheScreenAndTheCamera) {
  Node& corner = Show(R"({"pos": [-100, -50], "components": [{"type": "UiRect", "anchorMin": 1, "anchorMax": 1}]})");
  const auto onScreen = [](Node& node) { return Camera::Main()->WorldToScreen(node.Position()); };
  EXPECT_AT(onScreen(corner), 1820, 1030);
  EXPECT_AT(onScreen(Duplicate(corner, canvas)), 1820, 1030);

  camera->SetPosition({7, -2, -10});
  camera->Require<Camera>().size = 3;
  Screen::FitTo(2400, 1080);
  StepFrames(1);
  EXPECT_AT(onScreen(corner), 2300, 1030);

  // The canvas scales by the smaller of 960 / 1920 and 720 / 1080, which is 0.5, so the offsets of
  // 100 and 50 become 50 and 25 pixels.
  Screen::FitTo(960, 720);
  StepFrames(1);
  EXPECT_AT(onScreen(corner), 910, 695);
  EXPECT_AT(corner.Require<UiRect>().AnchoredPosition(), -100, -50);
}

TEST_F(PanelLayout, ANewParentResizesButDoesNotMove) {
  Node& box = Show(R"({"pos": [300, 0], "components": [{"type": "UiRect", "size": [400, 200]}]})");
  Node& bar = Show(R"({"components": [{"type": "UiRect", "anchorMin": 0, "anchorMax": [1, 0], "size": [-20, 50]}]})");
  // The bar spans its parent less 20, so its width becomes 400 - 20 = 380, while its place stays
  // at the bottom middle of the canvas.
  bar.SetParent(box);
  EXPECT_AT(bar.Require<UiRect>().Size(), 380, 50);
  EXPECT_AT(bar.Position(), 0, -5.4f);
}

TEST_F(PanelLayout, ARowFitsItsChildrenAndOtherwiseLeavesThemAlone) {
  Node& row = Show(R"({"components": [{"type": "UiRect", "pivot": [0, 0.5], "size": [0, 100]},
      {"type": "RowLayout", "spacing": 10, "padding": [5, 0, 15, 0]}, {"type": "SizeFitter", "width": true}], "children": [
    {"name": "a", "components": [{"type": "UiRect", "size": 100}]},
    {"name": "b", "components": [{"type": "UiRect", "size": 50}]}]})");
  Node& b = row.Child("b");
  // The width is 5 + 100 + 10 + 50 + 15 = 180, and the middle of `b` lies 5 + 100 + 10 + 25 = 140
  // from the row's left edge.
  EXPECT_AT(row.Require<UiRect>().Size(), 180, 100);
  EXPECT_AT(b.LocalPosition(), 140, 0);

  // A height set by hand lasts until the row itself changes; the new order below lays `b` out
  // afresh, with y at 0.
  b.SetLocalPosition({140, 30, 0});
  Node::Create("unrelated");
  StepFrames(1);
  EXPECT_AT(b.LocalPosition(), 140, 30);

  b.SetAsFirstSibling();
  StepFrames(1);
  EXPECT_AT(b.LocalPosition(), 30, 0);
  row.Child("a").SetActive(false);
  StepFrames(1);
  EXPECT_AT(row.Require<UiRect>().Size(), 70, 100);
}

TEST_F(PanelLayout, GridsWrapAndNestInColumnsWithinOneFrame) {
  Node& column =
      Show(R"({"components": [{"type": "ColumnLayout"}, {"type": "SizeFitter", "height": true}], "children": [
    {"name": "grid", "components": [{"type": "UiRect", "size": [250, 0]}, {"type": "SizeFitter", "height": true},
                                    {"type": "GridLayout", "spacing": 20, "align": [0, 1]}]},
    {"name": "words", "components": [{"type": "Label", "text": "a", "fontSize": 100},
                                     {"type": "SizeFitter", "height": true}]}]})");
  Node& grid = column.Child("grid");
  for (int i = 0; i < 3; ++i) Node::Create("cell", grid).Add<UiRect>();
  column.Child("words").Require<Label>().SetText("a\nb");
  StepFrames(1);
  // Two cells of 100 with a gap of 20 fit into 250 and a third does not, so the grid has two rows,
  // 220 high; the label's two lines add 260.
  EXPECT_AT(column.Require<UiRect>().Size(), 0, 220 + 260);
  EXPECT_AT(grid.LocalPosition(), 0, 130);
  EXPECT_AT(grid.Child(2).LocalPosition(), -75, -60);
}

}  // namespace
}  // namespace tt
