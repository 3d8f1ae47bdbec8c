#include "game/props/beauty/color_light.h"

#include "game/touch/my_global_light.h"
#include "support/play_stage.h"

namespace tt {
namespace {

/// A colour lamp with its plain light and three colours, built lit or off as a save would give it.
class ColourLamp : public PlayStage {
 protected:
  TevColorLight& Lamp(bool lit, int colours = 3) {
    Node& node = AddBox("lamp", {0, 0}, {1, 1});
    Node::Create("lit", node);
    auto& lamp = node.Add<TevColorLight>();
    for (int i = 0; i < colours; ++i) lamp.allcolor.emplace_back(Node::Create("colour", node));
    lamp.InitAll();
    lamp.isLighting = lit;
    lamp.Init_DoneData();
    return lamp;
  }

  /// What it shows: "off", "plain" or the number of the colour that is lit.
  static std::string Shows(const TevColorLight& lamp) {
    if (!lamp.isLighting) return lamp.lightObj->ActiveSelf() ? "off, but glowing" : "off";
    for (size_t i = 0; i < lamp.allcolor.size(); ++i) {
      if (lamp.allcolor[i]->ActiveSelf()) return std::to_string(i);
    }
    return "plain";
  }

  static float Brightness() { return MyGlobalLight::Instance().endIntensity; }
};

TEST_F(ColourLamp, EachTapStepsThroughTheColoursAfterTheFirstThenOffThenPlainAgain) {
  TevColorLight& lamp = Lamp(true);
  const float full = Brightness();
  std::vector<std::string> seen;
  for (int tap = 0; tap < 5; ++tap) {
    lamp.onTouchClick();
    seen.push_back(Shows(lamp));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "off", "plain", "1"}));
  EXPECT_EQ(Brightness(), full);
}

TEST_F(ColourLamp, OneWithoutColoursSwitchesOffAndOnDarkeningAndBrighteningThePlace) {
  TevColorLight& lamp = Lamp(true, 0);
  const float full = Brightness();
  lamp.onTouchClick();
  EXPECT_EQ(Shows(lamp), "off");
  EXPECT_LT(Brightness(), full);
  lamp.onTouchClick();
  EXPECT_EQ(Shows(lamp), "plain");
  EXPECT_EQ(Brightness(), full);
}

// Saved off, it comes back off and dark, at the end of its cycle: the next tap is the plain light, and the cycle runs
// the right way round after it.
TEST_F(ColourLamp, ALampSavedOffComesBackDarkAndItsNextTapLightsItPlain) {
  const float full = Brightness();
  TevColorLight& lamp = Lamp(false);
  EXPECT_EQ(Shows(lamp), "off");
  EXPECT_LT(Brightness(), full);
  std::vector<std::string> seen;
  for (int tap = 0; tap < 4; ++tap) {
    lamp.onTouchClick();
    seen.push_back(Shows(lamp));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"plain", "1", "2", "off"}));
}

}  // namespace
}  // namespace tt
