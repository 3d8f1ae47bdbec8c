/*
 * Dresses a bare skeleton in the goods that lie in its slots. Each ClothingVes admits goods by
 * part, and yijiaVessel_Mote listens to the slots: a settled arrival goes to InMoteVes, a removal
 * to OutMoteVes, and both end in Wear, which swaps the goods' own picture for a skin on the
 * skeleton or back. CurMakeData carries the outfit from one change to the next, so Init has to
 * fill it before a slot reports anything.
 */
#include "game/wardrobe/dress_form.h"

#include "engine/skeleton/skeleton.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/delay.h"
#include "game/goods/head_wear.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/vessels/chara_inside_vessel.h"
#include "game/wardrobe/floor_clothes.h"

namespace tt {

DEFINE_TYPE(ClothingVes);
DEFINE_TYPE(yijiaVessel_Mote);

namespace {

using Part = CharacterPartType;

/// By then a place that is being built has put its goods back.
constexpr float kRestoreSeconds = 0.6f;
constexpr float kStackSwitchSeconds = 0.2f;

constexpr std::string_view kBodySlots[] = {"tou_1",        "tou_2",         "youdabi_1",    "youdabi_2",  "youshou_1",
                                           "youshou_2",    "zuodabi_1",     "zuodabi_2",    "zuoshou_1",  "zuoshou_2",
                                           "yao_1",        "yao_2",         "shenti_1",     "shenti_2",   "youdatui_1",
                                           "youdatui_2",   "youxiaotui_1",  "youxiaotui_2", "zuodatui_1", "zuodatui_2",
                                           "zuoxiaotui_1", "zuoxiaotui_2",  "rener_1",      "rener_2",    "yan_yy",
                                           "yan_yy2",      "yan_xiajiemao", "jiemao01",     "bizi1"};
constexpr std::string_view kUnderwearSlots[] = {"neiyi_1", "neiyi_2"};

template <class T>
bool IsPart(Goods& goods, ClothesPartType part) {
  const Ref<T> item = Ref(goods).As<T>();
  return item && item->partType == part;
}

// A jacket offered to the Bottom slot is a FloorClothes but not pants, so it is refused. A part
// without a case here accepts any goods and leaves the decision to the base class.
bool Fits(Goods& goods, Part part) {
  switch (part) {
    case Part::Top:
      return IsPart<FloorClothes>(goods, ClothesPartType::jacket);
    case Part::Bottom:
      return IsPart<FloorClothes>(goods, ClothesPartType::pants);
    case Part::Dress:
      return IsPart<FloorClothes>(goods, ClothesPartType::suit);
    case Part::Socks:
      return IsPart<FloorShoes>(goods, ClothesPartType::socks);
    case Part::Shoes:
      return IsPart<FloorShoes>(goods, ClothesPartType::shoe);
    case Part::HeadIcon:
      return IsPart<TouShi>(goods, ClothesPartType::hat);
    case Part::Glasses:
      return IsPart<TouShi>(goods, ClothesPartType::glasses);
    default:
      return true;
  }
}

}  // namespace

bool ClothingVes::CanInVessel(Goods& goods) { return Fits(goods, characterPartType) && Base::CanInVessel(goods); }

void yijiaVessel_Mote::Start() {
  Init();
  for (const Ref<ClothingVes>& slot : clothingVes) {
    slot->onChildAddedFin.Add(this, [this, slot](Goods& goods) { InMoteVes(goods, slot->characterPartType); });
    slot->onChildAdded.Add(this, [](Goods&) { PlaySound(SoundType::changeClothes); });
    slot->onChildRemoved.Add(this, &yijiaVessel_Mote::OutMoteVes);
    // Replays the arrival for a goods that was put back while the place was being built, so that
    // it is worn and its picture hidden. An empty slot has no front to pass on.
    DelayCall(this, kRestoreSeconds, [slot] {
      if (!slot->childGoodss.empty()) slot->onChildAddedFin(*slot->childGoodss.front());
    });
  }
}

void yijiaVessel_Mote::Init() {
  using enum ClothesPartType;
  CurMakeData = MakeCharaData(skAnim, Figure::kAdult);
  for (const ClothesPartType part : {jacket, pants, mouth, eye, hair_front, hair_back, eyebrow, ears, shoe, socks})
    CurMakeData.SkinDict[part].clear();
  MakeCharaDontDestroy::UpdateCharacterSkinMote(CurMakeData);
  MakeCharaDontDestroy::UpdateCombinedSkin(CurMakeData);
  // Comes last, as it does in Wear, so that it works on the slots as the rebuilt skin leaves them.
  SetSkinClear();
}

// A dress excludes a top and a bottom, while those two can be worn together. The rivals are
// dropped first: a garment that leaves its slot passes through OutMoteVes, which takes its skin
// off, and that must not happen after the new one is on.
void yijiaVessel_Mote::InMoteVes(Goods& goods, Part part) {
  if (part == Part::Dress) {
    DropWhatIsIn(Part::Top);
    DropWhatIsIn(Part::Bottom);
  } else if (part == Part::Top || part == Part::Bottom) {
    DropWhatIsIn(Part::Dress);
  }
  Wear(goods, true);
}

void yijiaVessel_Mote::OutMoteVes(Goods& goods) { Wear(goods, false); }

void yijiaVessel_Mote::DropWhatIsIn(Part part) {
  for (const Ref<ClothingVes>& slot : clothingVes) {
    if (slot->characterPartType != part) continue;
    for (const Ref<Goods>& goods : slot->GoodsInside()) goods->DropInGroundLine(node().Position());
  }
}

// An empty name takes the part's skin off. Head wear has a branch of its own because its skin is
// named by toushiName; for goods of neither type the outfit stays as it is.
void yijiaVessel_Mote::Wear(Goods& goods, bool isWorn) {
  if (const Ref<FloorWear> garment = Ref(goods).As<FloorWear>()) {
    garment->ShowPicture(!isWorn);
    MakeCharaDontDestroy::MakeChara(CurMakeData, garment->partType, isWorn ? garment->skinName : "");
  } else if (const Ref<TouShi> headWear = Ref(goods).As<TouShi>()) {
    headWear->ShowPicture(!isWorn);
    MakeCharaDontDestroy::MakeChara(CurMakeData, headWear->partType, isWorn ? headWear->toushiName : "");
  }
  SetSkinClear();
  SetStackClothesVesselCanUse(goods);
}

// The body is made transparent, while the underwear loses its attachment. A skeleton that lacks
// one of these slots is accepted.
void yijiaVessel_Mote::SetSkinClear() {
  for (const std::string_view name : kBodySlots) {
    if (const Ref<Slot> slot = skAnim->FindSlot(name)) slot->color = Color::Clear();
  }
  for (const std::string_view name : kUnderwearSlots) {
    if (const Ref<Slot> slot = skAnim->FindSlot(name)) slot->SetAttachment(nullptr);
  }
}

void yijiaVessel_Mote::SetStackClothesVesselCanUse(Goods& goods) {
  const Ref<FloorClothes> garment = Ref(goods).As<FloorClothes>();
  if (!garment) return;
  // Decided when the time is up, since by then it may be under a finger or on another mannequin.
  DelayCall(garment, kStackSwitchSeconds, [garment] {
    const bool isWornOrHeld = garment->parentVessel.Is<ClothingVes>() || garment->parentVessel.Is<CharaInsideVessel>();
    // A garment in a ClothingVes gets false whatever allowMove says; one lying in neither of these
    // vessels gets true once allowMove is off.
    garment->stackClothesVessel->SetVesselCanUse(!isWornOrHeld && !garment->allowMove);
  });
}

}  // namespace tt
