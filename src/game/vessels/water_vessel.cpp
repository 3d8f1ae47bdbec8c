/*
 * Drops goods into water, gives them its look and makes them float. A drop runs from HowDoInVessel
 * through a fall to HowDoInWater, which wets the goods, and on to InWaterGoodsMove, which sinks it
 * and may set it bobbing; a rebuild enters by InitInVessel and skips the fall. Two records join
 * these steps: waterSurfaceYDic keeps the local height at which a goods met the water, and the
 * goods' own mpb holds its wet look. Wetting also reaches into the goods' child vessels and
 * listens there, so RemoveGoods has to undo both.
 */
#include "game/vessels/water_vessel.h"

#include <algorithm>

#include "game/core/entity/effect.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/bag_ban_goods.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/slot_owner.h"

namespace tt {

DEFINE_TYPE(WaterVessel);
DEFINE_TYPE(CanInWater_Vessel);

namespace {

constexpr float kLongestSideways = 0.2f;
/// A drop into water has no bounces, and so takes this share of a fall's time.
constexpr float kPlungeShare = 0.4f;
constexpr float kSinkSeconds = 0.5f;
constexpr float kSunkShare = 0.6f;
constexpr float kBobHeight = 0.1f;
constexpr float kBobSeconds = 1;

/// All that shows the goods, but not its steam or its sparkles.
std::vector<Ref<Renderer>> PicturesOf(Goods& goods) {
  std::vector<Ref<Renderer>> pictures = goods.node().GetAllBelow<Renderer>(Search::All);
  std::erase_if(pictures, [](const Ref<Renderer>& picture) { return picture.Is<ParticleSystem>(); });
  return pictures;
}

bool IsPerson(Ref<Goods> goods) { return goods.Is<ITownsperson>(); }

}  // namespace

void WaterVessel::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &WaterVessel::SaveRoomData_BeforeB);
  EventManager::Register(EventID::ScaleSlider, this, &WaterVessel::ScaleResetAllGoods);
  onInWater.Add(this, &WaterVessel::OnInWater);
  onChildRemoved_B.Add(this, &WaterVessel::ChildRemove);
}

void WaterVessel::OnDele() {
  for (const Ref<Goods>& goods : childGoodss) {
    if (goods) Dry(*goods);
  }
}

// Getting in

void WaterVessel::HowDoInVessel(Goods& inGoods, Vec3 dropPos) {
  const Vec3 landing = HitSth::SortingGoods(this, GetEndPosInVessel(inGoods, dropPos), inGoods);
  SetSurfaceLine(inGoods, landing.y);

  const Vec2 way = glm::abs(Vec2(inGoods.localPos() - landing));
  const float sideways = std::min(way.x, kLongestSideways);
  // The drop never ends before the sideways move, because the landing hangs on the vertical tween
  // alone. With way.x at 3 the sideways move takes 0.2 s; if FallSeconds gives 1, the drop takes
  // 0.4 s, and if it gives 0, the drop takes 0.2 s as well.
  const float down = std::max(sideways, kPlungeShare * HitSth::FallSeconds(way.y));
  inGoods.KillMoveTweens();
  inGoods.moveX_Tween = Tweens::LocalMoveX(inGoods.node(), landing.x, sideways);
  inGoods.moveY_Tween = Tweens::LocalMoveY(inGoods.node(), landing.y, down)
                            .SetEase(Ease::InQuad)
                            .OnComplete(this, [this, goods = Ref(inGoods), landing] {
                              HowDoInWater(*goods, landing);
                              onChildAddedFin(*goods);
                            });
}

void WaterVessel::HowDoInWater(Goods& inGoods, Vec3 endLocalPos) {
  AddGoods(inGoods, {}, WorldHeightOf(endLocalPos.y));
  InWaterGoodsMove(inGoods, endLocalPos, false);
  const GoData splash = SpawnManager::CreatEffect(EffectBaseIdType::waterdrops, node(), inGoods.pos());
  if (const Ref<Effect> effect = splash.Get<Effect>()) effect->SetSortingOrder(inGoods.ThisSortingOrder() + 1);
}

// The position that a rebuild restores is taken as the surface line, which is where
// SaveRoomData_BeforeB leaves it. From there the goods sinks in no time and without a splash.
bool WaterVessel::InitInVessel(Goods& inGoods) {
  if (!Base::InitInVessel(inGoods)) return false;
  AddGoods(inGoods, {}, inGoods.pos().y);
  InWaterGoodsMove(inGoods, inGoods.localPos(), true);
  return true;
}

void WaterVessel::SettleAsAuthored(Goods& goods) {
  goods.SetLocalPos(HitSth::SortingGoods(this, GetEndPosInVessel(goods, goods.pos()), goods));
}

void WaterVessel::OnInWater(Goods& /*inGoods*/, bool isInit) {
  if (!isInit) PlaySound(SoundType::inWater);
}

// Floating

void WaterVessel::InWaterGoodsMove(Goods& inGoods, Vec3 endLocalPos, bool isInit) {
  onInWater(inGoods, isInit);
  SetSurfaceLine(inGoods, endLocalPos.y);
  const float dip = DipInWaterDeep(inGoods);
  inGoods.moveY_Tween = Tweens::LocalMoveY(inGoods.node(), endLocalPos.y - dip, isInit ? 0 : kSinkSeconds);
  // What reaches the bottom lies still.
  if (IsPerson(inGoods) || dip >= waterDeep) return;
  inGoods.moveY_Tween.OnComplete(&inGoods, [goods = Ref(inGoods)] {
    // Read when the sinking is over, so the goods bobs between its resting height and this crest.
    // A goods of size.y 0.5 rises 0.05; from size.y 1 upward the rise stays at 0.1.
    const float crest = goods->localPos().y + kBobHeight * std::min(goods->size.y, 1.f);
    goods->moveY_Tween = Tweens::LocalMoveY(goods->node(), crest, kBobSeconds)
                             .SetEase(Ease::InOutSine)
                             .SetLoops(kLoopForever, LoopType::Yoyo);
  });
}

// Without a waterPos node and with waterDeep at 0.8, a goods of size.y 1 sinks 0.6 and bobs, while
// one of size.y 2 would sink 1.2, is held at 0.8 and lies still.
float WaterVessel::DipInWaterDeep(Ref<Goods> inGoods) {
  if (!inGoods || IsPerson(inGoods)) return waterDeep;
  if (const Ref<Node> line = inGoods->node().Find("waterPos")) return line->Position().y - inGoods->pos().y;
  return std::min(waterDeep, kSunkShare * inGoods->size.y);
}

// Replaces the old entry, so that a goods has one line at most: a drop records it at the start of
// the fall and again on reaching the water.
void WaterVessel::SetSurfaceLine(Goods& goods, float localY) {
  std::erase_if(waterSurfaceYDic, [&](auto& entry) { return entry.first.get() == &goods; });
  waterSurfaceYDic.emplace_back(goods, localY);
}

void WaterVessel::SaveRoomData_BeforeB() {
  for (const auto& [goods, surfaceY] : std::exchange(waterSurfaceYDic, {})) {
    if (!goods || goods->parentVessel.get() != this) continue;
    // A bobbing tween left running would carry the goods off its surface line again.
    goods->KillTweens();
    goods->SetLocalPos(WithY(goods->endlocalPos, surfaceY));
  }
}

void WaterVessel::ChildRemove(Goods& outGoods) {
  RemoveGoods(outGoods);
  std::erase_if(waterSurfaceYDic, [&](auto& entry) { return entry.first.get() == &outGoods; });
}

// The look

float WaterVessel::WorldHeightOf(float localY) const { return node().ToWorld({0, localY, 0}).y; }

WaterLook WaterVessel::LookAt(float waterPosY) const {
  return {maskColor, blendAlpha, waterPosY, isUnderCut, magnitude, frequency, invWaveLength};
}

// The same mpb or posY is handed down through all that the goods holds, so cargo is cut at its
// carrier's waterline and not at a height of its own.
void WaterVessel::AddGoods(Goods& goods, std::optional<WaterLook> mpb, float posY) {
  Wet(goods, mpb.value_or(LookAt(posY)));
  for (const Ref<Vessel>& vessel : goods.childVessel) {
    if (!vessel) continue;
    // ScaleResetAllGoods comes here again for goods that are already wet, and a second
    // subscription would run the handlers twice.
    if (!vessel->onChildAdded.Has(this, &WaterVessel::GoodsInChildVessel)) {
      vessel->onChildAdded.Add(this, &WaterVessel::GoodsInChildVessel);
      vessel->onChildRemoved_B.Add(this, &WaterVessel::RemoveGoods);
    }
    for (const Ref<Goods>& held : vessel->childGoodss) {
      if (held) AddGoods(*held, mpb, posY);
    }
  }
}

void WaterVessel::RemoveGoods(Goods& goods) {
  Dry(goods);
  for (const Ref<Vessel>& vessel : goods.childVessel) {
    if (!vessel) continue;
    vessel->onChildAdded.Remove(this, &WaterVessel::GoodsInChildVessel);
    vessel->onChildRemoved_B.Remove(this, &WaterVessel::RemoveGoods);
    for (const Ref<Goods>& held : vessel->childGoodss) {
      if (held) RemoveGoods(*held);
    }
  }
}

// The event names only the goods that came in, so its carrier is found through the node tree,
// among the wet goods of this vessel. The 0 has no effect, since carrier->mpb holds a value here.
void WaterVessel::GoodsInChildVessel(Goods& inGoods) {
  for (const Ref<Goods>& carrier : childGoodss) {
    if (carrier && carrier->mpb && inGoods.node().IsInside(carrier->node())) AddGoods(inGoods, carrier->mpb, 0);
  }
}

// Scaling changes the world height of the water while the local surface line stays, so each look
// is worked out anew. Goods without an mpb are passed over, such as one still on its first fall.
void WaterVessel::ScaleResetAllGoods() {
  for (const auto& [goods, surfaceY] : waterSurfaceYDic) {
    if (goods && goods->mpb) AddGoods(*goods, {}, WorldHeightOf(surfaceY));
  }
}

void WaterVessel::BackBan(BagBanGoods_Back& goods) { Dry(goods); }

// Puts the surface waterDeep above the goods, as for something lying at full depth: at height 2
// with waterDeep 0.8, the line is at 2.8.
void WaterVessel::BackScene(BagBanGoods_Back& goods) { Wet(goods, LookAt(goods.pos().y + waterDeep)); }

void WaterVessel::Wet(Goods& goods, const WaterLook& look) {
  SetWaterMat(goods, look);
  if (theType != MaskInteraction::None) ChangeMask(theType, goods);
}

void WaterVessel::Dry(Goods& goods) {
  SetDefMat(goods);
  if (theType != MaskInteraction::None) ChangeMask(MaskInteraction::None, goods);
}

void WaterVessel::SetWaterMat(Goods& goodsItem, const WaterLook& mpb) {
  // Such a toy returns before mpb is stored, so the code that tests mpb does not count it as wet.
  if (const auto toy = goodsItem.node().Get<IWaterToy>()) return toy->InWaterFun(MaskInteraction::VisibleOutsideMask);
  goodsItem.mpb = mpb;
  for (const Ref<Renderer>& picture : PicturesOf(goodsItem)) mpb.Apply(picture->overrides);
}

void WaterVessel::SetDefMat(Goods& goodsItem) {
  goodsItem.mpb.reset();
  for (const Ref<Renderer>& picture : PicturesOf(goodsItem)) WaterLook::Remove(picture->overrides);
}

void WaterVessel::ChangeMask(MaskInteraction maskType, Goods& goods) {
  for (const Ref<Renderer>& picture : PicturesOf(goods)) picture->maskInteraction = maskType;
}

void CanInWater_Vessel::Start() {
  Base::Start();
  parentGoods = node().GetAbove<Goods>();
  onChildAdded.Add(this, &CanInWater_Vessel::ShareLook);
  onChildRemoved_B.Add(this, [](Goods& goods) { WaterVessel::SetDefMat(goods); });
}

// The carrier has an mpb only while it is wet, so goods put in on dry land keep their ordinary
// look.
void CanInWater_Vessel::ShareLook(Goods& goods) {
  if (parentGoods && parentGoods->mpb) WaterVessel::SetWaterMat(goods, *parentGoods->mpb);
}

void CanInWater_Vessel::BackBan(BagBanGoods_Back& goods) { WaterVessel::SetDefMat(goods); }

void CanInWater_Vessel::BackScene(BagBanGoods_Back& goods) { ShareLook(goods); }

}  // namespace tt
