/*
 * Checks how a garment and the pet's rig share one picture. While it is worn, the garment's own
 * sprite is transparent and the rig's slot shows the matching attachment; when it comes off, the
 * two swap back. The fixture holds one cat and reads both sides, the alpha of the loose garment
 * and the name and alpha in the rig. Garments reach a slot through a real drag in one test and
 * through direct calls in another.
 */
#include "game/props/pets/pet_clothes.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/bone.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skin.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/pets/pet_animal.h"
#include "support/play_stage.h"

namespace tt {
namespace {

// The café's white cat, and its garments, as the café has them.
constexpr int kCat = 28354, kJumper = 28360, kRaincoat = 28361, kCrown = 28363, kBellCollar = 28366, kGlasses = 28369;

class PetClothes : public PlayStage {
 protected:
  template <class T>
  T& Spawn(int id, Vec2 at) {
    T& made = *SpawnManager::CreateObject(id, place, Vec3(at, 0)).Get<T>();
    StepFrames(1);
    return made;
  }
  Animal_Ctrl& Cat() { return cat; }
  Vessel& SlotOf(std::string_view name) { return *cat.node().Find(name)->Get<Vessel>(); }
  static float Alpha(PetCloth& cloth) { return cloth.node().Get<SpriteRenderer>()->color.a; }
  Slot& RigSlot(std::string_view name) { return cat.Ska->GetSlot(name); }
  std::string Shown(std::string_view name) {
    // An empty rig slot has no attachment to name, so it is reported as an empty string.
    const AttachmentPtr& shown = RigSlot(name).Shown();
    return shown ? shown->name : "";
  }

  Animal_Ctrl& cat = Spawn<Animal_Ctrl>(kCat, {0, kGroundY});
};

TEST_F(PetClothes, EachSlotTakesItsOwnKindAndAnyTrinket) {
  struct Case {
    int garment;
    bool body, head, collar, rack;
  };
  const Vessel& rack = AddVessel<PetClothVes>({6, 0}, {2, 1});
  // The jumper, crown and collar each fit one slot and are refused by the rack. The glasses fit
  // all three slots and the rack as well.
  for (const Case& each : {Case{kJumper, true, false, false, false}, Case{kCrown, false, true, false, false},
                           Case{kBellCollar, false, false, true, false}, Case{kGlasses, true, true, true, true}}) {
    PetCloth& cloth = Spawn<PetCloth>(each.garment, {-5, kGroundY});
    EXPECT_EQ(SlotOf("bodySlot").CanInVessel(cloth), each.body) << each.garment;
    EXPECT_EQ(SlotOf("headSlot").CanInVessel(cloth), each.head) << each.garment;
    EXPECT_EQ(SlotOf("collarSlot").CanInVessel(cloth), each.collar) << each.garment;
    EXPECT_EQ(const_cast<Vessel&>(rack).CanInVessel(cloth), each.rack) << each.garment;
  }
  EXPECT_FALSE(SlotOf("bodySlot").CanInVessel(SpawnTeddy({-8, kGroundY})));
}

TEST_F(PetClothes, AGarmentLetGoOverItsSlotDressesThePetAndHidesItself) {
  PetCloth& crown = Spawn<PetCloth>(kCrown, {-5, kGroundY});
  EXPECT_EQ(Shown("peishi"), "");  // a pet starts with no trinket

  Press(crown.node().Get<Collider>()->Bounds().Center());
  MoveTo({-4, 0});
  // The finger stops away from the slot by the garment's offset at its carried scale, so that the
  // crown itself, and not the fingertip, comes over the slot.
  MoveTo(Vec2(SlotOf("headSlot").pos()) - crown.offset * Goods::kCarriedScale);
  Release();
  StepFrames(30);
  ASSERT_EQ(crown.parentVessel.get(), &SlotOf("headSlot"));
  EXPECT_EQ(Shown("toushi"), "default/crown");
  EXPECT_EQ(RigSlot("toushi").color.a, 1);
  EXPECT_EQ(Alpha(crown), 0);

  // Taking it out must swap the pictures at once, as no frame is stepped before the checks.
  SlotOf("headSlot").OutVessel(crown);
  EXPECT_EQ(RigSlot("toushi").color.a, 0);
  EXPECT_EQ(Alpha(crown), 1);
}

TEST_F(PetClothes, ANewGarmentPushesTheWornOneAsideAndShowsInItsPlace) {
  PetCloth& jumper = Spawn<PetCloth>(kJumper, {-5, kGroundY});
  PetCloth& raincoat = Spawn<PetCloth>(kRaincoat, {-3, kGroundY});
  Vessel& body = SlotOf("bodySlot");
  body.InVessel(jumper);
  StepFrames(5);
  // Read while the jumper is still worn, because the push is measured from there. Worn at x 0.2,
  // it would end at -1.3.
  const float wornX = jumper.pos().x;
  body.InVessel(raincoat);
  // The jumper needs these frames to slide aside. It then belongs to no vessel and can be seen
  // again.
  StepFrames(60);

  EXPECT_EQ(Shown("yifu"), "default/raincoat");
  EXPECT_EQ(RigSlot("yifu").color.a, 1);
  EXPECT_EQ(Alpha(jumper), 1);
  EXPECT_EQ(Alpha(raincoat), 0);
  EXPECT_EQ(jumper.parentVessel, nullptr);
  EXPECT_NEAR(jumper.pos().x, wornX - 1.5f, 0.05f);
}

}  // namespace
}  // namespace tt
