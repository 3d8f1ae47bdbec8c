/*
 * Paints on a spray board through its drag handler and reads the painted pixels back. The tests
 * cover choosing a colour, the cut-out, erasing, leaving the board, and a picture that is written
 * to the data folder and shown again by a later board of the same name. That last part depends on
 * ActivePlace's shared built flag and on the Init_Done event.
 */
#include "game/props/spray_board.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/data_folder.h"
#include "game/core/active_place.h"
#include "game/core/events/event_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr Rgba kBare{250, 245, 235, 255};
constexpr Color kRed{1, 0, 0, 1};

// Fills the half-open rectangle area, given as left, bottom row, right, end row, and leaves the
// rest at the default Rgba. With no area the whole picture is filled. For {95, 0, 105, 100},
// columns 95 to 104 are filled.
SpritePtr Filled(glm::ivec2 size, Rgba fill, glm::ivec4 area = {0, 0, 0, 0}) {
  Pixels pixels(size.x, size.y, area.z > 0 ? Rgba{} : fill);
  for (int y = area.y; y < area.w; ++y)
    for (int x = area.x; x < area.z; ++x) pixels.At(x, y) = fill;
  return Sprite::Create(Texture::Create(std::move(pixels)));
}

/// A board 2 by 1 units at the origin, bare in `kBare`, whose middle tenth is cut out of what can be painted.
class SprayBoard : public PlayStage {
 protected:
  // The built flag is shared by all tests, so it is cleared on both sides; one test below sets it
  // to true.
  SprayBoard() { ActivePlace::Get().built = false; }
  ~SprayBoard() override { ActivePlace::Get().built = false; }

  NWJ_SprayManager& MakeBoard(Vec2 at = {0, 0}) {
    Node& node = AddBox("witchBoard", at, {2, 1});
    node.Add<SpriteRenderer>().sprite = Filled({200, 100}, kBare);
    NWJ_SprayManager& board = node.Add<NWJ_SprayManager>();
    board.paintPattern = board.normal = Filled({200, 200}, Rgba{0, 0, 0, 255});
    Node& hollow = Node::Create("lines", node);
    hollow.Add<SpriteRenderer>().sprite = Filled({200, 100}, Rgba{255, 255, 255, 255}, {95, 0, 105, 100});
    board.hollows = {hollow.Get<SpriteRenderer>()};
    StepFrames(1);
    return board;
  }
  // Sends 21 touches along the line, then ends the stroke. From -0.9 to 0.9 they lie 0.09 units
  // apart, or 9 pixels at 100 pixels a unit.
  static void Stroke(NWJ_SprayManager& board, Vec2 from, Vec2 to) {
    for (int i = 0; i <= 20; ++i) board.touchdrag(Vec3(glm::mix(from, to, i / 20.0f), 0));
    board.OnClear();
  }
  // Here y counts from the opposite end to the stored rows: in a picture 100 high, y 50 reads row
  // 49.
  static Rgba At(const NWJ_SprayManager& board, int x, int y) {
    const Pixels& shown = board.Surface()->Painted();
    return shown.At(x, shown.height - 1 - y);
  }
};

TEST_F(SprayBoard, PaintsOnlyOnceAColourIsChosenNeverInACutOutAndTheSpongeBringsBackTheBareBoard) {
  NWJ_SprayManager& board = MakeBoard();
  Stroke(board, {-0.9f, 0}, {0.9f, 0});
  EXPECT_EQ(At(board, 50, 50), kBare);

  board.ChangeColor(kRed, {}, false);
  Stroke(board, {-0.9f, 0}, {0.9f, 0});
  // Column 50 is x -0.5 on the board, 150 is 0.5, and 100 is the centre, inside the cut-out.
  EXPECT_EQ(At(board, 50, 50), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(board, 150, 50), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(board, 100, 50), kBare) << "the cut-out took paint";

  // A colour with zero alpha selects the sponge. The next stroke covers only the left half, so the
  // red on the right must survive.
  board.ChangeColor(Color{1, 1, 1, 0}, {}, false);
  EXPECT_FALSE(board.isPaint);
  EXPECT_FLOAT_EQ(board.ColorScale, NWJ_SprayManager::kEraseScale);
  Stroke(board, {-0.9f, 0}, {-0.1f, 0});
  EXPECT_EQ(At(board, 50, 50), kBare);
  EXPECT_EQ(At(board, 150, 50), (Rgba{255, 0, 0, 255}));
}

TEST_F(SprayBoard, OffTheBoardTheStrokeEndsAndTheFingerMustComeAgain) {
  NWJ_SprayManager& board = MakeBoard();
  board.ChangeColor(kRed, {}, false);
  board.touchdrag({-0.5f, 0, 0});
  board.touchdrag({-0.4f, 0, 0});
  EXPECT_TRUE(board.drawing);
  // The board's right edge is at x 1, so this touch is well outside it.
  board.touchdrag({3, 0, 0});
  EXPECT_FALSE(board.drawing);
  EXPECT_TRUE(board.Surface()->touchInfos.empty());
}

// The kept picture is shown once the board and the place are both built, whichever comes first.
TEST_F(SprayBoard, AKeptPictureIsShownWhetherTheBoardIsMadeBeforeOrAfterThePlaceIsBuilt) {
  {
    NWJ_SprayManager& painted = MakeBoard();
    painted.ChangeColor(kRed, {}, false);
    Stroke(painted, {-0.9f, 0}, {0.9f, 0});
    // Sent while the board still exists, because its pixels go when the node is destroyed.
    EventManager::Send(EventID::StartLoading);
    painted.node().Destroy();
    StepFrames(1);
  }
  EXPECT_TRUE(DataFolder::Get().Exists("NWJ/witchBoard.png"));

  // Each board made here has the same node name, which is also the picture's file name, so all of
  // them share one kept picture.
  NWJ_SprayManager& early = MakeBoard({0, 3});
  EXPECT_EQ(At(early, 50, 50), kBare) << "shown before the place was built";
  EventManager::Send(EventID::Init_Done);
  EXPECT_EQ(At(early, 50, 50), (Rgba{255, 0, 0, 255}));

  // No event follows this time: the late board has to see from the flag that the place is already
  // built.
  ActivePlace::Get().built = true;
  NWJ_SprayManager& late = MakeBoard({0, 6});
  EXPECT_EQ(At(late, 50, 50), (Rgba{255, 0, 0, 255}));
}

}  // namespace
}  // namespace tt
