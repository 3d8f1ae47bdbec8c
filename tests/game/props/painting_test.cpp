#include "game/props/painting.h"

#include <fstream>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/data_folder.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr Rgba kInk{200, 40, 90, 255};

int Painted(const Pixels& picture) {
  return static_cast<int>(std::ranges::count_if(picture.data, [](const Rgba& pixel) { return pixel.a > 0; }));
}

TEST(StampDisc, StaysInsideAnEvenSizedPictureAndNeedsItsCentreInside) {
  // At the right edge of an even-sized picture, |i| = width/2 once wrapped round into the next row's first column.
  Pixels picture(8, 4);
  StampDisc(picture, {3.5f, 0.5f}, 2, kInk);
  for (int y = 0; y < picture.height; ++y) EXPECT_EQ(picture.At(0, y).a, 0) << "row " << y;
  EXPECT_EQ(picture.At(7, 1).a, 255);
  EXPECT_EQ(picture.data.size(), 32u);

  // The top edge: row |j| = height/2 would be one past the last.
  Pixels tall(4, 8);
  StampDisc(tall, {0.5f, 3.5f}, 2, kInk);
  EXPECT_EQ(tall.At(1, 0).a, 255);
  EXPECT_EQ(Painted(tall), 5);  // the row past the top would have been three more

  // A centre just outside paints nothing, though the disc would reach far inside.
  Pixels blank(8, 8);
  StampDisc(blank, {4.0f, 0}, 3, kInk);
  StampDisc(blank, {0, -4.2f}, 3, kInk);
  EXPECT_EQ(Painted(blank), 0);
}

class PaintBoard : public PlayStage {
 protected:
  PaintBoard() {
    EventSystem::Instance();  // which hands the board its touches
    Node& board = Node::Create("board", place);
    painter = &board.Add<MyPainter_SR>();
    Node& paper = AddBox("paper", {0, 0}, {4, 2});
    paper.SetParent(&board);
    paper.Add<SpriteRenderer>();
    surface = &paper.Add<Paint_SR>();
    surface->saveName = "board";
    for (auto [brush, color, size] : {std::tuple{&red, Color(1, 0, 0, 1), 0.1f}, {&blue, Color(0, 0, 1, 1), 0.3f}}) {
      Node& node = Node::Create("brush", board);
      node.SetLocalPosition({brush == &red ? -1.0f : 1.0f, -2, 0});
      *brush = &node.Add<Brush_SR>();
      (*brush)->myPainter = painter;
      (*brush)->color = color;
      (*brush)->brushSize = size;
    }
    StepFrames(1);
  }
  Brush_SR* red = nullptr;
  Brush_SR* blue = nullptr;
  MyPainter_SR* painter = nullptr;
  Paint_SR* surface = nullptr;
};

TEST_F(PaintBoard, OneBrushAtATimeAndTheChosenOneTappedAgainStopsThePainting) {
  EXPECT_FALSE(surface->canDraw);  // until a brush is chosen
  red->OnClick();
  blue->OnClick();
  EXPECT_FALSE(red->isChoosed);
  EXPECT_FLOAT_EQ(red->node().LocalPosition().y, -2);
  EXPECT_TRUE(blue->isChoosed);
  EXPECT_NEAR(blue->node().LocalPosition().y, -1.8f, 1e-5f);
  EXPECT_EQ(surface->choosedColor, Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(surface->brushSize, 0.3f);

  blue->OnClick();
  EXPECT_FALSE(blue->isChoosed);
  EXPECT_FLOAT_EQ(blue->node().LocalPosition().y, -2);
  EXPECT_FALSE(surface->canDraw);
  Press({0, 0});
  Release();
  EXPECT_EQ(Painted(surface->picture), 0);
}

TEST_F(PaintBoard, AFingerPaintsAlongItsWayAndThePictureIsKeptForTheNextBoard) {
  red->OnClick();
  Press({-1, 0});
  MoveTo({1, 0});
  Release();
  const Pixels& picture = surface->picture;
  ASSERT_EQ(picture.width, 400);
  // Filled in between the two ends of the move, not just dabbed at them.
  EXPECT_EQ(picture.At(200, 100), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(100, 100).a, 255);
  EXPECT_EQ(picture.At(200, 20).a, 0);

  Node& again = AddBox("again", {0, 5}, {4, 2});
  again.Add<SpriteRenderer>();
  Paint_SR& next = again.Add<Paint_SR>();
  next.saveName = "board";
  StepFrames(1);
  EXPECT_EQ(next.picture.data, picture.data);
  EXPECT_TRUE(DataFolder::Get().Exists("paintings/board.png"));
}

// A picture spoilt on the disk is kept aside, and its second copy is shown in its place rather than a blank board
// that the next stroke would save over it.
TEST_F(PaintBoard, ASpoiltPictureIsKeptAsideAndItsSecondCopyShown) {
  red->OnClick();
  Press({-1, 0});
  MoveTo({1, 0});
  Release();
  const std::filesystem::path file = DataFolder::Get().PathOf("paintings/board.png");
  { std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a picture"; }

  Node& again = AddBox("again", {0, 5}, {4, 2});
  again.Add<SpriteRenderer>();
  Paint_SR& next = again.Add<Paint_SR>();
  next.saveName = "board";
  StepFrames(1);
  EXPECT_TRUE(next.picture.data == surface->picture.data) << "the board starts blank";
  const std::filesystem::path damaged = DataFolder::Get().Root() / "damaged";
  ASSERT_TRUE(std::filesystem::exists(damaged));
  EXPECT_FALSE(std::filesystem::is_empty(damaged));
}

TEST_F(PlayStage, StrokesKeepPointsATenthApartAndEachIsDrawnOverTheLast) {
  EventSystem::Instance();
  Node& board = AddBox("board", {0, 0}, {6, 4});
  Paint_LineRenderer& surface = board.Add<Paint_LineRenderer>();
  StepFrames(1);
  Press({-1, 0});
  for (const float x : {-0.95f, -0.9f, -0.5f, -0.45f, 0.5f}) MoveTo({x, 0.02f});
  Release();
  ASSERT_EQ(surface.LineObjs.size(), 1u);
  const Ref<LineRenderer> first = surface.LineObjs[0]->Get<LineRenderer>();
  // Along the floor too: a step that is long across and flat still counts.
  ASSERT_EQ(first->points.size(), 3u);
  EXPECT_NEAR(first->points[1].x, -0.5f, 0.02f);

  Press({0, 1});
  MoveTo({1, 1});
  Release();
  ASSERT_EQ(surface.LineObjs.size(), 2u);
  const Ref<LineRenderer> second = surface.LineObjs[1]->Get<LineRenderer>();
  EXPECT_GT(second->sortingOrder, first->sortingOrder);

  surface.CleanAllLine();
  StepFrames(1);
  EXPECT_TRUE(surface.LineObjs.empty());
  EXPECT_EQ(board.ChildCount(), 0);
}

}  // namespace
}  // namespace tt
