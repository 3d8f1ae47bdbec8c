// How a town character changes its clothes, and keeps the goods on its head and body in step with its look.

#include "engine/core/text.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/character.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_const.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"

namespace tt {
namespace {

using enum ClothesPartType;
using Builder = MakeCharaDontDestroy;

// Ties a part of the look to the goods spawned for it. Several parts share one id, so the goods
// must still be told its part and skin through ShowSkin.
struct PartGoods {
  ClothesPartType part;
  int id;
};

/// What falls to the floor when it is taken off.
constexpr PartGoods kGarments[] = {{suit, MyConst::floorClothesId},   {jacket, MyConst::floorClothesId},
                                   {pants, MyConst::floorClothesId},  {extra, MyConst::floorClothesId},
                                   {earrings, MyConst::floorEarring}, {shoe, MyConst::floorShoes},
                                   {socks, MyConst::floorSocks}};
/// What is a goods even while it is worn, so that a finger can take it off.
constexpr PartGoods kAccessories[] = {
    {hat, MyConst::floorToushi},      {hdj, MyConst::floorToushi},          {wg, MyConst::floorToushi},
    {glasses, MyConst::floorGlasses}, {mouthMask, MyConst::floorMouthmask}, {necklace, MyConst::floorNecklace},
    {bag, MyConst::floorBag}};

// These two lists decide where the sparkle appears, and the body list also decides on the sound. A
// part in neither, such as extra, changes without both, though it can still fall to the floor.
constexpr ClothesPartType kChangedOnBody[] = {suit, jacket, pants, bag, necklace, limb, shoe, socks};
constexpr ClothesPartType kChangedOnHead[] = {hat, earrings, glasses, hdj, wg, mouthMask};

/// Where a garment is dropped from: to the side that is nearer the middle of the place, and a little in front.
constexpr Vec2 kGarmentDrop{1, -0.2f};

/// The part itself, and whatever cannot be worn with it.
std::vector<ClothesPartType> PartsReplacedBy(ClothesPartType part) {
  // A suit takes the place of jacket and pants, and either of those takes the place of a suit.
  // Putting on pants therefore yields {pants, suit}, and the caller drops from the list what is
  // not worn.
  if (part == suit) return {suit, jacket, pants};
  if (part == jacket || part == pants) return {part, suit};
  return {part};
}

void TakeOff(MakeCharaData& look, ClothesPartType part) {
  const bool coversUnderwear = part == suit || part == jacket || part == pants;
  // Jacket and pants are not cleared here: for a grown character the underwear below overwrites
  // them. A shoe keeps its name in the look until MakeChara deals with it.
  if (part == suit || (!coversUnderwear && part != shoe)) look.SkinDict[part].clear();
  if (!coversUnderwear || look.IsBaby()) return;
  // Taking off a suit puts back both pieces of underwear, a jacket just the upper one and pants
  // just the lower one. Babies have returned above and get none.
  if (part != pants) look.SkinDict[jacket] = Builder::defaultJacket;
  if (part != jacket) look.SkinDict[pants] = Builder::defaultPants;
}

}  // namespace

void Character::ChangeClothes(std::optional<ClothesPartType> partType, std::string skinName, bool isInit) {
  // A deleted garment of the player's is swapped for the default jacket before the part is worked
  // out, since its own name is of no more use.
  if (Builder::IsLostDiy(skinName)) {
    Log::Error("给人物换衣服的时候遇到了当前玩家的衣服找不到的情况：{}", skinName);
    partType = jacket;
    skinName = Builder::defaultJacket;
  }
  if (!partType) partType = Builder::FindPart(skinName);
  if (!partType) return Log::Error("no part is known for the skin \"{}\"", skinName);

  if (!isInit) {
    ShowChange(*partType);
    std::vector<ClothesPartType> takenOff = PartsReplacedBy(*partType);
    std::erase_if(takenOff, [this](ClothesPartType part) { return !CurMakeData.Wears(part); });
    // Everything is dropped before anything is taken off. TakeOff for a suit writes the default
    // jacket and pants into the look, so in a single loop a real jacket would be replaced by
    // underwear before DropGarment saw it, and nothing would fall.
    for (const ClothesPartType part : takenOff) DropGarment(part, CurMakeData.SkinOf(part));
    for (const ClothesPartType part : takenOff) TakeOff(CurMakeData, part);
  }
  // With isInit this is the sole step. Otherwise it dresses what TakeOff left: a jacket put on
  // over a suit ends up with the default pants below it.
  Builder::MakeChara(CurMakeData, *partType, std::move(skinName));
}

void Character::ShowChange(ClothesPartType part) {
  if (MyGlobal::activeRoomType() == RoomNameType::SelectRoom) return;
  const bool isOnBody = Contains(kChangedOnBody, part);
  if (!isOnBody && !Contains(kChangedOnHead, part)) return;
  if (isOnBody && canPlayClothesSound) PlaySound(SoundType::changeClothes);
  const Ref<CharaInsideVessel> head = FirstSlot(_MyTitleEnum::characters_Tou);
  // A change on the head sparkles at the head slot, or at the character's own position if it has
  // no such slot.
  SpawnManager::CreatEffect(EffectBaseIdType::changeClothes, MyGlobal::activeRoom_Tf(),
                            isOnBody || !head ? pos() : head->pos());
}

void Character::DropGarment(ClothesPartType part, const std::string& skinName) {
  const auto garment = std::ranges::find(kGarments, part, &PartGoods::part);
  if (garment == std::end(kGarments) || Builder::IsLostDiy(skinName)) return;
  // Underwear does not fall to the floor, and neither does a deleted garment or a part missing
  // from kGarments. Accessories are missing there because they are goods already.
  if (skinName == Builder::defaultJacket || skinName == Builder::defaultPants) return;

  const Ref<CharaInsideVessel> body = FirstSlot(_MyTitleEnum::characters_body);
  const Vec3 from = body ? body->pos() : pos();
  const GoData made = SpawnManager::CreateObject(garment->id, MyGlobal::activeRoom_Tf(), from);
  if (!made) return;
  made.obj->Require<IWornItem>().ShowSkin(part, skinName);
  Goods& goods = made.obj->Require<Goods>();
  if (parentVessel) goods.wasInVessels.push_back(parentVessel);
  // The garment lands one unit nearer the middle: from x = 3 it goes to 2, from x = -3 to -2. Its
  // height is taken from the character's own position, not from the body slot where it was
  // spawned.
  goods.HitVessel({from.x + (from.x > 0 ? -kGarmentDrop.x : kGarmentDrop.x), pos().y + kGarmentDrop.y});
}

void Character::PutOnMakeup(std::optional<ClothesPartType> partType, std::string_view skinName,
                            std::string_view colorName) {
  const std::string skin(Trimmed(skinName)), color(Trimmed(colorName));
  if (!partType) partType = Builder::FindPart(skin);
  if (!partType) return;
  // Skin and colour are independent, so a colour alone repaints what is there. An empty skin
  // changes nothing here, whereas in ChangeClothes it takes the part off.
  if (!skin.empty()) Builder::MakeChara(CurMakeData, *partType, skin);
  if (!color.empty()) Builder::MakeCharaSetColor(CurMakeData, *partType, color);
}

// Accessories

std::vector<Ref<Goods>> Character::GoodsOnHeadAndBody() const {
  std::vector<Ref<Goods>> worn;
  for (const _MyTitleEnum kind : {_MyTitleEnum::characters_Tou, _MyTitleEnum::characters_body}) {
    if (const Ref<CharaInsideVessel> slot = FirstSlot(kind)) {
      // Callers get a list of their own, so they may destroy goods or move them out of a slot
      // while looping over it.
      std::ranges::copy_if(slot->childGoodss, std::back_inserter(worn), [](auto& goods) { return bool(goods); });
    }
  }
  return worn;
}

void Character::InitChangeTouShi(std::span<const AccInfo> accInfoList) {
  // The old goods go first, because MakeMissingAccessories does nothing while a worn item is left
  // in the slots.
  for (const Ref<Goods>& goods : GoodsOnHeadAndBody()) SpawnManager::MyDestory(Ref<IEntityBase>(goods), true);
  if (accInfoList.empty()) return MakeMissingAccessories();
  for (const AccInfo& accessory : accInfoList) Wear(accessory);
}

void Character::MakeMissingAccessories() {
  // One worn item is enough to skip the whole step, so goods that are already on the character are
  // not doubled.
  if (std::ranges::any_of(GoodsOnHeadAndBody(), &Ref<Goods>::Is<IWornItem>)) return;
  for (const auto& [part, id] : kAccessories) {
    const std::string_view skin = CurMakeData.SkinOf(part);
    // A mask loses its folder: "a/b" becomes "b". Without a slash, find returns npos, npos + 1
    // wraps to 0, and the whole name is kept.
    if (!skin.empty()) Wear({part, std::string(part == mouthMask ? skin.substr(skin.find('/') + 1) : skin), id});
  }
}

void Character::Wear(const AccInfo& accessory) {
  const bool isOnBody = accessory.partType == necklace || accessory.partType == bag;
  const Ref<CharaInsideVessel> slot =
      FirstSlot(isOnBody ? _MyTitleEnum::characters_body : _MyTitleEnum::characters_Tou);
  if (!slot) return;
  const GoData made = SpawnManager::CreateObject(accessory.id, slot->node(), slot->pos());
  const Ref<IWornItem> item = made.Get<IWornItem>();
  if (!item) return;
  item->ShowSkin(accessory.partType, accessory.accName);
  slot->InitInVessel(made.obj->Require<Goods>());
}

// What its own motions take off

void Character::UndressEarring(TrackEntry&, const SkeletonEvent& event) {
  // One handler serves two motions. The necklace moves as goods into the hand, while earrings
  // exist just in the look and are taken off by changing to an empty name, which drops a pair on
  // the floor.
  if (event.name == "xianglian_zhai") return TakeNecklaceInHand();
  if (event.name != "erhuan_zhai" || !CurMakeData.Wears(earrings)) return;
  ChangeClothes(earrings, "", false);
  SendSelected(-1);
}

void Character::TakeNecklaceInHand() {
  for (const Ref<Goods>& goods : GoodsOnHeadAndBody()) {
    const Ref<IWearable> worn = goods.As<IWearable>();
    if (!worn || worn->GetWornAs() != WornAs::kNecklace) continue;
    // It must leave its old slot before it enters the hand. The search ends with the first
    // necklace found.
    goods->OutVessel(false);
    return lHandVessel->InVessel(*goods, CharaHandVessel::kInHandScale, false);
  }
}

void Character::DeleteDiyClothesCallBack(const Args& args) {
  const std::string deleted = args.Get<std::string>(0);
  // An empty name would otherwise match a character that wears no suit.
  if (deleted.empty() || CurMakeData.SkinOf(suit) != deleted) return;
  Log::Warning("删除了人物身上穿的Diy衣服，恢复成默认衣服：{}", deleted);
  // Asking for a jacket also removes the suit, and TakeOff then restores the default pants too.
  ChangeClothes(jacket, std::string(Builder::defaultJacket), false);
}

void Character::TakeOffLostDiyClothes() {
  // A garment deleted while she stood in another place never reached her; she comes back in her underwear, as one
  // who stood by when it was deleted does, rather than in the model's plain look under a name the store has let go.
  const std::string& worn = CurMakeData.SkinOf(suit);
  if (!Builder::IsLostDiy(worn)) return;
  Log::Warning("人物穿着已删除的Diy衣服，换回默认衣服：{}", worn);
  // Goes straight to TakeOff rather than through ChangeClothes, so a character that is just being
  // set up makes no sound or sparkle and drops nothing.
  TakeOff(CurMakeData, suit);
}

}  // namespace tt
