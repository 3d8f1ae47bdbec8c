/*
 * Checks how a camera's picture is named, captured and stored, and how its corners are rounded.
 * The capture test renders into a small target, saves through CaptureAndSave and reads the file
 * back from the data folder, then tries names that must be refused. The rounding tests work on
 * plain pixels and coordinates and need no stage.
 */
#include "game/design/spray/capture_cam.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/storage/data_folder.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};

TEST(CaptureCam, ANameWithoutADotIsAPngAndOneWithADotStaysAsItIs) {
  EXPECT_EQ(CaptureCam::FileNameOf("preview"), "preview.png");
  EXPECT_EQ(CaptureCam::FileNameOf("blueprints/a.png"), "blueprints/a.png");
  EXPECT_EQ(CaptureCam::FileNameOf("shot.jpg"), "shot.jpg");
}

using CaptureCamStage = PlayStage;

// Kept in the data folder under its name; a name that is no PNG's, or that leaves the folder, keeps nothing.
TEST_F(CaptureCamStage, ACaptureIsKeptUnderItsNameAndOnlyThere) {
  Node& node = Node::Create("captureCam", *place);
  Camera& camera = node.Add<Camera>();
  // The target's size is what the captured texture and the decoded file are measured against
  // below.
  camera.target = Texture::CreateTarget(16, 8);
  CaptureCam& capture = node.Add<CaptureCam>();
  StepFrames(1);

  capture.imgName = "previews/first";
  ASSERT_TRUE(capture.CaptureAndSave());
  ASSERT_TRUE(capture.tex2D);
  EXPECT_EQ(capture.tex2D->Size(), Vec2(16, 8));
  const std::optional<std::string> kept = DataFolder::Get().Read("previews/first.png");
  ASSERT_TRUE(kept);
  EXPECT_EQ(DecodePng(*kept)->width, 16);

  for (const char* refused : {"previews/first.jpg", "../outside"}) {
    SCOPED_TRACE(refused);
    capture.imgName = refused;
    EXPECT_FALSE(capture.CaptureAndSave());
  }
  EXPECT_FALSE(DataFolder::Get().Exists("previews/first.jpg"));
}

TEST(CaptureCam, RoundedCornersClearOnlyTheCornersAndARadiusOfNothingClearsNothing) {
  Pixels square(20, 20, kWhite);
  myBorder(square, 0);
  // All 20 by 20 pixels are still white.
  EXPECT_EQ(std::ranges::count(square.data, kWhite), 400);

  myBorder(square, 0.25f);
  EXPECT_EQ(square.At(0, 0), Rgba{});
  EXPECT_EQ(square.At(19, 19), Rgba{});
  EXPECT_EQ(square.At(10, 0), kWhite) << "the middle of an edge was cleared";
  EXPECT_EQ(square.At(10, 10), kWhite);

  // The rectangle is 100 by 50. With radius 10 the near corner's circle is centred at (10, 10):
  // (3, 3) lies about 9.9 from it and is inside, (2, 2) about 11.3 and is outside. With radius 0
  // even the corner points are inside.
  const struct {
    float x, y, r;
    bool inside;
  } cases[] = {{0, 0, 0, true},    {99, 49, 0, true},   {0, 0, 10, false}, {99, 49, 10, false},
               {10, 10, 10, true}, {3, 3, 10, true},    {2, 2, 10, false}, {50, 0, 10, true},
               {0, 25, 10, true},  {98, 48, 10, false}, {93, 43, 10, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("({}, {}) r {}", each.x, each.y, each.r));
    EXPECT_EQ(IsInRoundRect(each.x, each.y, 100, 50, each.r), each.inside);
  }
}

}  // namespace
}  // namespace tt
