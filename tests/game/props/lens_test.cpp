/*
 * Checks lenses as loose goods, as a character's eyes, and as what the remover hands back. A lens
 * turns its skinName into two pictures, a tinted eyeball and a pupil, when SetDate is called. Put
 * on a head, it trades names with the wearer's eyes and drops to the floor, so one object serves
 * for both pairs. Saving carries the names, and the pictures are made again from them.
 */
#include "game/props/lens.h"

#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/makeup_remover.h"
#include "game/vessels/head_slot.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class Lenses : public PlayStage {
 protected:
  static constexpr int kCook = 1116;

  MeiTongNew& SpawnLens(std::string skin, Vec2 position = {5, kGroundY}) {
    auto& lens = *SpawnManager::CreateObject(MeiTongNew::kRemovedLensId, place, Vec3(position, 0)).Get<MeiTongNew>();
    lens.skinName = std::move(skin);
    // SetDate comes after the name is set, and two frames pass before the pictures are compared.
    // Tests that change the name later keep the same order.
    lens.SetDate();
    StepFrames(2);
    return lens;
  }
  CharaTouVessel& Head() { return *cook.FirstSlot<CharaTouVessel>(_MyTitleEnum::characters_Tou); }
  std::string Eyes() const { return cook.CurMakeData.SkinOf(ClothesPartType::eye); }
  // A renderer without a sprite gives an empty name, so a missing picture fails a comparison
  // instead of crashing.
  static std::string Picture(const Ref<SpriteRenderer>& renderer) {
    return renderer->sprite ? renderer->sprite->name : "";
  }

  Character& cook = *SpawnManager::CreateObject(kCook, place, Vec3(0, kGroundY, 0)).Get<Character>();
};

TEST_F(Lenses, ALensDrawsTheShapesPupilOverAnEyeballInTheEyesOwnColour) {
  struct Case {
    std::string skin;
    std::string pupil;
    std::string colour;
  };
  const Case cases[] = {
      {"yanzhu/yanzhu1", "yanzhu1_zhu", "#6E58A8"},    // the first of a shape
      {"yanzhu/yanzhu13", "yanzhu11_zhu", "#2F7FD6"},  // a colour drawn from it
      {"yanzhu/yanzhu40", "yanzhu36_zhu", "#D8508A"},  // the last
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.skin);
    MeiTongNew& lens = SpawnLens(each.skin);
    EXPECT_EQ(Picture(lens.yanqiu), "yan1_qiu");
    EXPECT_EQ(Picture(lens.yanzhu), each.pupil);
    // The eye's colour goes on the eyeball. Eye 13 borrows the pupil picture of eye 11 yet has its
    // own colour, so shape and colour are looked up separately.
    EXPECT_EQ(lens.yanqiu->color, *Color::FromHex(each.colour));
    EXPECT_EQ(lens.yanzhu->color.a, 1);
  }
}

TEST_F(Lenses, ANameWithoutEyesLeavesTheLensAsItWas) {
  MeiTongNew& lens = SpawnLens("yanzhu/yanzhu13");
  const SpritePtr pupil = lens.yanzhu->sprite;
  // These include another part's folder, with and without a number, a name with no number, and 41,
  // one past the last eye.
  for (const char* skin : {"yan/yan", "yanzhu/none", "yanzhu/yanzhu41", "yan/yan12", ""}) {
    lens.skinName = skin;
    lens.SetDate();
    StepFrames(2);
    EXPECT_EQ(lens.yanzhu->sprite, pupil) << skin;
  }
}

TEST_F(Lenses, ItHoldsItsPicturesForAsLongAsItShowsThem) {
  MeiTongNew& lens = SpawnLens("yanzhu/yanzhu24");
  // A weak pointer, so that the test itself does not keep the picture alive and only other holders
  // can.
  const std::weak_ptr<Sprite> shown = lens.yanzhu->sprite;
  StepFrames(30);
  EXPECT_FALSE(shown.expired());
  EXPECT_EQ(lens.yanzhu->sprite, shown.lock());
}

TEST_F(Lenses, OnAHeadTheyBecomeHerEyesAndHerOldEyesComeBackAsThePairAtHerFeet) {
  const std::string ownEyes = Eyes();
  MeiTongNew& lens = SpawnLens("yanzhu/yanzhu24");
  Head().InVessel(lens);
  EXPECT_EQ(Eyes(), "yanzhu/yanzhu24");
  // The lens now carries the eyes she had before, and it must not remain in the head's slot.
  EXPECT_EQ(lens.skinName, ownEyes);
  EXPECT_NE(lens.parentVessel.get(), &Head());
  // Gives the lens time to come down to the floor beside her.
  StepFrames(60);
  EXPECT_NEAR(lens.pos().x, cook.pos().x, 1.5f);
  EXPECT_NEAR(lens.pos().y, kGroundY, 0.1f);
}

TEST_F(Lenses, ALensWithSomethingInItsOwnSlotIsWornLikeAnyGoods) {
  MeiTongNew& lens = SpawnLens("yanzhu/yanzhu24");
  lens.vessel = AddVessel({9, 0}, Vec2(1));
  // With a teddy in the lens's own slot no trade takes place: her eyes stay, and the lens remains
  // on the head as an ordinary child.
  lens.vessel->childGoodss.emplace_back(SpawnTeddy({9, 0}));
  const std::string ownEyes = Eyes();
  Head().InVessel(lens);
  EXPECT_EQ(Eyes(), ownEyes);
  EXPECT_EQ(lens.parentVessel.get(), &Head());
}

TEST_F(Lenses, TheyKeepTheirEyesThroughASave) {
  MeiTongNew& lens = SpawnLens("yanzhu/yanzhu35");
  lens.colorName = "Color_4";
  Tev_MeiTongSaveData saved;
  lens.SaveTo(saved);
  // Starts without the saved name, so the matching pictures below must come from LoadFrom followed
  // by Init_DoneData.
  MeiTongNew& rebuilt = SpawnLens("");
  rebuilt.LoadFrom(saved);
  rebuilt.Init_DoneData();
  StepFrames(2);
  EXPECT_EQ(rebuilt.skinName, "yanzhu/yanzhu35");
  EXPECT_EQ(rebuilt.colorName, "Color_4");
  EXPECT_EQ(Picture(rebuilt.yanzhu), Picture(lens.yanzhu));
  EXPECT_EQ(rebuilt.yanqiu->color, lens.yanqiu->color);
}

TEST_F(Lenses, TheRemoverGivesBackOnlyEyesThatAreNotHerOwn) {
  auto& remover = AddGoods<Kux_xzs>({3, kGroundY});
  const auto lensesAbout = [&] { return place->GetAllBelow<MeiTongNew>().size(); };
  // She still has her own eyes, so nothing may be spawned. This also shows that the place holds no
  // lens before the count of one below.
  remover.Remover(cook, true);
  EXPECT_EQ(lensesAbout(), 0u);

  const std::string ownEyes = Eyes();
  cook.PutOnMakeup(ClothesPartType::eye, "yanzhu/yanzhu24", "");
  remover.Remover(cook, true);
  EXPECT_EQ(Eyes(), ownEyes);
  ASSERT_EQ(lensesAbout(), 1u);
  EXPECT_EQ(place->GetBelow<MeiTongNew>()->skinName, "yanzhu/yanzhu24");
}

}  // namespace
}  // namespace tt
