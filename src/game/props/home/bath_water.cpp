#include "game/props/home/bath_water.h"

#include <algorithm>

#include "game/characters/baby.h"
#include "game/characters/humanoid.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/goods/bag_ban_goods.h"

namespace tt {

DEFINE_TYPE(Furn_WaterVessel);
DEFINE_TYPE(MH_WaterVessel);

namespace {

/// Stands for a bath in a baby's list, so that the baby is offered the baby's bath and not the grown one.
class BabyBathTrigger : public Component, public IInteractionTrigger {
 public:
  COMPONENT(BabyBathTrigger, Component)
  BabyBathTrigger() { interType = InterType::baby_bath; }
  Ref<Goods> triggerGoods() override { return nullptr; }
};

DEFINE_TYPE(BabyBathTrigger);

constexpr std::string_view kBabyBathName = "Baby";
constexpr float kSinkSeconds = 0.5f;
constexpr float kSunkShare = 0.6f;
/// A baby sits in the tank with its head well out of the water.
constexpr float kBabySunkShareInTank = 0.4f;
constexpr float kBobHeight = 0.1f;
constexpr float kBobSeconds = 1;
constexpr float kDrainSeconds = 0.1f;

bool IsBaby(Goods& goods) { return bool(goods.node().Get<Ho_Baby>()); }
Ref<Actor> CharacterIn(Goods& goods) { return goods.node().Get<Humanoid>(); }

void Offer(Actor& bather, IInteractionTrigger& trigger) {
  bather.AddTrigger(&trigger);
  bather.SendSelected(1, &trigger);
}

void Withdraw(Actor& bather, IInteractionTrigger& trigger) {
  bather.RemoveTrigger(&trigger);
  bather.SendSelected(-1);
}

}  // namespace

Furn_WaterVessel::Furn_WaterVessel() { interType = InterType::vessel_bathtub; }

void Furn_WaterVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Furn_WaterVessel::AddGoodFunc);
  onChildRemoved_B.Add(this, &Furn_WaterVessel::RemoveGoodFunc);
  goods1 = node().GetAbove<Goods>();
  if (goods1) {
    goods1->onTouchUp.Add(this, [this] { endMove = StartRoutine(EndMove()); });
    EventManager::Register(EventID::Init_Done, this, [this] { endMove = StartRoutine(EndMove()); });
  }
}

void Furn_WaterVessel::OnDele() {
  if (goods1) EventManager::UnRegister(EventID::Init_Done, this);
  Base::OnDele();
}

IInteractionTrigger& Furn_WaterVessel::BabyTrigger() {
  if (!babyBath) {
    Node& companion = Node::Create(std::string(kBabyBathName), node());
    babyBath = companion.Add<BabyBathTrigger>();
  }
  return *babyBath;
}

void Furn_WaterVessel::CollectPiece() const {
  if (!furnitruePiece.empty()) DontDestory::CollectFurniturePiece(furnitruePiece, pos());
}

// Getting in and out

void Furn_WaterVessel::AddGoodFunc(Goods& goods) {
  if (soundType != SoundType::none) PlaySound(soundType);
  if (const Ref<Actor> character = CharacterIn(goods)) {
    CollectPiece();
    interType = InterType::vessel_bathtub;
    Offer(*character, *this);
  }
  if (const Ref<Ho_Baby> baby = goods.node().Get<Ho_Baby>()) {
    CollectPiece();
    IInteractionTrigger& babyBath = BabyTrigger();
    babyBath.interType = InterType::baby_bath;
    Offer(*baby, babyBath);
  }
}

void Furn_WaterVessel::RemoveGoodFunc(Goods& goods) {
  if (const Ref<Ho_Baby> baby = goods.node().Get<Ho_Baby>()) {
    IInteractionTrigger& babyBath = BabyTrigger();
    babyBath.interType = InterType::baby_bath;
    Withdraw(*baby, babyBath);
  }
  if (const Ref<Actor> character = CharacterIn(goods)) {
    interType = InterType::vessel_bathtub;
    Withdraw(*character, *this);
  }
}

void Furn_WaterVessel::HowDoInWater(Goods& goods, Vec3 endLocalPos) {
  if (isActivate) Base::HowDoInWater(goods, endLocalPos);
}

bool Furn_WaterVessel::InitInVessel(Goods& goods) {
  if (!isActivate) return Vessel::InitInVessel(goods);
  if (!Base::InitInVessel(goods)) return false;
  // A baby's panel keeps no bath of its own across a visit, so the bath lists itself again.
  if (const Ref<Ho_Baby> baby = goods.node().Get<Ho_Baby>(); baby && &BabyTrigger() != this) {
    CollectPiece();
    IInteractionTrigger& babyBath = BabyTrigger();
    babyBath.interType = InterType::baby_bath;
    Offer(*baby, babyBath);
  }
  return true;
}

// Floating

float Furn_WaterVessel::DipInWaterDeep(Ref<Goods> goods) {
  if (!goods || IsBaby(*goods)) return waterDeep;
  if (const Ref<Node> line = goods->node().Find("waterPos")) return line->Position().y - goods->pos().y;
  return std::min(waterDeep, kSunkShare * goods->size.y);
}

void Furn_WaterVessel::InWaterGoodsMove(Goods& goods, Vec3 endLocalPos, bool isInit) {
  onInWater(goods, isInit);
  SetSurfaceLine(goods, endLocalPos.y);
  const float bob = kBobHeight * std::min(goods.size.y, 1.f);
  goods.moveY_Tween = Tweens::LocalMoveY(goods.node(), endLocalPos.y - DipInWaterDeep(goods), isInit ? 0 : kSinkSeconds)
                          .OnComplete(&goods, [goods = Ref(goods), bob] {
                            goods->moveY_Tween =
                                Tweens::LocalMoveY(goods->node(), goods->localPos().y + bob, kBobSeconds)
                                    .SetEase(Ease::InOutSine)
                                    .SetLoops(kLoopForever, LoopType::Yoyo);
                          });
}

// The furniture moved, or the place was built: each goods is seen through the water at the surface line it met, which
// moved with the vessel. The goods' present heights already hold some of their sinking, and are never taken as dry.
Task Furn_WaterVessel::EndMove() {
  co_await Frames(1);
  if (isActivate) RefreshLooks();
}

// The tap

void Furn_WaterVessel::ActivateWaterPoolFun() {
  if (isActivate) return;
  isActivate = true;
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (!goods) continue;
    AddGoods(*goods, {}, goods->pos().y);
    InWaterGoodsMove(*goods, goods->localPos(), false);
  }
}

void Furn_WaterVessel::ForbiddenWaterPoolFun() {
  if (!isActivate) return;
  isActivate = false;
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (!goods) continue;
    RemoveGoods(*goods);
    goods->moveY_Tween.Kill();
    const auto dry = std::ranges::find_if(waterSurfaceYDic, [&](auto& entry) { return entry.first == goods; });
    if (dry != waterSurfaceYDic.end())
      goods->moveY_Tween = Tweens::LocalMoveY(goods->node(), dry->second, kDrainSeconds);
  }
}

void Furn_WaterVessel::BackBan(BagBanGoods_Back& goods) {
  if (isActivate) Base::BackBan(goods);
}

void Furn_WaterVessel::BackScene(BagBanGoods_Back& goods) {
  if (isActivate) InVessel(goods, goods.pos());
}

// The mermaid house's tank

void MH_WaterVessel::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::CloseLoading, this, &MH_WaterVessel::OnClosing);
}

float MH_WaterVessel::DipInWaterDeep(Ref<Goods> goods) {
  if (goods && IsBaby(*goods)) return std::min(waterDeep, kBabySunkShareInTank * goods->size.y);
  return Base::DipInWaterDeep(goods);
}

// The bath's own, the tank itself standing for the baby's bath; and what is in it shows only inside the glass.
void MH_WaterVessel::AddGoodFunc(Goods& goods) {
  Base::AddGoodFunc(goods);
  ChangeMask(MaskInteraction::VisibleInsideMask, goods);
}

void MH_WaterVessel::RemoveGoodFunc(Goods& goods) {
  Base::RemoveGoodFunc(goods);
  ChangeMask(MaskInteraction::None, goods);
}

// Once the place is built, what was saved in the tank shows only inside it.
void MH_WaterVessel::OnClosing() {
  for (const Ref<Goods>& goods : childGoodss) {
    if (goods) ChangeMask(MaskInteraction::VisibleInsideMask, *goods);
  }
}

}  // namespace tt
