#include "game/props/rescue/care.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "game/characters/actor.h"
#include "game/core/util/delay.h"
#include "game/props/bubbles.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/head_slot.h"

namespace tt {

DEFINE_TYPE(RC_WenDuJi);
DEFINE_TYPE(RC_YanYaoShui);
DEFINE_TYPE(RC_MaoJin);
DEFINE_TYPE(RC_MaoJinVessel);
DEFINE_TYPE(RC_MouthMask);
DEFINE_TYPE(RC_BingLiKa);
DEFINE_TYPE(RC_BingLiKaVes);

namespace {

constexpr Vec3 kGlassesPoint{0, 1.5f, 0};

}  // namespace

// The thermometer

void RC_WenDuJi::Start() {
  Base::Start();
  if (!dushu) {
    if (const Ref<Node> text = node().Find("text")) dushu = text->Get<TextRenderer>();
  }
}

void RC_WenDuJi::OnCollect() {
  // Parked in the pool, it is ready to measure when it is next taken out.
  cooling.Stop();
  compound = false;
  Base::OnCollect();
}

void RC_WenDuJi::OnTouchDragMoving() {
  Base::OnTouchDragMoving();
  Measure();
}

std::string RC_WenDuJi::Format(float degrees) { return fmt::format("{:.1f}", degrees); }

bool RC_WenDuJi::Measure() {
  if (compound) return false;
  const auto hits = Physics::RaycastAll(Vec2(node().Position()), Vec2(0), 0);
  const bool overSomebody = std::ranges::any_of(hits, [](const RayHit& hit) { return bool(hit.node().Get<IChara>()); });
  if (!overSomebody) return false;
  compound = true;
  const float degrees = Random::Range(kLowest, kHighest);
  if (dushu) dushu->SetText(Format(degrees));
  Log::Info("{}", degrees >= kFeverFrom ? "---发烧了" : "---体温正常");
  // Bound to the thermometer, so that a thermometer taken away in that second is never written to.
  cooling = DelayCall(this, kBusySeconds, [this] { compound = false; });
  return true;
}

// The eye drops

void RC_YanYaoShui::Start() {
  Base::Start();
  if (!effectObj) {
    if (const Ref<DragPlayEffect> drops = node().GetBelow<DragPlayEffect>(Search::All)) effectObj = drops->part;
  }
  if (!CheckObj) CheckObj = node().Find("CheckObj");
  onTouchUp.Add(this, &RC_YanYaoShui::StopDrip);
}

void RC_YanYaoShui::StopDrip() {
  if (effectObj) effectObj->Stop();
}

void RC_YanYaoShui::OnTouchDragMoving() {
  Base::OnTouchDragMoving();
  TryDrip();
}

bool RC_YanYaoShui::TryDrip() {
  if (!canPlay) return false;
  const Vec2 tip(CheckObj ? CheckObj->Position() : node().Position());
  const Ref<CharaTouVessel> head = HeadBelow(tip);
  if (!head) return false;
  Log::Info("出眼药水->{}", head->node().Name());
  canPlay = false;
  if (effectObj) effectObj->Play();
  DelayCall(this, kRestSeconds, [this] { canPlay = true; });
  return true;
}

Ref<CharaTouVessel> RC_YanYaoShui::HeadBelow(Vec2 tip) {
  // Heads take no touches, so they have no collider to cast at: a head is below the tip when it is within reach
  // straight down, and no further to the side than half a head.
  for (const Ref<Goods>& chara : MyGlobal::Instance().allChara) {
    if (!chara || !chara->node().ActiveInHierarchy()) continue;
    const Ref<CharaTouVessel> head = chara->node().GetBelow<CharaTouVessel>();
    if (!head) continue;
    const Vec2 top = Vec2(head->node().Position()) + Vec2(0, kHeadHalfSize);
    const float below = tip.y - top.y;
    if (std::abs(tip.x - top.x) <= kHeadHalfSize && below >= -2 * kHeadHalfSize && below <= kReachDown) return head;
  }
  return {};
}

// The towel

void RC_MaoJin::Start() {
  Base::Start();
  normalSp = Renderer() ? Renderer()->sprite : nullptr;
  box = node().Get<BoxCollider>();
  if (box) initBoxOffset = box->offset;
  onTouchDown.Add(this, &RC_MaoJin::OnDown);
  onTouchUp.Add(this, &RC_MaoJin::OnUp);
  onInVessel.Add(this, &RC_MaoJin::OnIn);
  onOutVessel.Add(this, &RC_MaoJin::OnOut);
}

SpriteRenderer* RC_MaoJin::Renderer() {
  if (!sr) sr = node().Get<SpriteRenderer>();
  return sr.get();
}

void RC_MaoJin::ShowHeld(bool held) {
  if (SpriteRenderer* picture = Renderer()) {
    const SpritePtr shown = held ? sp_draging : normalSp;
    if (shown) picture->sprite = shown;
  }
  if (vessel_self) vessel_self->SetVesselCanUse(!held);
}

void RC_MaoJin::OnDown() {
  ShowHeld(true);
  DropSelfObj();
}

void RC_MaoJin::OnUp() {
  if (parentVessel.Is<CharaHandVessel>()) return;
  ShowHeld(false);
}

void RC_MaoJin::OnIn(Vessel& vessel) {
  if (!Ref(&vessel).Is<CharaHandVessel>()) return;
  ShowHeld(true);
  DropSelfObj();
  if (box) box->offset = {initBoxOffset.x, 0};
}

void RC_MaoJin::OnOut(Vessel& vessel) {
  if (!Ref(&vessel).Is<CharaHandVessel>() || HasFinger()) return;
  ShowHeld(false);
  if (box) box->offset = initBoxOffset;
}

void RC_MaoJin::DropSelfObj() {
  if (!vessel_self) return;
  std::vector<Ref<Goods>> laid = vessel_self->GoodsInside();
  for (auto goods = laid.rbegin(); goods != laid.rend(); ++goods) {
    if (!*goods) continue;
    (*goods)->OutVessel(true);
    (*goods)->HitVessel();
  }
}

bool RC_MaoJinVessel::CanInVessel(Goods& goods) { return bool(goods.node().Get<RC_MaoJin>()); }

// The mouth mask

void RC_MouthMask::ChangeClothes(std::string_view pictureName) {
  // Fitted to the whole picture, as any mask is; glasses also get the spot that sits on the nose.
  Base::ChangeClothes(pictureName);
  if (toushiName != pictureName || !IsKind(TouShiEnum::glasses)) return;
  if (const Ref<Node> point = node().Find("Point")) point->SetLocalPosition(kGlassesPoint);
}

// The record card

bool RC_BingLiKaVes::CanInVessel(Goods& goods) { return goods.node().Get<RC_BingLiKa>() && Base::CanInVessel(goods); }

}  // namespace tt
