#include "game/wardrobe/dress_form.h"

#include "game/goods/head_wear.h"
#include "game/wardrobe/floor_clothes.h"
#include "game/wardrobe/floor_wear.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using Part = CharacterPartType;
using Kind = ClothesPartType;

class ClothesSlot : public PlayStage {
 protected:
  template <class T>
  Goods& Wear(Kind kind) {
    T& wear = AddGoods<T>({0, 0});
    wear.partType = kind;
    return wear;
  }

  bool Takes(Part slotPart, Goods& goods) {
    ClothingVes& slot = AddVessel<ClothingVes>({0, 0}, {4, 4});
    slot.characterPartType = slotPart;
    return slot.CanInVessel(goods);
  }
};

// Each slot takes its one kind of garment, and refuses its neighbours even where the vessel itself would take them.
TEST_F(ClothesSlot, TakesOnlyItsOwnKind) {
  struct Case {
    Part slot;
    Goods* taken;
    Goods* refused;
  };
  Goods& jacket = Wear<FloorClothes>(Kind::jacket);
  Goods& pants = Wear<FloorClothes>(Kind::pants);
  Goods& suit = Wear<FloorClothes>(Kind::suit);
  Goods& socks = Wear<FloorShoes>(Kind::socks);
  Goods& shoes = Wear<FloorShoes>(Kind::shoe);
  Goods& hat = Wear<TouShi>(Kind::hat);
  Goods& glasses = Wear<TouShi>(Kind::glasses);
  const Case cases[] = {
      {Part::Top, &jacket, &suit},     {Part::Bottom, &pants, &jacket}, {Part::Dress, &suit, &pants},
      {Part::Socks, &socks, &shoes},   {Part::Shoes, &shoes, &socks},   {Part::HeadIcon, &hat, &glasses},
      {Part::Glasses, &glasses, &hat},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.slot));
    EXPECT_TRUE(Takes(each.slot, *each.taken));
    EXPECT_FALSE(Takes(each.slot, *each.refused));
  }
  // A slot of another part leaves it to the vessel.
  EXPECT_TRUE(Takes(Part::Bag, socks));
}

}  // namespace
}  // namespace tt
