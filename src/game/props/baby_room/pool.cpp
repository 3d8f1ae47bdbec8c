#include "game/props/baby_room/pool.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/characters/baby.h"
#include "game/goods/goods.h"
#include "game/props/baby_room/triggers.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(WaterPool_Vessel);
DEFINE_TYPE(Ho_WaterPool_Vessel);

namespace {

constexpr float kLongestSideways = 0.2f;
constexpr float kFallShare = 0.2f;
/// What a rebuilt pool waits before it drops its things back in.
constexpr float kRebuildSeconds = 0.1f;

bool IsBaby(Goods& goods) { return Ref(goods).Is<Ho_Baby>(); }

}  // namespace

bool WaterPool_Vessel::CanInVessel(Goods& goods) { return IsBaby(goods) || Base::CanInVessel(goods); }

float WaterPool_Vessel::WaterLineOf(Goods& goods) {
  return node().ToWorld({0, GetEndPosInVessel(goods, goods.pos()).y, 0}).y;
}

// The faucet

void WaterPool_Vessel::ActivateWaterPoolFun() {
  if (isHadOpen) return;
  isActivate = isHadOpen = true;
  // What the pool holds sinks, and is wetted with all that it holds in turn. What it holds stays where it is held.
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (!goods) continue;
    InWaterGoodsMove(*goods, goods->localPos(), false);
    AddGoods(*goods, {}, WaterLineOf(*goods));
  }
}

void WaterPool_Vessel::ForbiddenWaterPoolFun() {
  if (!isHadOpen) return;
  isActivate = isHadOpen = false;
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (!goods) continue;
    RemoveGoods(*goods);
    goods->moveY_Tween.Kill();
    const float lift = IsBaby(*goods) ? kDrainedBabyLift : kDrainedLiftShare * goods->size.y;
    goods->SetLocalPos({goods->localPos().x, goods->endlocalPos.y + lift, 0});
  }
}

void WaterPool_Vessel::SetRefreshMat() {
  if (!isActivate) return;
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (goods) AddGoods(*goods, {}, WaterLineOf(*goods));
  }
}

// Getting in

void WaterPool_Vessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  goods.endlocalPos = goods.localPos();
  const Vec3 end = HitSth::SortingGoods(this, GetEndPosInVessel(goods, dropPos), goods);
  const float sideways = std::min(std::abs(goods.localPos().x - end.x), kLongestSideways);
  const float down = std::max(sideways, kFallShare * std::sqrt(std::abs(goods.localPos().y - end.y)));
  goods.KillMoveTweens();
  goods.moveX_Tween = Tweens::LocalMoveX(goods.node(), end.x, sideways);
  goods.moveY_Tween = Tweens::LocalMoveY(goods.node(), end.y, down)
                          .SetEase(Ease::InQuad)
                          .OnComplete(this, [this, landed = Ref(goods), end] {
                            if (landed) Landed(*landed, end.y);
                          });
}

void WaterPool_Vessel::Landed(Goods& goods, float landingY) {
  goods.KillMoveTweens();
  goods.endlocalPos = goods.localPos();
  if (!isActivate) return SetDefMat(goods);
  AddGoods(goods, {}, node().ToWorld({0, landingY, 0}).y);
  InWaterGoodsMove(goods, goods.localPos(), false);
}

void WaterPool_Vessel::ReplayDrop(Goods& goods, float posY) { HowDoInVessel(goods, {goods.pos().x, posY, 0}); }

// A rebuilt pool holds its things at once, and a moment later drops each again, so that it lands as the water is by
// then: the faucet turns the water back on as the place is built.
bool WaterPool_Vessel::InitInVessel(Goods& goods) {
  if (!Vessel::InitInVessel(goods)) return false;
  Tweens::After(*this, kRebuildSeconds, [this, held = Ref(goods)] {
    Log::Debug("--- 进器 + {}", isActivate);
    if (held && held->parentVessel.get() == this) ReplayDrop(*held, held->pos().y);
  });
  return true;
}

// The baby's bath

void Ho_WaterPool_Vessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Ho_WaterPool_Vessel::AddGoodFunc);
  onChildRemoved.Add(this, &Ho_WaterPool_Vessel::RemoveGoodFunc);
}

void Ho_WaterPool_Vessel::OnCollect() {
  Base::OnCollect();
  onChildAdded.Remove(this, &Ho_WaterPool_Vessel::AddGoodFunc);
  onChildRemoved.Remove(this, &Ho_WaterPool_Vessel::RemoveGoodFunc);
}

// A rebuild raises no put-in, so the pool offers a baby found in it the bath itself.
bool Ho_WaterPool_Vessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  AddGoodFunc(goods);
  return true;
}

void Ho_WaterPool_Vessel::AddGoodFunc(Goods& goods) {
  if (const Ref<Ho_Baby> baby = Ref(goods).As<Ho_Baby>()) AttachTrigger(*baby, *this);
}

void Ho_WaterPool_Vessel::RemoveGoodFunc(Goods& goods) {
  if (const Ref<Ho_Baby> baby = Ref(goods).As<Ho_Baby>()) {
    baby->RemoveTrigger(this);
    baby->SendSelected(-1);
  }
}

}  // namespace tt
