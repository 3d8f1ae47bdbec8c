/*
 * Lets a display head take head wear and earrings that are dropped near it. CanInVessel judges the
 * kind and the distance, PutInSth first sends out a worn piece that the newcomer replaces, and
 * HowDoInVessel puts the newcomer in its place. The callbacks for added and removed children set
 * the drawing order and switch earrings between their worn look and their card. Things that are
 * already inside after loading are placed directly by Init_DoneData, without sound or drop
 * animation.
 */
#include "game/wardrobe/head_model.h"

#include "engine/physics/collider.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/my_extension.h"
#include "game/goods/head_wear.h"
#include "game/vessels/hit_sth.h"
#include "game/wardrobe/floor_wear.h"

namespace tt {

DEFINE_TYPE(CharaTouModelSaveData);
DEFINE_TYPE(CharaTouModel);

namespace {

/// Where the middle of a thing has to be, seen from "HitTouPoint".
constexpr float kReachBeside = 0.5f, kReachBelow = 1.2f, kReachAbove = 1;
constexpr Vec3 kEarringSpot{0, -0.64f, 0}, kNecklaceSpot{0, -1, 0}, kMaskSpot{0, -0.48f, 0};
/// Everything else goes under the brim of a hat.
constexpr int kFaceOrder = 1, kHatOrder = 2;

bool IsKind(Ref<Goods> goods, TouShiEnum kind) { return goods.Is<TouShi>() && goods.As<TouShi>()->IsKind(kind); }

// Only like replaces like: a new hat sends out the old hat but leaves glasses alone. Kinds that
// are not listed replace nothing.
bool Replaces(Ref<Goods> newcomer, Ref<Goods> worn) {
  if (newcomer.Is<FloorEarring>() && worn.Is<FloorEarring>()) return true;
  return std::ranges::any_of(std::array{TouShiEnum::hat, TouShiEnum::mouthMask, TouShiEnum::glasses},
                             [&](TouShiEnum kind) { return IsKind(newcomer, kind) && IsKind(worn, kind); });
}

Vec3 SpotFor(Ref<Goods> goods) {
  if (goods.Is<FloorEarring>()) return kEarringSpot;
  if (goods.Is<FloorNecklace>()) return kNecklaceSpot;
  return IsKind(goods, TouShiEnum::mouthMask) ? kMaskSpot : Vec3(0);
}

// Whatever is not for the top of the head or the eyes hangs from the jaw.
std::string_view AnchorOf(const TouShi& headWear) {
  if (headWear.baseTouType == TouShiBaseEnum::TopHead) return "TopHeadPos";
  return headWear.baseTouType == TouShiBaseEnum::Eyes ? "EyesPos" : "JawPos";
}

}  // namespace

void CharaTouModel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &CharaTouModel::OnInGoods);
  onChildRemoved.Add(this, &CharaTouModel::OnOutGoods);
}

void CharaTouModel::Init_DoneData() {
  Base::Init_DoneData();
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (const Ref<TouShi> headWear = goods.As<TouShi>()) {
      TouShiResetPos(*headWear);
    } else {
      goods->SetLocalPos(SpotFor(goods));
    }
    // Called by hand so that loaded things also get their drawing order, and earrings their worn
    // look.
    OnInGoods(*goods);
  }
}

bool CharaTouModel::CanInVessel(Goods& goods) {
  if (!IsActive() || !canUseVessel || !(Ref(goods).Is<TouShi>() || Ref(goods).Is<FloorEarring>())) return false;
  // The origin raised by half the collider's height stands for the middle of the thing. With the
  // origin at (0.3, 1.5), a half height of 0.4 and the point at (0, 2), the offset is (0.3, -0.1),
  // which is accepted; an offset of exactly 0.5 sideways is not.
  const Vec2 middle = Vec2(goods.pos()) + Vec2(0, goods.this_Coll2D()->Bounds().Extents().y);
  const Vec2 off = middle - Vec2(FindChild(node(), "HitTouPoint")->Position());
  return std::abs(off.x) < kReachBeside && off.y > -kReachBelow && off.y < kReachAbove;
}

Ref<Goods> CharaTouModel::PutInSth(Goods& goods) {
  const auto rival = std::ranges::find_if(childGoodss, [&](const Ref<Goods>& worn) { return Replaces(goods, worn); });
  // Copied out of the list before OutVessel, which may change that list. The search also has to
  // come before the base call, or it could find the newcomer itself.
  const Ref<Goods> replaced = rival != childGoodss.end() ? *rival : nullptr;
  if (replaced) OutVessel(*replaced);
  Base::PutInSth(goods);
  return replaced;
}

void CharaTouModel::HowDoInVessel(Goods& goods, Vec3) {
  PlaySound(SoundType::changeToushi);
  const Ref<TouShi> headWear = Ref(goods).As<TouShi>();
  // Head wear snaps to its anchor at once, while masks and earrings drop to a fixed spot.
  if (headWear && !headWear->IsKind(TouShiEnum::mouthMask)) return TouShiResetPos(*headWear);
  HitSth::DropAnim_Nomal(goods, SpotFor(goods), this);
}

void CharaTouModel::TouShiResetPos(TouShi& headWear) {
  const Ref<Node> anchor = node().Find(AnchorOf(headWear)), point = headWear.node().Find("Point");
  if (!anchor || !point) return;
  headWear.KillMoveTweens();
  // Brings the "Point" of the head wear onto the anchor: an anchor at (0, 1) and a point at (0,
  // -0.2) give (0, 1.2). Running moves are stopped first, since they would carry it away again.
  headWear.SetLocalPos({Vec2(anchor->LocalPosition() - point->LocalPosition()), 0});
}

void CharaTouModel::OnInGoods(Goods& goods) {
  goods.SetThisSortingOrder(IsKind(goods, TouShiEnum::hat) ? kHatOrder : kFaceOrder);
  if (const Ref<FloorEarring> earring = Ref(goods).As<FloorEarring>()) {
    // Keeps what follows the first '/'. Without one, find returns npos, adding 1 wraps to 0, and
    // the whole name is used.
    earring->ChangeMbClothes(earring->skinName.substr(earring->skinName.find('/') + 1));
  }
}

// Undoes what being worn changed, so that earrings lie on their card again wherever they go next.
void CharaTouModel::OnOutGoods(Goods& goods) {
  if (const Ref<FloorEarring> earring = Ref(goods).As<FloorEarring>()) earring->SetInitSp();
  if (const Ref<FloorNecklace> necklace = Ref(goods).As<FloorNecklace>()) necklace->ShowPicture(true);
}

}  // namespace tt
