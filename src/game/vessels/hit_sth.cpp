#include "game/vessels/hit_sth.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/goods/drawer.h"
#include "game/goods/goods.h"
#include "game/touch/my_global.h"
#include "game/vessels/chara_inside_vessel.h"
#include "game/vessels/landing_point.h"
#include "game/vessels/vessel_choice.h"

namespace tt::HitSth {
namespace {

constexpr float kMouthRadius = 0.5f;
/// Characters whose depths differ by no more than this stand level with one another.
constexpr float kOneDepth = 0.05f;

// Inside a sorting group a goods has an order around this one, less by one for each pixel that it stands higher.
constexpr int kGoodsOrder = 1000;
constexpr float kHeightPerDepth = 30;

constexpr float kHopHeight = 0.5f;
constexpr float kHopDownSeconds = 0.15f;
/// The share of a bouncing fall that has passed when it first meets the ground.
constexpr float kFirstBounce = 1 / 2.75f;

/// How far clear of the side of a character a thing that she hid is dropped again.
constexpr float kBesideMargin = 0.2f;

constexpr float kAppearHeight = 0.6f;
constexpr float kAppearGrowSeconds = 0.5f;
constexpr float kAppearDropSeconds = 0.3f;

CharaSlots UsableSlots(_MyTitleEnum kind) {
  CharaSlots slots;
  const CharaSlotsByKind& all = MyGlobal::Instance().AllCharaVesselDic;
  if (const auto found = all.find(kind); found != all.end()) slots = found->second;
  std::erase_if(slots, [](const Ref<CharaInsideVessel>& slot) { return !slot || !slot->IsUsable(); });
  std::ranges::stable_sort(slots, {}, [](const Ref<CharaInsideVessel>& slot) { return slot->pos().z; });
  return slots;
}

Ref<CharaInsideVessel> FirstWilling(_MyTitleEnum kind, Goods& goods) {
  for (const Ref<CharaInsideVessel>& slot : UsableSlots(kind)) {
    if (slot->CanInVessel(goods)) return slot;
  }
  return {};
}

float DepthInGroup(Vessel& vessel, float foot) {
  const float firstChild = vessel.node().ChildCount() > 0 ? vessel.node().Child(0).LocalPosition().z : 0;
  switch (vessel.zBaseType) {
    case InVesselZBaseType::baseChild0Z:
      return foot / kHeightPerDepth + firstChild;
    case InVesselZBaseType::child0Z:
      return firstChild;
    case InVesselZBaseType::posY:
      return foot + vessel.pos().y;
    default:
      return foot / kHeightPerDepth;
  }
}

Tween ThenTell(Ref<Vessel> vessel, Goods& goods, Tween move) {
  return move.OnComplete(&goods, [vessel, goods = Ref(goods)] {
    if (vessel) vessel->onChildAddedFin(*goods);
  });
}

void Fall(Goods& goods, Vec3 landing, Ref<Vessel> vessel) {
  constexpr float kSidewaysSpeed = 5, kLongestSideways = 0.5f, kSidewaysShare = 0.3f;
  const Vec3 way = goods.localPos() - landing;
  const float seconds = std::max(FallSeconds(way.y), std::min(std::abs(way.x) / kSidewaysSpeed, kLongestSideways));
  goods.moveY_Tween =
      ThenTell(vessel, goods, Tweens::LocalMoveY(goods.node(), landing.y, seconds).SetEase(Ease::OutBounce));
  goods.moveX_Tween = Tweens::LocalMoveX(goods.node(), landing.x, kSidewaysShare * seconds);
  goods.PlayLandingSoundIn(kFirstBounce * seconds);
}

void Hop(Goods& goods, Vec3 landing, Ref<Vessel> vessel) {
  const auto comeDown = [goods = Ref(goods), landing, vessel] {
    const Tween down = Tweens::LocalMoveY(goods->node(), landing.y, kHopDownSeconds).SetEase(Ease::InCubic);
    goods->moveY_Tween = ThenTell(vessel, *goods, down);
  };
  goods.moveY_Tween = Tweens::LocalMoveY(goods.node(), landing.y + kHopHeight, kSettleSeconds)
                          .SetEase(Ease::InOutSine)
                          .OnComplete(&goods, comeDown);
  goods.moveX_Tween = Tweens::LocalMoveX(goods.node(), landing.x, kSettleSeconds);
  goods.endlocalPos = landing;
  goods.PlayLandingSoundIn(kSettleSeconds + kHopDownSeconds);
}

/// Its collider's bounds where it comes to rest.
Rect RestingBounds(Goods& goods) {
  const Ref<Node> parent = goods.node().Parent();
  const Vec2 rest = parent ? Vec2(parent->ToWorld(goods.endlocalPos)) : Vec2(goods.endlocalPos);
  const Vec2 shift = rest - Vec2(goods.pos());
  const Ref<Collider> area = goods.this_Coll2D();
  const Rect now = area ? area->Bounds() : Rect{Vec2(goods.pos()), Vec2(goods.pos())};
  return {now.min + shift, now.max + shift};
}

/// A character of the place who takes the touches on that spot, being drawn over the goods there.
Ref<Goods> CharacterOver(Goods& goods, Vec2 spot) {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  if (!place) return {};
  for (const Ref<Goods>& character : MyGlobal::Instance().allChara) {
    if (!character || character.get() == &goods || !character->node().ActiveInHierarchy()) continue;
    if (!character->node().IsInside(*place) || goods.node().IsInside(character->node())) continue;
    const Ref<Collider> body = character->this_Coll2D();
    if (body && body->Bounds().Contains(spot) && IsDrawnOver(character->node(), goods.node())) return character;
  }
  return {};
}

/// The front-most first. Those standing on one floor stand at one depth, give or take a hair, and of them the one it
/// is let go over comes first: else a plate let go over one girl's hand would go to the girl beside her, who came into
/// the place before her.
void PutInAskingOrder(std::vector<Ref<ICharaInsideVesselPar>>& owners, Goods& goods) {
  const auto depth = [](const Ref<ICharaInsideVesselPar>& owner) { return owner->OwnerNode().Position().z; };
  const Ref<Collider> area = goods.this_Coll2D();
  const Vec2 middle = area ? area->Bounds().Center() : Vec2(goods.pos());
  const auto distance = [&](const Ref<ICharaInsideVesselPar>& owner) {
    return glm::distance(Vec2(owner->OwnerNode().Position()), middle);
  };
  std::ranges::stable_sort(owners, {}, depth);
  for (auto level = owners.begin(); level != owners.end();) {
    const float front = depth(*level);
    const auto behind =
        std::find_if(level, owners.end(), [&](auto& owner) { return depth(owner) > front + kOneDepth; });
    std::ranges::stable_sort(level, behind, {}, distance);
    level = behind;
  }
}

}  // namespace

// Characters

float hitCharaVesselDis(_MyTitleEnum kind) {
  switch (kind) {
    case _MyTitleEnum::characters_Wing:
      return 1;
    case _MyTitleEnum::characters_Tou:
      return 0.9f;
    case _MyTitleEnum::character_Mouth:
    case _MyTitleEnum::characters_body:
      return 0.7f;
    case _MyTitleEnum::characters_hand:
      return 0.6f;
    default:
      return 0;
  }
}

Ref<CharaInsideVessel> HitCharaVessel(Goods& goods) { return HitCharaVessel(goods, goods.hitCharaTitles); }

Ref<CharaInsideVessel> HitCharaVessel(Goods& goods, const std::vector<_MyTitleEnum>& hitCharaTitles) {
  if (std::ranges::count(hitCharaTitles, 0.f, hitCharaVesselDis) > 0)
    Log::Error("charaVesselTypes 含有除小人容器外其他容器");

  std::vector<Ref<ICharaInsideVesselPar>> owners = MyGlobal::Instance().charaInsideVesselPars;
  // Nobody can hold themselves, or whoever holds them. Those stored in the drawer take only what it may keep, or the
  // rest would be stored with them.
  const bool isDrawerItem = dynamic_cast<IInBagBanStuff*>(&goods) != nullptr;
  std::erase_if(owners, [&](const Ref<ICharaInsideVesselPar>& owner) {
    return !owner || owner->OwnerNode().IsInside(goods.node()) ||
           (!isDrawerItem && owner->OwnerNode().GetAbove<IDrawer>());
  });
  PutInAskingOrder(owners, goods);
  for (const Ref<ICharaInsideVesselPar>& owner : owners) {
    for (const _MyTitleEnum kind : hitCharaTitles) {
      for (const Ref<CharaInsideVessel> slot : owner->SlotsOf(kind)) {
        if (!slot || !slot->node().ActiveInHierarchy() || !slot->CanInVessel(goods)) continue;
        slot->InVessel(goods);
        return slot;
      }
    }
  }
  return {};
}

void _HitHand(ICharaInsideVesselPar& charaInsideVesselPar, Goods& huazhuangGoods) {
  const CharaSlots& hands = charaInsideVesselPar.SlotsOf(_MyTitleEnum::characters_hand);
  if (hands.empty() || std::ranges::count(huazhuangGoods.hitCharaTitles, _MyTitleEnum::characters_hand) == 0) return;
  const auto distance = [&](const Ref<CharaInsideVessel>& hand) {
    return glm::distance(Vec2(hand->HitPointTf().Position()), Vec2(huazhuangGoods.pos()));
  };
  std::ranges::min(hands, {}, distance)->InVessel(huazhuangGoods);
}

Ref<CharaInsideVessel> _HitTou_OnDrag(Goods& foodGoods) {
  return FirstWilling(_MyTitleEnum::characters_Tou, foodGoods);
}

Ref<CharaInsideVessel> _HitMouth_OnDrag(Goods& foodGoods) {
  return FirstWilling(_MyTitleEnum::character_Mouth, foodGoods);
}

bool _HitMouth_OnDrag(Vec2 hitPos) {
  return std::ranges::any_of(UsableSlots(_MyTitleEnum::character_Mouth), [&](const Ref<CharaInsideVessel>& mouth) {
    return glm::distance(Vec2(mouth->pos()), hitPos) <= kMouthRadius;
  });
}

// Carrying

void _HitVessel_OnDrag(Vec2 rayOrigin, Goods& dragGoods, _MyTitleEnum hitTitle) {
  VesselHits hits = VesselsUnder(dragGoods, MyGlobal::Fit_InScene(dragGoods, rayOrigin));
  std::erase_if(hits,
                [&](auto& hit) { return hit.vessel->Mytitle != hitTitle || !hit.vessel->CanInVessel(dragGoods); });
  if (const Ref<Vessel> vessel = ChooseVessel(hits)) vessel->HitSth_Drag();
}

std::vector<Ref<IDragHitTar>> DragTargetsUnder(const Collider& coll2D) {
  std::vector<Ref<IDragHitTar>> hits;
  const Rect bounds = coll2D.Bounds();
  for (const Ref<IDragHitTar>& target : MyGlobal::Instance().AllDragHitTars) {
    const Ref<Collider> area = target ? target->HitColl2D() : nullptr;
    if (area && area->IsActive() && area->Bounds().Overlaps(bounds)) hits.push_back(target);
  }
  return hits;
}

// Coming to rest

Vec3 _HitRock_EndLPos(Goods& inGoods, Vec3 dropPos, Vessel& myVessel) {
  return {LandingPoint(Surface::Of(myVessel), myVessel.node().ToLocal(dropPos), inGoods.size), 0};
}

Vec3 SortingGoods(Ref<Vessel> myVessel, Vec3 endLocalPos, Goods& tarGoods) {
  const float foot = endLocalPos.y + (tarGoods.sortPoint ? tarGoods.sortPoint->LocalPosition().y : 0);
  if (myVessel && myVessel->node().GetAbove<SortingGroup>()) {
    tarGoods.SetThisSortingOrder(kGoodsOrder + static_cast<int>(-kPixelsPerUnit * foot));
    tarGoods.SetLocalPos({Vec2(tarGoods.localPos()), DepthInGroup(*myVessel, foot)});
  } else {
    const Ref<Node> base = myVessel ? myVessel->node() : tarGoods.node().Parent();
    tarGoods.SetPos({Vec2(tarGoods.pos()), foot + (base ? base->Position().y : 0)});
  }
  return {Vec2(endLocalPos), tarGoods.localPos().z};
}

void DropAnim_Nomal(Goods& inGoods, Vec3 endPosLTemp, Ref<Vessel> parVessel) {
  inGoods.KillMoveTweens();
  if (parVessel && parVessel->putInEase != Ease::OutBounce) {
    const Tween move = Tweens::LocalMove(inGoods.node(), endPosLTemp, kSettleSeconds).SetEase(parVessel->putInEase);
    inGoods.move_Tween = ThenTell(parVessel, inGoods, move);
  } else if (inGoods.localPos().y > endPosLTemp.y + kHopHeight) {
    Fall(inGoods, endPosLTemp, parVessel);
  } else {
    Hop(inGoods, endPosLTemp, parVessel);
  }
}

float FallSeconds(float height) { return std::sqrt(height) / 2; }

void LastTfReInVessel(Goods& lastTfGoods, Vec2 dropPos) {
  lastTfGoods.node().SetParent(MyGlobal::activeRoom_Tf());
  lastTfGoods.SetThisSortingOrder(0);
  lastTfGoods.TurnUpright();
  lastTfGoods.scaleTween = Tweens::Scale(lastTfGoods.node(), lastTfGoods.defScale, kSettleSeconds);
  lastTfGoods.HitVessel(dropPos);
}

std::optional<Vec2> BesideWhoeverHides(Goods& goods, Vec2 origin) {
  // A character, however small, is big enough to be found behind another.
  if (goods.IsCharacter() || !goods.node().ActiveInHierarchy()) return {};
  const Rect resting = RestingBounds(goods);
  const Ref<Goods> hider = CharacterOver(goods, resting.Center());
  if (!hider) return {};
  const Rect body = hider->this_Coll2D()->Bounds();
  const float reach = resting.Extents().x + kBesideMargin;
  const Vec2 left{body.min.x - reach, origin.y}, right{body.max.x + reach, origin.y};
  const bool isLeftNearer = origin.x < body.Center().x;
  // At an end of the place the nearer side may be out of it, and the spot would be moved back behind her.
  const Vec2 nearer = MyGlobal::Fit_InScene(goods, isLeftNearer ? left : right);
  return body.Contains({nearer.x, body.min.y}) ? MyGlobal::Fit_InScene(goods, isLeftNearer ? right : left) : nearer;
}

// Appearing

void RebuildAnim(Goods& rebGoods, Action onRebuildComplate) {
  // The node alone is raised, so that a save in the meantime does not leave it in the air.
  const Vec3 spot = rebGoods.localPos();
  rebGoods.endlocalPos = spot;
  rebGoods.node().SetLocalPosition(spot + Vec3(0, kAppearHeight, 0));
  RebuildAnim_JustScale(rebGoods, [goods = Ref(rebGoods), spot, done = std::move(onRebuildComplate)] {
    goods->moveY_Tween = Tweens::LocalMoveY(goods->node(), spot.y, kAppearDropSeconds).SetEase(Ease::OutBounce);
    if (done) goods->moveY_Tween.OnComplete(goods.get(), done);
  });
}

void RebuildAnim_JustScale(Goods& rebGoods, Action onRebuildComplate) {
  rebGoods.SetLocalScale(Vec3(0));
  rebGoods.scaleTween = Tweens::Scale(rebGoods.node(), rebGoods.defScale, kAppearGrowSeconds);
  if (onRebuildComplate) rebGoods.scaleTween.OnComplete(&rebGoods, std::move(onRebuildComplate));
}

Tween ShrinkAway(Goods& goods, float seconds) {
  const Vec3 fullSize = goods.endlocalScale;
  goods.scaleTween = Tweens::Scale(goods.node(), 0, seconds);
  goods.endlocalScale = fullSize;
  return goods.scaleTween;
}

}  // namespace tt::HitSth
