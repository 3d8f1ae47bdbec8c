/*
 * Puts goods into the slots of a spawned cook (mouth, hands, head and body), and into a small
 * mouth and a bed, and checks who takes what and what state is left behind. Small test goods
 * supply the food, garment, sticker and lens roles with plain fields that a test can set. Tests of
 * acceptance place the goods and ask CanInVessel; the others call InVessel directly, which here
 * also works for goods lying far from the slot. Effects that take time are read after stepping
 * frames, the rest at once.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/character.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/beauty_items.h"
#include "game/props/inter_vessel.h"
#include "game/vessels/body_slots.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/mouth_slot.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using enum _MyTitleEnum;

/// A food that no bite finishes.
class ToughFood : public Toys, public IEdible, public IInteractionTrigger {
 public:
  COMPONENT(ToughFood, Toys)
  bool IsFood() const override { return true; }
  // Being wrapped is what makes this food unready, so one field drives that refusal.
  bool IsReadyToEat() const override { return !isWrapped; }
  FoodEatType GetFoodEatType() const override { return eaters; }

  bool isWrapped = false;
  FoodEatType eaters = FoodEatType::both;
};

DEFINE_TYPE(ToughFood);

class TestGarment : public Toys, public IWearable {
 public:
  COMPONENT(TestGarment, Toys)
  void ShowSkin(ClothesPartType, std::string_view) override {}
  WornAs GetWornAs() const override { return kind; }
  // An empty value stands for a garment with no unfolded picture, which leaves the fold alone to
  // decide.
  std::optional<Rect> CarriedBounds() override { return carried; }

  WornAs kind = WornAs::kClothes;
  std::optional<Rect> carried;
};

DEFINE_TYPE(TestGarment);

class TestSticker : public Toys, public IFaceSticker {
 public:
  COMPONENT(TestSticker, Toys)
  void SetDate() override {}
  // Only raises a flag, so the test can still read the sticker after it is used up.
  void InTrash() override { isUsedUp = true; }

  bool isUsedUp = false;
};

DEFINE_TYPE(TestSticker);

class TestLens : public Toys, public IContactLens {
 public:
  COMPONENT(TestLens, Toys)
  void SetDate() override {}
};

DEFINE_TYPE(TestLens);

class Slots : public PlayStage {
 protected:
  static constexpr int kCook = 1116, kCrown = 1533, kWizardHat = 1534, kGlasses = 1550;

  template <class T>
  T& Spawn(int id, Vec2 position = {5, kGroundY}) {
    // The id must create an object that has a T, because the result is dereferenced unchecked.
    return *SpawnManager::CreateObject(id, place, Vec3(position, 0)).Get<T>();
  }
  template <class T>
  T& Slot(_MyTitleEnum kind) {
    return *cook.FirstSlot<T>(kind);
  }
  /// Puts the middle of a one-unit goods there.
  static void Centre(Goods& goods, Vec2 point) { goods.SetPos({point - Vec2(0, 0.5f), 0}); }

  // Built anew with the fixture for each test, standing at x 0; the distances in the tests below
  // rely on that.
  Character& cook = Spawn<Character>(kCook, {0, kGroundY});
};

TEST_F(Slots, AMouthTakesOnlyFoodThatIsNearUnwrappedAndForItsKind) {
  auto& mouth = Slot<CharaMouthVessel>(character_Mouth);
  mouth.catEatFood = FoodEatType::human;
  const struct {
    // The reach ends somewhere between 0.6 and 0.75. The last two rows sit at distance 0, so that
    // only the wrapping or the eater can be the reason for a refusal.
    float distance;
    bool isWrapped;
    FoodEatType eaters;
    bool isTaken;
  } cases[] = {{0.6f, false, FoodEatType::both, true},
               {0.75f, false, FoodEatType::both, false},
               {0, true, FoodEatType::both, false},
               {0, false, FoodEatType::animal, false}};
  auto& food = AddGoods<ToughFood>({5, 0});
  for (const auto& c : cases) {
    Centre(food, Vec2(mouth.pos()) + Vec2(c.distance, 0));
    food.isWrapped = c.isWrapped;
    food.eaters = c.eaters;
    EXPECT_EQ(mouth.CanInVessel(food), c.isTaken) << "case " << &c - cases;
  }
  // A plain toy right at the mouth is refused, as it is not edible at all.
  Toys& toy = AddGoods({5, 0});
  Centre(toy, mouth.pos());
  EXPECT_FALSE(mouth.CanInVessel(toy));
}

TEST_F(Slots, AnInterruptedMealGivesBackAFoodThatIsStillThere) {
  auto& mouth = Slot<CharaMouthVessel>(character_Mouth);
  auto& food = AddGoods<ToughFood>({5, 0});
  mouth.InVessel(food);
  // The meal locks the food against touch, yet CanTouchUnlocked must still report true, as it is
  // the value to keep across a save.
  EXPECT_FALSE(food.canTouch);
  EXPECT_TRUE(food.CanTouchUnlocked()) << "a save would freeze it";

  // Another expression interrupts the meal, which must free both the mouth and the food.
  cook.ShowEmoji("ku");
  EXPECT_TRUE(mouth.canUseVessel);
  EXPECT_TRUE(food.canTouch);
  StepFrames(90);
  // The cook stands at x 0, so the food comes to rest one unit to her left.
  EXPECT_NEAR(food.pos().x, -1, 0.01);
  EXPECT_NEAR(food.pos().y, kGroundY - 0.2, 0.01);
}

TEST_F(Slots, ASmallMouthSwallowsAnyFoodWithoutHoldingIt) {
  auto& mouth = AddVessel<CharaMiniMouthVessel>({8, 0}, Vec2(1), character_Mouth);
  mouth.catEatFood = FoodEatType::human;
  auto& food = AddGoods<ToughFood>({8, -0.3f});
  // A human's mouth would refuse this in the test above; the small one takes it regardless.
  food.eaters = FoodEatType::animal;
  // Drops the listeners already attached, leaving the counter below as the only one.
  food.onInTrash.Clear();
  int eaten = 0, thrownAway = 0;
  food.onEatFood.Add(Forever(), [&] { ++eaten; });
  food.onInTrash.Add(Forever(), [&] { ++thrownAway; });

  ASSERT_TRUE(mouth.CanInVessel(food));
  mouth.InVessel(food);
  EXPECT_TRUE(mouth.childGoodss.empty());
  // Eating is reported inside InVessel, but the throwing away waits until the food has shrunk to
  // nothing, within the next 15 frames.
  EXPECT_EQ(std::pair(eaten, thrownAway), std::pair(1, 0));
  StepFrames(15);
  EXPECT_EQ(food.localScale().x, 0);
  EXPECT_EQ(thrownAway, 1);
}

TEST_F(Slots, TheNearerHandTakesAThingButOnlyTheLeftHoldsAGarment) {
  CharaHandVessel &left = *cook.lHandVessel, &right = *cook.rHandVessel;
  Toys& toy = AddGoods({5, 0});
  Centre(toy, right.pos());
  // The left hand is asked, but the toy lies at the right one, which therefore gets it.
  left.InVessel(toy);
  EXPECT_EQ(right.Held().get(), &toy);

  // Closing a hand also locks the thing it holds; moving that thing to the open hand must unlock
  // it again.
  right.SetVesselCanUse(false);
  EXPECT_FALSE(toy.canTouch);
  left.InVessel(toy);
  EXPECT_EQ(left.Held().get(), &toy);
  EXPECT_TRUE(toy.canTouch);
  right.SetVesselCanUse(true);

  auto& garment = AddGoods<TestGarment>({5, 0});
  Centre(garment, right.pos());
  // The reverse of the toy's case: position and the hand asked both say right, and the garment
  // still goes left.
  right.InVessel(garment);
  EXPECT_EQ(left.Held().get(), &garment);
  // The idle animation changes while a garment is held and must return to the default once it is
  // taken out.
  EXPECT_EQ(cook.stateDefAnim, "daiji/moren2");
  garment.OutVessel(true);
  EXPECT_EQ(cook.stateDefAnim, "daiji/moren1");
  EXPECT_TRUE(cook.interTriggerList.empty());
}

TEST_F(Slots, HeadWearOfSeveralKindsNeverPushesItselfOff) {
  auto& head = Slot<CharaTouVessel>(characters_Tou);
  auto& hood = Spawn<TouShi>(kCrown);
  hood.touShiTypes = {TouShiEnum::hat, TouShiEnum::hoods};
  // Shares both kinds with the hood already worn. Clearing the head kind by kind must remove the
  // old hood, but must not remove the new one when its second kind is handled.
  auto& newHood = Spawn<TouShi>(kCrown);
  newHood.touShiTypes = hood.touShiTypes;
  head.InVessel(hood);
  head.InVessel(newHood);
  EXPECT_EQ(head.hatGoodss(), std::vector<Ref<Goods>>{newHood});
  EXPECT_EQ(head.wearTouShiType(), newHood.touShiTypes);
}

TEST_F(Slots, HeadWearStandsOnItsAnchorAtTheDepthOfItsKind) {
  auto& head = Slot<CharaTouVessel>(characters_Tou);
  const Vec3 top = head.node().Child("TopHeadPos").LocalPosition();
  const Vec3 eyes = head.node().Child("EyesPos").LocalPosition();
  const struct {
    int id;
    TouShiBaseEnum base;
    std::vector<TouShiEnum> kinds;
    // Picks the height formula: the wear's height less the offset, instead of the offset itself. A
    // height of 2 and an offset of 0.5 would give 1.5.
    bool isMeasuredFromItsTop;
    std::optional<int> order;  ///< Its own, unless given.
    std::optional<float> z;    ///< Its anchor's, unless given.
  } cases[] = {
      {kCrown, TouShiBaseEnum::TopHead, {TouShiEnum::hat}, false, 30, -0.03f},
      {kCrown, TouShiBaseEnum::TopHead, {TouShiEnum::hoods}, true, 27, -0.025f},
      {kCrown, TouShiBaseEnum::TopHead, {}, true, 30, -0.03f},
      {kGlasses, TouShiBaseEnum::Eyes, {TouShiEnum::glasses}, false, 40, -0.04f},
      {kGlasses, TouShiBaseEnum::Eyes, {}, false, {}, {}},
  };
  for (const auto& [id, base, kinds, isMeasuredFromItsTop, order, z] : cases) {
    auto& wear = Spawn<TouShi>(id);
    wear.baseTouType = base;
    wear.touShiTypes = kinds;
    // Read before wearing, because the head may replace it; rows without an order expect it
    // unchanged.
    const int ownOrder = wear.ThisSortingOrder();
    // The wear's own attachment point, scaled as it is worn; subtracting it from the anchor makes
    // the two points meet.
    const Vec3 point = wear.node().Child("Point").LocalPosition() * wear.defScale;
    head.InVessel(wear);
    const float height = wear.head_SR->Bounds().Size().y;  // as it is put on
    StepSeconds(0.3);
    const Vec3 spot = (base == TouShiBaseEnum::TopHead ? top : eyes) - point;
    const Vec3 at = wear.node().LocalPosition();
    SCOPED_TRACE(testing::Message() << EnumName(base) << " with " << kinds.size() << " kinds");
    EXPECT_NEAR(at.x, spot.x, 0.001);
    EXPECT_NEAR(at.y, isMeasuredFromItsTop ? height - spot.y : spot.y, 0.001);
    EXPECT_NEAR(at.z, z.value_or(spot.z), 0.001);
    EXPECT_EQ(wear.ThisSortingOrder(), order.value_or(ownOrder));
    // Empties the head, so that the next row does not meet the previous wear.
    wear.OutVessel(true);
  }
}

TEST_F(Slots, ShowingALookAgainLeavesTheTouchAreasAsTheyWere) {
  auto& glasses = Spawn<TouShi>(kGlasses);
  EXPECT_FLOAT_EQ(glasses.this_Coll2D()->Bounds().Size().x, 1.7f);
  auto& hat = Spawn<TouShi>(kWizardHat);
  const Vec2 loose = hat.this_Coll2D()->Bounds().Size();
  hat.EnableColl(true);
  // The height must be 0.8 of the loose one however often the look is shown. A factor applied
  // again on each of the three calls would leave 0.8 * 0.8 * 0.8 = 0.512.
  for (int i = 0; i < 3; ++i) hat.ChangeClothes("maozi5");
  EXPECT_NEAR(hat.this_Coll2D()->Bounds().Size().y, 0.8f * loose.y, 0.001);
}

TEST_F(Slots, TheBodyTakesShoesOnlyAtTheFeet) {
  auto& body = Slot<CharaBodyVessel>(characters_body);
  auto& shoes = AddGoods<TestGarment>({5, 0});
  shoes.kind = WornAs::kShoes;
  // The cook's feet are at x 0, so the sideways reach for shoes ends between 0.55 and 0.7.
  for (const auto& [distance, isTaken] : {std::pair(0.55f, true), {0.7f, false}}) {
    Centre(shoes, {distance, kGroundY + 0.2f});
    EXPECT_EQ(body.CanInVessel(shoes), isTaken) << distance;
  }
}

TEST_F(Slots, TheBodyTakesAGarmentWhoseFoldOrCarriedPictureIsOnIt) {
  auto& body = Slot<CharaBodyVessel>(characters_body);
  auto& garment = AddGoods<TestGarment>({5, 0});
  const Vec2 chest = body.HitPointTf().Position();
  // Goods are placed by their bottom, so half the height is taken off to put the fold's middle at
  // the wanted point.
  const float half = garment.this_Coll2D()->Bounds().Extents().y;
  const struct {
    Vec2 fold;                    // where its folded middle is, from the chest
    // With a picture, the fold may miss. The one around (-0.7, 1) spans x from -1.45 to 0.05 and y
    // from 0.15 to 1.85, which is near enough to the chest, whereas the one around (0, 2.5) starts
    // 1.65 above it.
    std::optional<Rect> carried;  // where its unfolded picture is, from the chest
    bool isTaken;
  } cases[] = {
      {{0, 1.4f}, {}, true},
      {{0, 1.5f}, {}, false},
      {{0.6f, 0}, {}, false},
      // Unfolded above and beside the finger, which is on her chest.
      {{-0.7f, 1.4f}, Rect::FromCenter({-0.7f, 1}, {1.5f, 1.7f}), true},
      {{-3, 1}, Rect::FromCenter({-3, 1}, {1.5f, 1.7f}), false},
      {{0, 2}, Rect::FromCenter({0, 2.5f}, {1.5f, 1.7f}), false},
  };
  for (const auto& [fold, carried, isTaken] : cases) {
    garment.SetPos({chest + fold - Vec2(0, half), 0});
    // Both corners move by the chest's position, turning the row's relative rectangle into a place
    // in the world.
    garment.carried = carried ? std::optional(Rect{carried->min + chest, carried->max + chest}) : std::nullopt;
    EXPECT_EQ(body.CanInVessel(garment), isTaken) << fold.x << "," << fold.y;
  }

  // One let go on a hand is held there, whatever its picture covers.
  Centre(garment, cook.rHandVessel->HitPointTf().Position());
  garment.carried = Rect::FromCenter(chest, {1.5f, 1.7f});
  ASSERT_GE(std::abs(garment.this_Coll2D()->Bounds().Center().x - chest.x), 0.5f)
      << "the fold alone must miss the body";
  // The picture covers the chest in both checks; only the hand's title among those hit turns
  // acceptance into refusal.
  garment.hitCharaTitles = {characters_body};
  EXPECT_TRUE(body.CanInVessel(garment));
  garment.hitCharaTitles = {characters_body, characters_hand};
  EXPECT_FALSE(body.CanInVessel(garment));
}

TEST_F(Slots, AStickerIsUsedUpOrChangesPlacesWithTheOldOne) {
  auto& head = Slot<CharaTouVessel>(characters_Tou);
  auto &first = AddGoods<TestSticker>({5, 0}), &second = AddGoods<TestSticker>({5, 0});
  first.tiezhiName = "tiezhi/tiezhi1";
  second.tiezhiName = "tiezhi/tiezhi2";
  head.InVessel(first);
  head.InVessel(second);
  // Her face had no sticker before the first, so that one is spent. The second finds one there and
  // takes over its name, so it stays usable as the old sticker.
  EXPECT_TRUE(first.isUsedUp);
  EXPECT_FALSE(second.isUsedUp);
  EXPECT_EQ(second.tiezhiName, "tiezhi/tiezhi1");
  EXPECT_EQ(cook.CurMakeData.SkinOf(ClothesPartType::tezhi), "tiezhi/tiezhi2");
}

TEST_F(Slots, LensesComeBackAsTheEyesThatTheyReplaced) {
  // Saved before the lens goes in, since the lens then carries this skin away.
  const std::string ownEyes = cook.CurMakeData.SkinOf(ClothesPartType::eye);
  auto& lens = AddGoods<TestLens>({5, 0});
  lens.skinName = "yanzhu/yanzhu39";
  Slot<CharaTouVessel>(characters_Tou).InVessel(lens);
  EXPECT_EQ(cook.CurMakeData.SkinOf(ClothesPartType::eye), "yanzhu/yanzhu39");
  EXPECT_EQ(lens.skinName, ownEyes);
  // The lens swaps skins with her but is not kept by the head.
  EXPECT_FALSE(lens.parentVessel);
}

TEST_F(Slots, ABedLaysItsSleeperDownAndOffersItsMotionsUntilTheyLeave) {
  auto& bed = AddVessel<Ho_BedVesselTest>({8, 0}, Vec2(3), justCharacter);
  Node& pillow = Node::Create("point", bed.node());
  pillow.SetLocalPosition({-1, 0.5f, 0});
  pillow.SetLocalAngles({0, 0, -90});
  bed.InVessel(cook);
  StepFrames(30);
  // The pillow is one unit left of the bed at x 8, hence 7; its turn of -90 reads back as 270.
  EXPECT_NEAR(cook.pos().x, 7, 0.01);
  EXPECT_NEAR(cook.node().Angles().z, 270, 0.1);
  EXPECT_EQ(cook.GetNowFace(), "shui");
  EXPECT_EQ(cook.interTriggerList, std::vector<Ref<IInteractionTrigger>>{bed});

  // Leaving must undo both the lying pose and the bed's entry among her triggers.
  cook.OutVessel(true);
  EXPECT_EQ(cook.stateDefAnim, "daiji/moren1");
  EXPECT_TRUE(cook.interTriggerList.empty());
}

}  // namespace
}  // namespace tt
