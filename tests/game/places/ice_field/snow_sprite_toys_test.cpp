/*
 * Checks how a snow sprite is rebuilt from saved picture names, how it answers a new look, and
 * which pedestal the button offers. Rebuilt() brings a toy back through its save record, and
 * Shown() and BodyShown() then read the result off its child nodes. The pedestal tests use the
 * same helper to fill places, so a taken pedestal holds a real toy as its child.
 */
#include "game/places/ice_field/snow_sprite_toys.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/places/ice_field/snow_sprite_button.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class SnowSpriteTest : public PlayStage {
 protected:
  /// A snow sprite brought back from a record that names these pictures.
  SnowSpriteToys& Rebuilt(const OrderedMap<std::string, std::string>& names, Ref<Node> parent = {}) {
    SnowSpriteToys& toy = Instantiate("room/IceField/SnowSpriteToy", parent ? parent : place).Require<SnowSpriteToys>();
    SnowSpriteToysSaveData record;
    record.curSnowDataSpriteName = names;
    record.isInitDataDone = true;
    // The order imitates a toy coming back from a save: it is set up, given its record, and only
    // then finished with what the record says.
    toy.InitAll();
    toy.LoadFrom(record);
    toy.Init_DoneData();
    StepFrames(12);
    return toy;
  }
  static std::string Shown(SnowSpriteToys& toy, std::string_view holder) {
    // A holder without a picture gives an empty string, so an empty slot can be told from a wrong
    // picture.
    const SpritePtr& picture = toy.node().Child(holder).Child("show").Require<SpriteRenderer>().sprite;
    return picture ? picture->name : "";
  }
  static bool BodyShown(SnowSpriteToys& toy, std::string_view body) {
    // Each body has a node of its own, so the one on show is known by its enabled renderer and not
    // by a sprite name.
    return toy.node().Child(body).Require<SpriteRenderer>().Enabled();
  }
};

// A part whose picture is gone stays empty and the rest is built; a body whose picture is gone is the first body, so
// that the snow sprite never stands there unseen. Names that are no slot are not taken from a record.
TEST_F(SnowSpriteTest, ARebuildLeavesAMissingPictureEmptyAndBuildsTheRest) {
  SnowSpriteToys& toy = Rebuilt({{"Body", "body_2"},
                                 {"Arm_zuo", "arm_9"},
                                 {"Arm_you", "armR_1"},
                                 {"Mouth", "mouth_1"},
                                 {"Eye", "eye_3"},
                                 {"Tail", "tail_1"}});
  EXPECT_TRUE(BodyShown(toy, "body_2"));
  EXPECT_FALSE(BodyShown(toy, "body_1"));
  EXPECT_EQ(Shown(toy, snow::kLeftArm), "");
  EXPECT_EQ(Shown(toy, snow::kRightArm), "armR_1");
  EXPECT_EQ(Shown(toy, snow::kMouth), "mouth_1");
  EXPECT_TRUE(toy.node().FindDeep("MouthVessel")->ActiveSelf());
  EXPECT_TRUE(toy.node().Child(snow::kEye).ActiveSelf());
  EXPECT_FALSE(toy.PictureNames().contains("Tail"));
  // The record names neither Nose nor Leg, yet both count here: the toy keeps an entry for each
  // slot, filled or not.
  EXPECT_EQ(toy.PictureNames().Keys().size(), snow::kSlots.size());

  SnowSpriteToys& lost = Rebuilt({{"Body", "body_7"}, {"Nose", "nose_2"}});
  EXPECT_TRUE(BodyShown(lost, "body_1"));
  EXPECT_EQ(Shown(lost, snow::kNose), "nose_2");
  // This record names no mouth and no eye, so both are switched off; the first record named them
  // and had them on.
  EXPECT_FALSE(lost.node().FindDeep("MouthVessel")->ActiveSelf());
  EXPECT_FALSE(lost.node().Child(snow::kEye).ActiveSelf());
}

TEST_F(SnowSpriteTest, ALookWithoutABodyChangesNothing) {
  SnowSpriteToys& toy = Rebuilt({{"Body", "body_3"}, {"Leg", "leg_2"}});
  SnowLook look = EmptySnowLook();
  // Only the leg differs and Body stays empty, so the whole look must be refused and leg_2 kept.
  look["Leg"] = Assets::Load<Sprite>("room/IceField/snow_parts/leg_1");
  toy.SetSnowSprite(look);
  EXPECT_EQ(toy.PictureNames().GetOr("Leg"), "leg_2");
  EXPECT_EQ(Shown(toy, snow::kLeg), "leg_2");
  EXPECT_TRUE(BodyShown(toy, "body_3"));
}

/// The snow-sprite button over six pedestals, of which those named are taken.
class Pedestals : public SnowSpriteTest {
 protected:
  void SetUp() override {
    holes = Node::Create("holes", place);
    for (int index = 0; index < 6; ++index) {
      // The pedestals stand two apart, from x = -5 for index 0 to x = 5 for index 5.
      Node& hole =
          AddBox(index == 0 ? "hole" : "hole (" + std::to_string(index) + ")", {index * 2.0f - 5, kGroundY}, Vec2(1));
      hole.SetParent(holes);
      hole.Add<Vessel>();
    }
    button = Node::Create("snowButton", place).Add<EnterUISnowSprite>();
    button->spawnSnowVesselParent = holes;
  }
  void Take(int index) { Rebuilt({{"Body", "body_1"}}, &holes->Child(index)); }
  static int SpritesOn(Node& pedestal) {
    int count = 0;
    for (Node* child : pedestal.Children()) count += child->Get<SnowSpriteToys>() ? 1 : 0;
    return count;
  }

  Ref<Node> holes;
  Ref<EnterUISnowSprite> button;
};

TEST_F(Pedestals, ASnowSpriteGoesToTheFreePedestal) {
  for (const int taken : {0, 1, 2, 4, 5}) Take(taken);
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Random::Seed(seed);
    // With index 3 alone left free, twelve seeds show that chance plays no part while a place is
    // open.
    EXPECT_EQ(button->GetSnowParentVessel(), &holes->Child(3)) << "seed " << seed;
  }
}

TEST_F(Pedestals, WhenAllAreTakenOneAtRandomIsEmptiedOntoTheGround) {
  for (int taken = 0; taken < 6; ++taken) Take(taken);
  const Ref<Node> chosen = button->GetSnowParentVessel();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(SpritesOn(*chosen), 0);
  int standing = 0;
  for (Node* pedestal : holes->Children()) standing += SpritesOn(*pedestal);
  EXPECT_EQ(standing, 5);
  // All six toys are still below the place: five on pedestals, and the sixth moved off its own
  // rather than destroyed.
  EXPECT_EQ(static_cast<int>(place->GetAllBelow<SnowSpriteToys>(Search::All).size()), 6);
}

}  // namespace
}  // namespace tt
