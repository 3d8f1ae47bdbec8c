/*
 * Plays a film on a panel step by step and checks that its frames reach the image beside the
 * player in order, and that the end is told. The listener is added before Play, so an end that
 * comes at once is heard too.
 */
#include "engine/ui/video_player.h"

#include "engine/ui/image.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

using Video = PanelStage;

TEST_F(Video, ShowsItsFramesInOrderAndEndsOnce) {
  // Any drawing with groups is a film.
  Node& screen = Show(R"({"components": [{"type": "Image"},
                          {"type": "VideoPlayer", "film": "general/ui/buttons.atlas", "framesPerSecond": 20}]})");
  VideoPlayer& player = screen.Require<VideoPlayer>();
  int ends = 0;
  player.onEnd.Add(&player, [&] { ++ends; });
  player.Play();
  std::vector<SpritePtr> seen;
  for (int step = 0; step < 300; ++step) {
    // The pause falls in the middle of the film. Going on must neither skip a frame nor start
    // again from the first, or the sequence below would differ.
    if (step == 20) player.Pause();
    if (step == 40) player.Play();
    StepFrames(1);
    const SpritePtr& frame = screen.Require<Image>().sprite;
    // A frame stays up for several steps, so it is noted only when it changes.
    if (frame && (seen.empty() || seen.back() != frame)) seen.push_back(frame);
  }
  const auto film = Assets::Load<SpriteAtlas>(player.film);
  ASSERT_TRUE(film);
  EXPECT_TRUE(std::ranges::equal(seen, film->Sprites()));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Video, AMissingFilmStillEnds) {
  const ExpectedError missing("no/such/film");
  VideoPlayer& player =
      Show(R"({"components": [{"type": "VideoPlayer", "film": "no/such/film"}]})").Require<VideoPlayer>();
  bool ended = false;
  player.onEnd.Add(&player, [&] { ended = true; });
  player.Play();
  StepFrames(3);
  // Whoever waits for the end of a film is released even if it could not be loaded.
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace tt
