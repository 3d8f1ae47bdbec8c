#include "game/places/coffee_shop/coffee_props.h"

#include "game/core/enums/character_enums.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/toward.h"
#include "game/maker/make_chara_data.h"
#include "game/props/photo.h"
#include "game/services/analytics.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(CS_CupCharaVessel);
DEFINE_TYPE(CS_FoodBoxVessel);
DEFINE_TYPE(CS_PhotoVessel);
DEFINE_TYPE(Qob_InterVessel);
DEFINE_TYPE(Qob_WuGuiTang);
DEFINE_TYPE(Qob_WuGuiTangVessel);
DEFINE_TYPE(Qob_YuDanGao);
DEFINE_TYPE(CS_BtnClickFirebase);

namespace {

// How much higher than a grown-up a child and a baby sit in a cup seat, so that each looks out over its rim.
constexpr float kChildSeat = 0.645f, kBabySeat = 1.283f;
constexpr std::string_view kChildFigure = "3", kBabyFigure = "4";

}  // namespace

// The cup seat

Vec3 CS_CupCharaVessel::SeatFor(const Goods& goods) {
  // Her own characters carry no made look, and sit as grown-ups do.
  const Ref<IMakeChara> look = goods.node().Get<IMakeChara>();
  if (!look) return Vec3(0);
  const std::string* figure = look->CurMakeData.SkinDict.Find(ClothesPartType::figure);
  if (!figure) return Vec3(0);
  if (*figure == kChildFigure) return {0, kChildSeat, 0};
  if (*figure == kBabyFigure) return {0, kBabySeat, 0};
  return Vec3(0);
}

void CS_CupCharaVessel::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  const Vec3 seat = SeatFor(goods);
  const Vec3 at = goods.localPos();
  goods.SetLocalPos({at.x, at.y, 0});
  goods.SetThisSortingOrder(node().SiblingIndex());
  if (putInEase != Ease::Unset) HitSth::DropAnim_Nomal(goods, seat, this);
}

// The food box

void CS_FoodBoxVessel::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::UpdateRoomFixedSaveThing, this, &CS_FoodBoxVessel::ReseatAll);
}

void CS_FoodBoxVessel::OnDele() {
  Base::OnDele();
  EventManager::UnRegister(EventID::UpdateRoomFixedSaveThing, this, &CS_FoodBoxVessel::ReseatAll);
}

bool CS_FoodBoxVessel::CanInVesselTitle(Goods& goods) {
  return goods.HasTitle(_MyTitleEnum::food) || goods.HasTitle(_MyTitleEnum::cup);
}

void CS_FoodBoxVessel::ReseatAll() {
  // A copy, since each leaves the list and comes back to its end.
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (!goods) continue;
    goods->OutVessel(true);
    InVessel(*goods, goods->pos());
  }
}

// The photo board

void CS_PhotoVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [](Goods&) { MyFlurry::LogEvent("咖啡店贴照片的次数"); });
}

bool CS_PhotoVessel::CanInVessel(Goods& goods) {
  const Ref<IInteractionTrigger> trigger = goods.node().Get<IInteractionTrigger>();
  const bool isPhoto = goods.node().Get<TevPhotoToy>() || (trigger && trigger->interType == InterType::photo);
  return isPhoto && Base::CanInVessel(goods);
}

// The turning seat

void Qob_InterVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods& goods) {
    if (toward == 0 || !goods.IsCharacter()) return;
    if (const Ref<IToward> turning = goods.node().Get<IToward>()) turning->SwitchToward(toward);
  });
}

// The turtle jellies' shelf

bool Qob_WuGuiTangVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<Qob_WuGuiTang>() && Base::CanInVessel(goods);
}

// The vanishing cake

void Qob_YuDanGao::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] { StartRoutine(CreateCutFun(), "CreateCutFun"); });
}

Task Qob_YuDanGao::CreateCutFun() {
  canRebuild = false;
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, node().Parent(), pos());
  SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
  co_await NextFrame();
}

// Counting taps

void CS_BtnClickFirebase::Start() {
  Base::Start();
  if (!collBtn) collBtn = node().Get<MyCollButton>();
  if (!collBtn) return;
  collBtn->onTouchClick.Add(this, [this] {
    if (!firebaseStr.empty()) MyFlurry::LogEvent(firebaseStr);
  });
}

}  // namespace tt
