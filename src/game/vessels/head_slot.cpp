/*
 * Takes goods onto a character's head, decides which worn things they displace, places them and
 * changes the wearer's look to match. InVessel first offers a thing to its own face behaviour, and
 * what is left goes through Wear, which lists it, drops what it replaced, positions it and then
 * dresses the wearer. InitInVessel joins the same path at Wear, with the move finished at once.
 * Undressing hangs on the removal event that InitAll subscribes to, so InitAll has to run before
 * anything is taken off.
 */
#include "game/vessels/head_slot.h"

#include <algorithm>

#include "engine/core/ordered_map.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/slot_owner.h"

namespace tt {

DEFINE_TYPE(CharaTouVessel);

namespace {

constexpr Vec3 kNecklaceSpot{0, -0.75f, -0.2f};
constexpr float kBelowFeet = 0.1f;

// Further down the table the order falls and z rises towards 0, so both agree on what is in front.
struct Layer {
  TouShiEnum kind;
  int order;
  float z;
};
/// From the front to the back. A thing of several kinds takes the first.
constexpr Layer kLayers[] = {{TouShiEnum::glasses, 40, -0.04f},   {TouShiEnum::hat, 30, -0.03f},
                             {TouShiEnum::hoods, 27, -0.025f},    {TouShiEnum::eyeMask, 26, -0.02f},
                             {TouShiEnum::faceMask, 25, -0.015f}, {TouShiEnum::mouthMask, 24, -0.01f}};
constexpr const Layer& kHatLayer = kLayers[1];

/// Anything that is not head wear counts as a hat.
std::vector<TouShiEnum> KindsOf(Goods& goods) {
  const Ref<TouShi> headWear = goods.node().Get<TouShi>();
  return headWear ? headWear->touShiTypes : std::vector{TouShiEnum::hat};
}

// Gives the child's offset from the goods' origin at its resting scale, or zero without such a
// child. Subtracting it from a target puts the child, not the origin, on that target.
Vec2 OffsetOf(Goods& goods, std::string_view child) {
  const Ref<Node> point = goods.node().Find(child);
  return point ? Vec2(point->LocalPosition() * goods.defScale) : Vec2(0);
}

}  // namespace

CharaTouVessel::CharaTouVessel() { Mytitle = _MyTitleEnum::characters_Tou; }

void CharaTouVessel::InitAll() {
  Base::InitAll();
  // Any of these points may be absent, so code that uses them checks for null.
  topHeadPoint = node().Find("TopHeadPos");
  eyesPoint = node().Find("EyesPos");
  jawPoint = node().Find("JawPos");
  onChildRemoved_B.Add(this, &CharaTouVessel::PutSthOutHead);
  DelayCall(this, quietSeconds, [this] { canplaysound = true; });
}

Node& CharaTouVessel::HitPointTf() {
  if (!hitPoint) hitPoint = node().FindDeep("HitTouPoint");
  return Base::HitPointTf();
}

std::vector<Ref<Goods>> CharaTouVessel::hatGoodss() const {
  std::vector<Ref<Goods>> worn = GoodsInside();
  std::erase_if(worn, [](const Ref<Goods>& goods) { return !goods || IsWornAs(*goods, WornAs::kNecklace); });
  return worn;
}

// A thing of several kinds adds an entry for each: one that is both glasses and hat gives two.
std::vector<TouShiEnum> CharaTouVessel::wearTouShiType() const {
  std::vector<TouShiEnum> kinds;
  for (const Ref<Goods>& goods : hatGoodss()) std::ranges::copy(KindsOf(*goods), std::back_inserter(kinds));
  return kinds;
}

// Taking in

bool CharaTouVessel::CanInVessel(Goods& goods) {
  if (!IsUsable() || !(IsTouchedBy(goods) || IsCloseEnough(goods))) return false;
  // These skip the test for occupied kinds below. Without canOverride, a glasses-and-hat item is
  // refused as soon as either kind is worn.
  if (canOverride || IsWornAs(goods, WornAs::kEarring) || IsWornAs(goods, WornAs::kNecklace)) return true;
  const std::vector<TouShiEnum> worn = wearTouShiType();
  return std::ranges::none_of(KindsOf(goods), [&](TouShiEnum kind) { return Contains(worn, kind); });
}

bool CharaTouVessel::IsCloseEnough(Goods& goods) {
  const auto isNear = [](const Node& a, const Node& b) {
    return glm::distance(Vec2(a.Position()), Vec2(b.Position())) <
           HitSth::hitCharaVesselDis(_MyTitleEnum::characters_Tou);
  };
  // Head wear is measured from its "Point" to its own anchor, and must come nearer than 0.9 in the
  // plane. If either is missing it is never close, though CanInVessel may still accept it by
  // touch.
  if (const Ref<TouShi> headWear = goods.node().Get<TouShi>()) {
    const Ref<Node> anchor = AnchorOf(*headWear), point = goods.node().Find("Point");
    return anchor && point && isNear(*anchor, *point);
  }
  return isNear(goods.node(), HitPointTf()) || (eyesPoint && IsWithin(goods, eyesPoint->Position(), 0));
}

void CharaTouVessel::InVessel(Goods& goods, Vec3) {
  TakeFromItsVessel(goods);
  if (const Ref<ITownsperson> wearer = OwnerAs<ITownsperson>()) {
    if (IsWornAs(goods, WornAs::kEarring)) {
      const auto& earring = dynamic_cast<IWearable&>(goods);
      wearer->ChangeClothes(earring.partType, earring.skinName, false);
      Announce(-1);
      // An earring lives on only as part of the wearer's look; the goods itself is never listed on
      // the head.
      return goods.InTrash();
    }
    auto* faceItem = dynamic_cast<IFaceItem*>(&goods);
    // True means the item has dealt with itself, so it must not be worn as well; false falls
    // through to Wear.
    if (faceItem && faceItem->UseOnFace(*this, *wearer)) return;
  } else if (const Ref<IOwnFace> face = OwnerAs<IOwnFace>()) {
    auto* faceItem = dynamic_cast<IFaceItem*>(&goods);
    if (faceItem && faceItem->UseOnOwnFace(*this, *face)) return;
  }
  Wear(goods, false);
}

bool CharaTouVessel::InitInVessel(Goods& goods) {
  Wear(goods, true);
  goods.move_Tween.Complete();
  return true;
}

// Dressing comes after the rivals are off: PutSthOutHead also calls ChangeClothes, and run later
// it would override the newcomer's look wherever both share a partType.
void CharaTouVessel::Wear(Goods& goods, bool isInit) {
  for (const Ref<Goods>& pushedOff : PutOnHead(goods)) DropAside(*pushedOff, kPushOffDistance);
  // A handler may have sent it on.
  if (goods.parentVessel.get() != this) return;
  HowDoInVessel(goods, goods.pos());
  if (const Ref<ITownsperson> wearer = OwnerAs<ITownsperson>()) Dress(goods, *wearer, isInit);
}

std::vector<Ref<Goods>> CharaTouVessel::PutOnHead(Goods& goods) {
  if (IsWornAs(goods, WornAs::kNecklace)) {
    Admit(goods);
    return TakeOffOthers(goods, WornAs::kNecklace);
  }

  // The newcomer is not listed yet, so it cannot push itself off.
  std::vector<Ref<Goods>> staying = hatGoodss(), pushedOff;
  for (const TouShiEnum kind : KindsOf(goods)) {
    const auto rival = std::ranges::find_if(staying, [&](auto& worn) { return Contains(KindsOf(*worn), kind); });
    if (rival == staying.end()) continue;
    pushedOff.push_back(*rival);
    // Erasing the rival keeps it from being found again under another kind. If one worn item is
    // both glasses and hat, a newcomer of both kinds lists it once, not twice.
    staying.erase(rival);
  }
  for (const Ref<Goods>& worn : pushedOff) OutVessel(*worn);

  Admit(goods);
  if (const Ref<TouShi> headWear = goods.node().Get<TouShi>()) {
    if (canplaysound) PlaySound(SoundType::changeToushi);
    headWear->EnableColl(true);
  }
  goods.onInVessel(*this);
  onChildAdded(goods);
  return pushedOff;
}

void CharaTouVessel::Dress(Goods& goods, ITownsperson& wearer, bool isInit) {
  auto* faceItem = dynamic_cast<IFaceItem*>(&goods);
  if (faceItem && faceItem->OnWorn(*this, wearer)) return;
  if (IsWornAs(goods, WornAs::kNecklace)) {
    // While a place is being set up, a necklace is listed and concealed but not dressed from here.
    if (!isInit) DressNextFrame(goods);
  } else if (const Ref<TouShi> headWear = goods.node().Get<TouShi>()) {
    wearer.ChangeClothes(headWear->partType, headWear->toushiName, isInit);
  }
}

// Placing

void CharaTouVessel::HowDoInVessel(Goods& goods, Vec3) {
  if (IsWornAs(goods, WornAs::kNecklace)) return Conceal(goods, kNecklaceSpot);
  TurnTo(goods, 0);
  if (const Ref<TouShi> headWear = goods.node().Get<TouShi>()) return PlaceHeadWear(*headWear);
  // With the top at y 1 and a "GoodsHandPoint" at y -0.4 on a goods of scale 0.5, the origin goes
  // to 1 + 0.2 = 1.2.
  const Vec2 top = topHeadPoint ? Vec2(topHeadPoint->LocalPosition()) : Vec2(0);
  goods.SetThisSortingOrder(kHatLayer.order);
  SlideTo(goods, {top - OffsetOf(goods, "GoodsHandPoint"), kHatLayer.z});
}

void CharaTouVessel::PlaceHeadWear(TouShi& headWear) {
  // On one of the townsfolk the look set by Dress stands in for the picture, which PutSthOutHead
  // shows again.
  if (OwnerAs<ITownsperson>()) headWear.ShowPicture(false);
  const Ref<Node> anchor = AnchorOf(headWear);
  const Ref<Node> point = headWear.node().Find("Point");
  Vec3 spot =
      anchor ? anchor->LocalPosition() - (point ? point->LocalPosition() * headWear.defScale : Vec3(0)) : Vec3(0);
  // The top of the head and a hat's kind each measure the spot from the other end of the picture, so that a hat on the
  // top of the head, which has both, stands on the anchor itself.
  const float height = headWear.head_SR ? headWear.head_SR->Bounds().Size().y : 0;
  // With height 0.6 and y 1, one flip gives -0.4 and a second gives 1 again.
  const auto upsideDown = [&] { spot.y = height - spot.y; };
  if (headWear.baseTouType == TouShiBaseEnum::TopHead) {
    upsideDown();
    spot.z = kHatLayer.z;
    headWear.SetThisSortingOrder(kHatLayer.order);
  }
  // Anything on the eyes or the jaw that is of no kind here keeps its own order and the depth of its anchor.
  const auto own = std::ranges::find_if(kLayers, [&](const Layer& layer) { return headWear.IsKind(layer.kind); });
  if (own != std::end(kLayers)) {
    if (own->kind == TouShiEnum::hat) upsideDown();
    spot.z = own->z;
    headWear.SetThisSortingOrder(own->order);
  }
  SlideTo(headWear, spot);
}

Ref<Node> CharaTouVessel::AnchorOf(const TouShi& headWear) const {
  if (headWear.baseTouType == TouShiBaseEnum::TopHead) return topHeadPoint;
  // Every base type other than TopHead and Eyes hangs from the jaw.
  return headWear.baseTouType == TouShiBaseEnum::Eyes ? eyesPoint : jawPoint;
}

void CharaTouVessel::PutSthOutHead(Goods& goods) {
  // This comes before the head wear test, so face items without a TouShi are told too.
  if (auto* faceItem = dynamic_cast<IFaceItem*>(&goods)) faceItem->OnTakenOff();
  const Ref<TouShi> headWear = goods.node().Get<TouShi>();
  if (!headWear) return;
  headWear->ShowPicture(true);
  if (const Ref<ITownsperson> wearer = OwnerAs<ITownsperson>()) wearer->ChangeClothes(headWear->partType, "", false);
  headWear->EnableColl(false);
}

// For beauty items

void CharaTouVessel::ShowChange() {
  SpawnManager::CreatEffect(EffectBaseIdType::changeClothes, MyGlobal::activeRoom_Tf(), pos());
}

void CharaTouVessel::HandToWearer(Goods& goods) {
  const CharaSlots& hands = insideVesselPar()->SlotsOf(_MyTitleEnum::characters_hand);
  // A wearer without hands still lets go of the goods, at the feet. CanInVessel is not asked
  // before the hand is given it.
  if (hands.empty()) return DropBelowWearer(goods);
  hands.front()->InVessel(goods);
}

void CharaTouVessel::DropBelowWearer(Goods& goods) {
  // At her feet: not into her own hands, which a seated baby holds there.
  for (const Ref<Vessel>& own : insideVesselPar()->OwnerNode().GetAllBelow<Vessel>()) goods.wasInVessels.push_back(own);
  DropBesideOwner(goods, {0, -kBelowFeet});
}

}  // namespace tt
