#include "game/props/baby_room/bath_water.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/baby.h"
#include "game/characters/baby_slots.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/bag_ban_goods.h"
#include "game/goods/goods.h"
#include "game/props/baby_room/triggers.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(WaterVessel_babyroom);

namespace {

constexpr float kSinkSeconds = 0.5f;
/// What is not a baby sinks by this share of its height, down to `waterDeep`.
constexpr float kSunkShare = 0.6f;
constexpr float kBobShare = 0.1f, kLongestBob = 0.1f;
constexpr float kBobSeconds = 1;
constexpr float kRiseSeconds = 0.1f;
constexpr std::string_view kWaterLineChild = "waterPos";

bool IsBaby(Goods& goods) { return Ref(goods).Is<Ho_Baby>(); }

/// Everything that shows the goods, but not its splashes and sparkles, hidden pictures included.
template <class T>
std::vector<Ref<T>> Below(Goods& goods) {
  std::vector<Ref<T>> found = goods.node().GetAllBelow<T>(Search::All);
  if constexpr (std::is_same_v<T, Renderer>)
    std::erase_if(found, [](const Ref<Renderer>& picture) { return picture.Is<ParticleSystem>(); });
  return found;
}

/// All goods below the vessel, at any depth: what it holds, and what those hold.
void CollectAll(Vessel& vessel, std::vector<Ref<Goods>>& into) {
  for (const Ref<Goods>& goods : vessel.childGoodss) {
    if (!goods) continue;
    into.push_back(goods);
    for (const Ref<Vessel>& carried : goods->childVessel) {
      if (carried) CollectAll(*carried, into);
    }
  }
}

const MaterialPtr& SpriteDefaultMaterial() {
  static const MaterialPtr material = [] {
    MaterialPtr made = Material::Create(kSpriteShader);
    made->SetInt("_IfMask", 0);
    return made;
  }();
  return material;
}

}  // namespace

const MaterialPtr& WaterVessel_babyroom::SpriteWaterMaterial() {
  static const MaterialPtr material = Material::Create(kSpriteShader);
  return material;
}

void WaterVessel_babyroom::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &WaterVessel_babyroom::SaveRoomData_BeforeB);
  onChildAdded.Add(this, &WaterVessel_babyroom::AddGoodFunc);
  onChildRemoved_B.Add(this, &WaterVessel_babyroom::RemoveGoodFunc);
  onChildAddedFin.Add(this, &WaterVessel_babyroom::CheckWaterFunc);
}

void WaterVessel_babyroom::OnDele() {
  EventManager::UnRegister(EventID::SaveRoomData_BeforeB, this);
  onChildAdded.Remove(this, &WaterVessel_babyroom::AddGoodFunc);
  onChildRemoved_B.Remove(this, &WaterVessel_babyroom::RemoveGoodFunc);
  onChildAddedFin.Remove(this, &WaterVessel_babyroom::CheckWaterFunc);
  for (const Ref<Goods>& goods : childGoodss) {
    if (goods) SetDefMat(*goods);
  }
}

// A rebuild raises no put-in, so a baby found in the tub is offered its bath here. The faucet turns the water on
// again itself, once the place is built.
bool WaterVessel_babyroom::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  AddGoodFunc(goods);
  return true;
}

// Getting in and out

void WaterVessel_babyroom::AddGoodFunc(Goods& goods) {
  if (const Ref<Ho_Baby> baby = Ref(goods).As<Ho_Baby>()) AttachTrigger(*baby, *this);
}

void WaterVessel_babyroom::RemoveGoodFunc(Goods& goods) {
  if (const Ref<Ho_Baby> baby = Ref(goods).As<Ho_Baby>()) {
    baby->RemoveTrigger(this);
    baby->SendSelected(-1);
  }
  if (!isActivate) return;
  SetDefMat(goods);
  SetChildVesselOutWater(goods);
}

void WaterVessel_babyroom::CheckWaterFunc(Goods& goods) {
  if (isActivate) Soak(goods);
}

void WaterVessel_babyroom::Soak(Goods& goods) {
  objHisPos[&goods.node()] = goods.pos();
  InWaterGoodsMove(goods, goods.localPos());
  Wet(goods, WaterLineOf(goods));
  SetChildVesselWater(goods);
}

// The faucet

void WaterVessel_babyroom::ActivateWaterPoolFun() {
  if (isActivate) return;
  isActivate = true;
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (goods) Soak(*goods);
  }
}

void WaterVessel_babyroom::ForbiddenWaterPoolFun() {
  if (!isActivate) return;
  isActivate = false;
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (!goods) continue;
    SetDefMat(*goods);
    goods->moveY_Tween.Kill();
    if (const auto dry = objHisPos.find(&goods->node()); dry != objHisPos.end())
      goods->moveY_Tween = Tweens::MoveY(goods->node(), dry->second.y, kRiseSeconds);
    // As the water's own steps do: the hooks stay on what it carries, and dry it when it is taken out.
    SetChildVesselWater(*goods);
  }
}

void WaterVessel_babyroom::SetRefreshMat() {
  if (!isActivate) return;
  std::vector<Ref<Goods>> everything;
  CollectAll(*this, everything);
  for (const Ref<Goods>& goods : everything) Wet(*goods, WaterLineOf(*goods));
}

// Floating

float WaterVessel_babyroom::DipInWaterDeep(Ref<Goods> goods) {
  if (!goods || IsBaby(*goods)) return waterDeep;
  if (const Ref<Node> line = goods->node().Find(kWaterLineChild)) return line->Position().y - goods->pos().y;
  return std::min(waterDeep, kSunkShare * goods->size.y);
}

void WaterVessel_babyroom::InWaterGoodsMove(Goods& goods, Vec3 localPosition) {
  const float sunk = localPosition.y - DipInWaterDeep(goods);
  const float bob = std::min(kBobShare * goods.size.y, kLongestBob);
  goods.moveY_Tween =
      Tweens::LocalMoveY(goods.node(), sunk, kSinkSeconds).OnComplete(&goods, [goods = Ref(goods), bob] {
        goods->moveY_Tween = Tweens::LocalMoveY(goods->node(), goods->localPos().y + bob, kBobSeconds)
                                 .SetEase(Ease::InOutSine)
                                 .SetLoops(kLoopForever, LoopType::Yoyo);
      });
}

// Where the goods would land in the tub from where it is now, in the world. The tub is never scaled, so this is its
// landing height plus the tub's own height.
float WaterVessel_babyroom::WaterLineOf(Goods& goods) { return GetEndPosInVessel(goods, goods.pos()).y + pos().y; }

void WaterVessel_babyroom::Wet(Goods& goods, float waterLine) {
  SetWaterMat(goods, isUnderCut, maskColor, blendAlpha, waterLine, magnitude, frequency, invWaveLength);
}

// What a bathing goods carries

void WaterVessel_babyroom::SetChildVesselWater(Goods& goods) {
  if (const Ref<Ho_Baby> baby = Ref(goods).As<Ho_Baby>()) {
    for (const Ref<Vessel> hand : {Ref<Vessel>(baby->leftHandVessel), Ref<Vessel>(baby->rightHandVessel)}) {
      if (hand && std::ranges::find(goods.childVessel, hand) == goods.childVessel.end())
        goods.childVessel.push_back(hand);
    }
  }
  for (const Ref<Vessel>& carried : goods.childVessel) {
    if (!carried) continue;
    if (!carried->onChildAddedFin.Has(this, &WaterVessel_babyroom::ChildVesselIn)) {
      carried->onChildAddedFin.Add(this, &WaterVessel_babyroom::ChildVesselIn);
      carried->onChildRemoved_B.Add(this, &WaterVessel_babyroom::ChildVesselRemove);
    }
    for (const Ref<Goods>& held : carried->childGoodss) {
      if (held) SetChildVesselWater(*held);
    }
  }
}

void WaterVessel_babyroom::SetChildVesselOutWater(Goods& goods) {
  for (const Ref<Vessel>& carried : goods.childVessel) {
    if (!carried) continue;
    carried->onChildAddedFin.Remove(this, &WaterVessel_babyroom::ChildVesselIn);
    carried->onChildRemoved_B.Remove(this, &WaterVessel_babyroom::ChildVesselRemove);
    for (const Ref<Goods>& held : carried->childGoodss) {
      if (held) SetChildVesselOutWater(*held);
    }
  }
}

void WaterVessel_babyroom::ChildVesselIn(Goods& goods) {
  for (const Ref<Goods>& bather : childGoodss) {
    if (!bather || !goods.node().IsInside(bather->node())) continue;
    if (isActivate) Wet(goods, WaterLineOf(*bather));
    SetChildVesselWater(goods);
  }
}

void WaterVessel_babyroom::ChildVesselRemove(Goods& goods) {
  SetDefMat(goods);
  SetChildVesselOutWater(goods);
}

// Saving and the drawer

void WaterVessel_babyroom::SaveRoomData_BeforeB() {
  for (const Ref<Goods>& goods : childGoodss) {
    if (!goods) continue;
    const auto dry = objHisPos.find(&goods->node());
    if (dry == objHisPos.end()) continue;
    goods->KillTweens();
    goods->SetPos(WithY(goods->pos(), dry->second.y));
  }
}

void WaterVessel_babyroom::BackBan(BagBanGoods_Back& goods) {
  if (isActivate) SetDefMat(goods);
}

void WaterVessel_babyroom::BackScene(BagBanGoods_Back& goods) {
  if (isActivate) Wet(goods, goods.pos().y + waterDeep);
}

// The look

void WaterVessel_babyroom::SetWaterMat(Goods& goodsItem, bool isUnderCut, Color maskColor, float blendAlpha,
                                       float waterPosY, float magnitude, float frequency, float invWaveLength) {
  const WaterLook look{maskColor, blendAlpha, waterPosY, isUnderCut, magnitude, frequency, invWaveLength};
  goodsItem.mpb = look;
  // Every picture takes the look through its own values, so sprites keep sharing one material and skeletons need no
  // copies of theirs: our skeleton shader reads the same values.
  for (const Ref<Renderer>& picture : Below<Renderer>(goodsItem)) {
    if (const Ref<SpriteRenderer> sprite = picture.As<SpriteRenderer>();
        sprite && sprite->material != SpriteWaterMaterial())
      sprite->material = SpriteWaterMaterial();
    look.Apply(picture->overrides);
  }
}

void WaterVessel_babyroom::SetDefMat(Goods& goodsItem) {
  goodsItem.mpb.reset();
  for (const Ref<Renderer>& picture : Below<Renderer>(goodsItem)) {
    if (const Ref<SpriteRenderer> sprite = picture.As<SpriteRenderer>()) {
      // Only what this kind of water wetted: a picture under another water keeps that water's look.
      if (sprite->material != SpriteWaterMaterial()) continue;
      sprite->material = SpriteDefaultMaterial();
    }
    WaterLook::Remove(picture->overrides);
  }
}

}  // namespace tt
