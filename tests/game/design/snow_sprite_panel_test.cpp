/*
 * Drops parts onto the snow figure of the design panel and checks what the figure then wears,
 * where the parts sit and what is cleared away. The fixture instantiates the panel on the canvas,
 * initialises it and keeps references to the figure and the confirm button. A test drives the
 * figure through Put, a body first and other parts after it, and then compares the picture
 * recorded for a slot with the node seated in its holder. The last test needs no figure: it checks
 * how a number is read out of a part's name.
 */
#include "game/design/snow_sprite_panel.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "support/panel_stage.h"
#include "support/support.h"

namespace tt {
namespace {

using enum SnowBtnType;

/// The designer's figure as the panel holds it, with the baked parts.
class SnowFigure : public PanelStage {
 protected:
  void SetUp() override {
    PanelStage::SetUp();
    Node& panel = Instantiate("general/design/UI_SnowSpritePanel", canvas);
    panel.Require<UI_SnowSpritePanel>().InitAll();
    figure = panel.FindDeep("snowSprite")->Require<SnowSprite>();
    confirm = panel.FindDeep("ConfirmBtn");
    StepFrames(1);
  }

  static SpritePtr Picture(const std::string& name) { return Assets::Load<Sprite>("room/IceField/snow_parts/" + name); }
  /// A part let go at that many pixels from the figure's middle, and given time to land.
  void Put(SnowBtnType kind, const std::string& name, Vec2 fromMiddle = Vec2(0)) {
    // The offset is in the figure's own pixels, while the drop is reported in world coordinates,
    // so it is converted here and the test values stay independent of where the panel stands.
    const Vec3 at = figure->node().ToWorld(Vec3(fromMiddle, 0));
    figure->OnMyMouseDown(kind, name, Picture(name), at.x, at.y);
    StepSeconds(1.5);
  }
  // Reads the figure's record of pictures. A slot without a picture gives an empty string, so a
  // test can compare with "" instead of handling null.
  std::string Worn(std::string_view slot) const {
    const SpritePtr picture = figure->SnowSpriteSprites.GetOr(std::string(slot));
    return picture ? picture->name : "";
  }
  // Reads the scene, not the record: the name of the first node under the slot's holder. A missing
  // holder and an empty one both give "".
  std::string Seated(std::string_view slot) const {
    const Ref<Node> holder = figure->Holder(slot);
    return holder && holder->ChildCount() > 0 ? holder->Child(0).Name() : "";
  }
  /// In the figure's pixels.
  Vec2 MarkOf(std::string_view body, std::string_view slot) const {
    return Vec2(figure->node().ToLocal(figure->node().Child(body).Child(slot).Position()));
  }
  /// What lies on the figure's stand, fallen parts included.
  Node& Stage() const { return *figure->node().Parent(); }

  Ref<SnowSprite> figure;
  Ref<Node> confirm;
};

TEST_F(SnowFigure, TheFirstBodyHidesTheBlankFigureAndBringsConfirm) {
  EXPECT_FALSE(confirm->ActiveSelf());
  Put(Body, "body_1");
  EXPECT_TRUE(confirm->ActiveSelf());
  for (const char* blank : {"SHENTI", "YAN", "ZUI"}) EXPECT_FALSE(figure->node().Child(blank).ActiveSelf()) << blank;
  // Bodies are switched through their Image component, while the blank parts above are switched by
  // the activity of their nodes, so the two need different checks.
  EXPECT_TRUE(figure->node().Child("body_1").Require<Image>().Enabled());
  EXPECT_EQ(Worn(snow::kBody), "body_1");
}

// Left of the body's middle is its left arm, with the dragged picture; right of it its right arm, with the mirrored
// picture of the same number.
TEST_F(SnowFigure, AnArmGoesToTheSideWhereItWasDropped) {
  const struct {
    const char* item;
    float x;
    std::string_view slot, picture, otherSlot;
  } cases[] = {{"arm_2", -150, snow::kLeftArm, "arm_2", snow::kRightArm},
               {"arm_2", 150, snow::kRightArm, "armR_2", snow::kLeftArm},
               {"arm_3", 40, snow::kRightArm, "armR_3", snow::kLeftArm}};
  for (const auto& each : cases) {
    // Empties the figure between cases. Without it the left arm of the first case would still be
    // worn in the second, which expects the left slot to be empty.
    figure->ResumeDictDefault();
    Put(Body, "body_1");
    Put(Arm, each.item, {each.x, 0});
    EXPECT_EQ(Worn(each.slot), each.picture) << each.item << " at " << each.x;
    EXPECT_EQ(Seated(each.slot), each.picture) << each.item << " at " << each.x;
    EXPECT_EQ(Worn(each.otherSlot), "") << each.item << " at " << each.x;
  }
}

TEST_F(SnowFigure, ANewBodyCarriesEveryPartToItsOwnMarks) {
  Put(Body, "body_1");
  Put(Leg, "leg_1");
  Put(Headwear, "hat_2");
  Put(Arm, "arm_1", {-150, 0});
  Put(Body, "body_2");
  // With the wait inside Put this makes 2.5 seconds after the change of body before positions are
  // compared.
  StepSeconds(1);
  EXPECT_EQ(Worn(snow::kBody), "body_2");
  EXPECT_FALSE(figure->node().Child("body_1").Require<Image>().Enabled());
  EXPECT_TRUE(figure->node().Child("body_2").Require<Image>().Enabled());
  for (const std::string_view slot : {snow::kLeg, snow::kHeadwear, snow::kLeftArm}) {
    // MarkOf gives the mark in the figure's pixels, so the holder's local position is taken to be
    // in that same space.
    const Vec2 at = Vec2(figure->Holder(slot)->LocalPosition());
    EXPECT_LT(glm::distance(at, MarkOf("body_2", slot)), 1) << slot;
  }
  // The round body is lower than the first: the hat came down with it.
  EXPECT_GT(glm::distance(Vec2(figure->Holder(snow::kHeadwear)->LocalPosition()), MarkOf("body_1", snow::kHeadwear)),
            50);
  EXPECT_EQ(Worn(snow::kLeg), "leg_1");
  // The old body fell away and went.
  StepSeconds(3);
  EXPECT_FALSE(Stage().FindDeep("body_1_fallen"));
}

TEST_F(SnowFigure, ASecondPartInASlotSendsTheFirstAway) {
  Put(Body, "body_3");
  Put(Nose, "nose_1");
  Put(Nose, "nose_3");
  StepSeconds(3);
  EXPECT_EQ(Worn(snow::kNose), "nose_3");
  // Seated looks at the first child only, so the count is needed to show that the replaced nose
  // has left the holder.
  EXPECT_EQ(figure->Holder(snow::kNose)->ChildCount(), 1);
  EXPECT_EQ(Seated(snow::kNose), "nose_3");
  EXPECT_FALSE(Stage().FindDeep("nose_1"));
}

TEST_F(SnowFigure, EmptyingItShowsTheBlankFigureAgain) {
  Put(Body, "body_2");
  Put(Eye, "eye_1");
  Put(Mouth, "mouth_3");
  figure->ResumeDictDefault();
  StepFrames(1);
  // The recorded pictures and the seated nodes are checked separately, since one being empty does
  // not prove the other is.
  for (const std::string_view slot : snow::kSlots) EXPECT_EQ(Worn(slot), "") << slot;
  for (const std::string_view slot : snow::kHolders) EXPECT_EQ(Seated(slot), "") << slot;
  for (const char* blank : {"SHENTI", "YAN", "ZUI"}) EXPECT_TRUE(figure->node().Child(blank).ActiveSelf()) << blank;
  EXPECT_FALSE(figure->node().Child("body_2").Require<Image>().Enabled());
}

// Digits are read up to the first character that is not one: "arm_12" gives 12 and not 1,
// "arm_3_b" gives 3. A name with no digits after the underscore, or with no underscore, gives 0.
TEST(SnowSpriteLook, APartNumberIsTheWholeNumberAfterTheFirstUnderscore) {
  const struct {
    std::string_view name;
    int number;
  } cases[] = {{"arm_2", 2}, {"arm_12", 12}, {"arm_3_b", 3}, {"arm", 0}, {"arm_", 0}, {"arm_x", 0}};
  for (const auto& each : cases) EXPECT_EQ(PartNumberOf(each.name), each.number) << each.name;
}

}  // namespace
}  // namespace tt
