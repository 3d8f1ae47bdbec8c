/*
 * Runs short scripts through the tool that drives the whole game and judges them by whether they
 * succeeded and by what they printed. A failing line is reported with the script's name and its
 * line number, so many tests end on a line that must fail: its number proves that all before it
 * held. Each run starts the game anew, and state passes from one to the next only where a test
 * names the same data folder.
 */
#include <gmock/gmock.h>

#include "engine/core/reflect.h"
#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/render/pixels.h"
#include "engine/storage/files.h"
#include "game/core/enums/room_name_type.h"
#include "tools/workshop.h"

namespace tt {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// All the work is done by the workshop, which runs a script in its folder and returns the result
// with the output.
class DriveTest : public testing::Test, public Workshop {};

TEST_F(DriveTest, FailsAtTheLineThatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no command 'dance'"},
      {"tap unicorn", "no object 'unicorn'"},
      {"tap *", "give more of the path"},
      {"wait soon", "expected seconds"},
      {"wait 1 2", "unexpected '2'"},
      {"up 1", "finger 1 is not down"},
      {"goto Atlantis", "Atlantis"},
      {"expect unicorn exists", "no such object"},
      {"expect unicorn not x 1", "no object 'unicorn'"},
      {"expect \"Main Camera\" Camera.size > 100", "it is 5.4"},
      {"expect not \"Main Camera\" girth 1", "no field 'girth'"},
      {"expect eventually 2 count unicorn 1", "after 2 s"},
      {"expect throughout 2 unicorn visible", "not so after"},
      {"expect sound nothing", "the sounds played"},
      {"expect error nothing", "the errors were"},
      {"quit", "a script ends at quit"},
      {"set class:SpriteRenderer[0] sprite nowhere.png", "there is no Sprite \"nowhere.png\""},
  };
  for (const auto& [line, reason] : cases) {
    const ToolResult result = Drive(fmt::format("# A comment.\nsettle\n{}\necho reached", line));
    EXPECT_FALSE(result.succeeded) << line;
    EXPECT_THAT(result.output, AllOf(HasSubstr("script:3: "), HasSubstr(reason), Not(HasSubstr("reached"))));
  }
}

TEST_F(DriveTest, ALoggedErrorFailsUnlessItIsExpected) {
  const std::string script = "goto SCRoomTest\ncall seaweed1 PlayOnce somersault\n";
  const ToolResult unexpected = Drive(script + "echo reached");
  EXPECT_FALSE(unexpected.succeeded);
  EXPECT_THAT(unexpected.output, AllOf(HasSubstr("script:2: "), HasSubstr("somersault"), Not(HasSubstr("reached"))));
  EXPECT_TRUE(Drive(script + "wait 1\nexpect error somersault").succeeded);
  EXPECT_FALSE(Drive(script + "expect error cartwheel").succeeded);
}

TEST_F(DriveTest, ASettleThatNeverEndsFails) {
  // With touch switched off for good the game never settles, so the command must give up by itself
  // and say what it was waiting for.
  const ToolResult result = Drive("goto SCRoomTest\nset class:TouchFrame allTouchCanUse false\nsettle");
  EXPECT_FALSE(result.succeeded);
  EXPECT_THAT(result.output, AllOf(HasSubstr("script:3: "), HasSubstr("input is still off")));
}

TEST_F(DriveTest, TheSameSeedAndScriptGiveTheSameGame) {
  const std::string script = "goto SCRoomTest\nmonkey 15\nwait 2\ndump";
  const ToolResult first = Drive(script, "--seed 7");
  ASSERT_TRUE(first.succeeded) << first.output;
  // Comparing inside EXPECT_TRUE keeps two whole dumps out of the failure message.
  EXPECT_TRUE(Drive(script, "--seed 7").output == first.output);
  EXPECT_FALSE(Drive(script, "--seed 8").output == first.output);
}

TEST_F(DriveTest, ARestartGoesOnWithTheSameDataAndCountsLinesOn) {
  const ToolResult result = Drive(R"(goto SCRoomTest
drag teddy to EastTable2/top
expect eventually teddy inside EastTable2
restart
goto SCRoomTest
expect teddy inside EastTable2
expect teddy inside Table)");
  EXPECT_FALSE(result.succeeded);
  EXPECT_THAT(result.output, HasSubstr("script:7: "));
}

TEST_F(DriveTest, QuitSavesForTheNextRunOnTheSameData) {
  // Naming the folder makes the two runs share their data; the second has only what the first one
  // saved at quit.
  const std::string data = (Folder() / "data").string();
  const ToolResult first = Drive(R"(goto SCRoomTest
drag teddy to EastTable2/top
expect eventually teddy inside EastTable2
quit)",
                                 "--data-dir " + data);
  ASSERT_TRUE(first.succeeded) << first.output;
  const ToolResult second = Drive("goto SCRoomTest\nexpect teddy inside EastTable2", "--data-dir " + data);
  EXPECT_TRUE(second.succeeded) << second.output;
}

TEST_F(DriveTest, ListsThePlacesAndReadsAScriptFromStandardInput) {
  const ToolResult places = RunTool("tidetown-drive --list-places");
  ASSERT_TRUE(places.succeeded) << places.output;
  // Trimming first drops the final line break, which would otherwise give an empty last name. The
  // names are views into the output, so the result must outlive them.
  const std::vector<std::string_view> names = Split(Trimmed(places.output), '\n');
  EXPECT_THAT(names, testing::IsSupersetOf({"SCRoomTest", "CatHouse", "StartRoom"}));
  // FromValue throws on a name that the enum lacks, so each place listed must be one that the game
  // knows.
  for (const std::string_view name : names) EXPECT_NO_THROW(FromValue<RoomNameType>(std::string(name))) << name;

  WriteFileAtomically(Folder() / "piped",
                      "settle\nrestart\ngoto SCRoomTest\nexpect place SCRoomTest\nexpect place CatHouse");
  // The redirect is resolved in the workshop's folder, and a script from standard input is called
  // "-" in messages. The restart in it must not lose the lines that follow.
  const ToolResult piped = RunTool("tidetown-drive - <piped");
  EXPECT_FALSE(piped.succeeded);
  EXPECT_THAT(piped.output, AllOf(HasSubstr("-:5: "), HasSubstr("CatHouse")));
}

TEST_F(DriveTest, TapAllNamesEachThingThatAnswersATapWithNothing) {
  // Without its click the lamp, which is lit, still answers by going out; the teddy without its squeak has nothing
  // left, nor has the yoyo at the other end of the room.
  const ToolResult muted = Drive(R"(goto SCRoomTest
set Lamp clickPlaySound false
set teddy touchDownSoundType none
set WestShelf3/top/yoyo touchDownSoundType none
tap-all)");
  EXPECT_FALSE(muted.succeeded);
  EXPECT_THAT(muted.output, AllOf(HasSubstr("script:5: "), HasSubstr(" 2 of "), HasSubstr("SCRoomTest/teddy[0]"),
                                  HasSubstr("WestShelf3/top/yoyo[0]"), Not(HasSubstr("Lamp"))));
  // With nothing muted the same command passes. It must end in the room where it began, and the
  // lamp, lit at first, must be out, which shows that the taps really reached things.
  const ToolResult answered = Drive("goto SCRoomTest\ntap-all\nexpect place SCRoomTest\nexpect Lamp isLighting false");
  EXPECT_TRUE(answered.succeeded) << answered.output;
}

TEST_F(DriveTest, TapAllGoesOnPastATapThatOpensAFullScreenPanel) {
  // The ball in the middle of the workshop opens the maker, after a loading of its own; the mirror that is made silent
  // here lies beyond it.
  const ToolResult result = Drive("goto MakeMermaidRoom\nset shellMirror touchDownSoundType none\ntap-all");
  EXPECT_FALSE(result.succeeded);
  // Only the mirror is named, so the ball counted as answered and the taps went on to what lies
  // beyond it.
  EXPECT_THAT(result.output, AllOf(HasSubstr(" 1 of "), HasSubstr("GroundLine/shellMirror[0]")));
}

TEST_F(DriveTest, ALargePictureWhoseTapAnotherTapAreaTakesIsNamed) {
  // The stop's bubbles, with a tap area as wide as the view, take the taps on the sign's bus picture under them.
  const ToolResult taken =
      Drive("goto FishBus\nlook Mermaid/signL\nset Mermaid/bubbles BoxCollider.size 30,12\nexpect pictures-answer");
  EXPECT_FALSE(taken.succeeded);
  EXPECT_THAT(taken.output, HasSubstr("FishBus/Mermaid/signL at "));
  EXPECT_THAT(taken.output, HasSubstr("taken by FishBus/Mermaid/bubbles"));
}

TEST_F(DriveTest, AWornCapIsDrawnByItsWearer) {
  // The bear's cap is drawn by the baby's skeleton, its own picture hidden: set down in front of the closet, the baby
  // takes the taps on the closet that land on its cap, and that is no fault. A cap whose tap area reaches past the
  // baby still is one.
  const std::string inFront = "goto RabbitHouse1\ndrag babyBear to 23.9,-2.9\nwait 2\nlook closet\n";
  // Both runs share the same start and differ only in the width of the cap's tap area, so that
  // alone decides whether the closet is reported.
  const ToolResult worn = Drive(inFront + "expect pictures-answer");
  EXPECT_TRUE(worn.succeeded) << worn.output;
  const ToolResult wide = Drive(inFront + "set babyToushi BoxCollider.size 5,3\nexpect pictures-answer");
  EXPECT_FALSE(wide.succeeded);
  EXPECT_THAT(wide.output, HasSubstr("RabbitHouse1/bedroom/closet at "));
  EXPECT_THAT(wide.output, HasSubstr("taken by RabbitHouse1/GroundLine/babyBear/base/baby/head/vessel_tou/babyToushi"));
}

TEST_F(DriveTest, DrawsAtTheSizeAsked) {
  const ToolResult result = Drive("goto SCRoomTest\nstats 3 bare\nshot screen.png", "--size 800x600");
  ASSERT_TRUE(result.succeeded) << result.output;
  EXPECT_EQ(DecodePng(ReadFile(Folder() / "screen.png").value())->width, 800);
  // The whole output is parsed as JSON, so the stats must be all that this script prints.
  const Value stats = ParseJson(result.output);
  EXPECT_GT(stats["draw_calls"].AsInt(), 0);
  EXPECT_GT(stats["frame_ratio"].AsDouble(), 0);
}

}  // namespace
}  // namespace tt
