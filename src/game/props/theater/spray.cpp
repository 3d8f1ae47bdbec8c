/*
 * Runs the spraying for a can and for a gun loaded with one, through the `SprayNozzle` that each
 * of them holds. A touch starts the routine "spray", in which `Run` samples the targets under the
 * sprayer step by step and settles on shaking, spraying or stopping; a release ends it and hides
 * the spray. `ShowSpray` switches the effect and the place's backdrops together, so the nozzle's
 * fields have to be filled in before it is first called. The gun finds its can through `Cartridge`
 * and refits its touch area when a can goes in or comes out.
 */
#include "game/props/theater/spray.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/core/active_place.h"
#include "game/core/events/event_manager.h"
#include "game/design/spray/spray_manager.h"
#include "game/services/analytics.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(TevPenQiColl);
DEFINE_TYPE(TevColorItem);
DEFINE_TYPE(TevColorVessel);
DEFINE_TYPE(TevColorGun);

namespace {

// Both the time between two looks at the targets and the time of one stroke of the shake. A
// coloured spray needs two such steps, 0.2 s at the least: one to find a target still underneath,
// one to find the finger at rest.
constexpr float kStepSeconds = 0.1f;
/// A finger that has moved less than this, in pixels, over one step rests.
constexpr float kRestPixels = 0.1f;
// How far the body jumps and swings while it shakes: our cans are about one unit tall, so the swing is a fifth of
// what a body twice the size would take.
constexpr float kShakeLift = 0.08f, kShakeSwing = 0.16f;
constexpr const char* kSprayMotion = "Asecond/penqi_pen";
constexpr const char* kClearingEvent = "剧院使用清除喷枪的次数";
constexpr const char* kLoadedEvent = "剧院安装喷枪的次数";

bool Clearing(const Color& colour) { return colour.a == 0; }

void SetTouchArea(TouchItem& item, bool on) {
  if (const Ref<Collider> area = item.this_Coll2D()) area->SetEnabled(on);
}

}  // namespace

// What both sprayers share

void SprayNozzle::StopShake() {
  shake.Kill();
  if (body) body->SetLocalPosition(Vec3(0));
}

// With an effect set, the backdrops are told on a change alone, so `Run` may ask for the same
// state at each step. The old state is read first, as `SetActive` overwrites it.
void SprayNozzle::ShowSpray(bool shown) {
  const bool was = SprayShown();
  if (effect) effect->SetActive(shown);
  if (shown != was) DriveBackdrops(shown);
}

// A spray with no colour to give counts as finished, even when `spraying` is true. Nothing happens
// while no place is active or the sprayer has neither `point` nor `effect`.
void SprayNozzle::DriveBackdrops(bool spraying) {
  const Ref<Node> nozzle = point ? point : effect;
  const Ref<Node> place = ActivePlace::Get().root;
  if (!nozzle || !place) return;
  const std::optional<Color> colour = colourNow ? colourNow() : std::nullopt;
  for (const Ref<SprayManager>& backdrop : place->GetAllBelow<SprayManager>()) {
    if (spraying && colour)
      backdrop->ChangeColor(*colour, nozzle, false);
    else
      backdrop->FinishFrom(*nozzle);
  }
}

bool SprayNozzle::SprayShown() const { return effect && effect->ActiveSelf(); }

Task SprayNozzle::Run(TouchItem& sprayer, std::function<std::optional<Color>()> colour) {
  for (;;) {
    const Ref<Collider> area = sprayer.this_Coll2D();
    if (!area) co_return;
    const std::vector<Ref<TevPenQiColl>> before = HitSth::HitSthOnDrag<TevPenQiColl>(*area);
    co_await Seconds(kStepSeconds);
    const std::optional<Color> now = colour();
    // Being off every target re-arms the report, so one clearing stroke is logged once however
    // many steps it lasts.
    if (before.empty()) {
      if (!now || !Clearing(*now)) StopShake();
      reportClearing = true;
      ShowSpray(false);
      continue;
    }
    const std::vector<Ref<TevPenQiColl>> after = HitSth::HitSthOnDrag<TevPenQiColl>(*area);
    // The same target must be hit at both ends of the step. A finger that slips from one target to
    // another within it changes nothing yet: a spray already shown stays, and the next step
    // decides.
    const bool stillOver = std::ranges::any_of(before, [&](const auto& t) { return std::ranges::count(after, t) > 0; });
    if (!stillOver || !now) continue;
    if (!Clearing(*now)) {
      co_await ShakeOrSpray(sprayer);
      continue;
    }
    if (std::exchange(reportClearing, false)) MyFlurry::LogEvent(kClearingEvent);
    ShowSpray(true);
  }
}

// A coloured sprayer shakes while the finger moves, and sprays once it has rested for a step. Resting is looked for
// at every step of the shake, so that a finger which stops at last does spray.
Task SprayNozzle::ShakeOrSpray(TouchItem& sprayer) {
  if (SprayShown()) co_return;
  // First up to 0.08 from rest, then back and forth between 0.08 and 0.08 - 0.16 = -0.08, which
  // centres the swing on the rest position. `Run` comes here again at each step, so a shake
  // already under way is left alone, not restarted.
  if (!shake && body) {
    body->SetLocalPosition(Vec3(0));
    const Ref<Node> shaken = body;
    shake = Tweens::LocalMoveY(*body, kShakeLift, kStepSeconds).OnComplete(&sprayer, [this, shaken] {
      if (shaken)
        shake =
            Tweens::LocalMoveY(*shaken, kShakeLift - kShakeSwing, kStepSeconds).SetLoops(kLoopForever, LoopType::Yoyo);
    });
  }
  const Vec2 was = sprayer.touchPos;
  co_await Seconds(kStepSeconds);
  if (glm::distance(was, sprayer.touchPos) >= kRestPixels) co_return;
  ShowSpray(true);
  StopShake();
}

// The can

TevColorItem::TevColorItem() { interType = InterType::sprayPaint; }

void TevColorItem::InitAll() {
  Base::InitAll();
  nozzle.body = gun;
  nozzle.effect = penqi;
  nozzle.point = point;
  nozzle.colourNow = [this] { return std::optional(color); };
  nozzle.ShowSpray(false);
  onPlayAnim.Add(this, &TevColorItem::OnPlayAnim);
}

void TevColorItem::TouchDown() {
  Base::TouchDown();
  if (Clearing(color)) nozzle.StopShake();
  StartRoutine(nozzle.Run(*this, [this] { return std::optional(color); }), "spray");
}

void TevColorItem::TouchUp() {
  Base::TouchUp();
  nozzle.StopShake();
  StopRoutine("spray");
  nozzle.ShowSpray(false);
}

// The motion's events switch the spray directly, without `Run`, so neither a target nor a resting
// finger is needed.
void TevColorItem::OnPlayAnim(const std::string& animName, const std::string& eventName) {
  if (animName != kSprayMotion) return;
  if (eventName == "start") nozzle.ShowSpray(true);
  if (eventName == "end") nozzle.ShowSpray(false);
}

// The gun's slot

void TevColorVessel::Start() {
  Base::Start();
  colorGun = node().GetAbove<TevColorGun>();
}

bool TevColorVessel::CanInVessel(Goods& goods) { return goods.node().Get<TevColorItem>() && Base::CanInVessel(goods); }

// The gun

void TevColorGun::InitAll() {
  Base::InitAll();
  if (vessel) {
    vessel->onChildAdded.Add(this, &TevColorGun::OnCanIn);
    vessel->onChildRemoved.Add(this, &TevColorGun::OnCanOut);
  }
  EventManager::Register(EventID::ApplyRoomData_Done, this, [this] {
    if (Cartridge()) TakeLoadedLook();
  });
}

void TevColorGun::Start() {
  Base::Start();
  nozzle.body = gun;
  nozzle.effect = penqi ? Ref<Node>(&penqi->node()) : nullptr;
  nozzle.point = point;
  nozzle.colourNow = [this]() -> std::optional<Color> {
    if (!Cartridge()) return std::nullopt;
    return color32;
  };
  nozzle.ShowSpray(false);
}

// A can already in the slot gets what `OnCanIn` gives a new one, but without the analytics event,
// so it isn't counted as another loading.
void TevColorGun::Init_DoneData() {
  Base::Init_DoneData();
  const Ref<TevColorItem> can = Cartridge();
  if (!can) return;
  TakeLoadedLook();
  SetTouchArea(*can, false);
  FitTouchArea(down);
}

void TevColorGun::OnCollect() {
  Base::OnCollect();
  if (vessel) {
    vessel->onChildAdded.RemoveAll(this);
    vessel->onChildRemoved.RemoveAll(this);
  }
  EventManager::UnRegister(EventID::ApplyRoomData_Done, this);
}

Ref<TevColorItem> TevColorGun::Cartridge() const {
  if (!vessel) return nullptr;
  const std::vector<Ref<Goods>> inside = vessel->GoodsInside();
  return inside.empty() ? nullptr : inside.front().As<TevColorItem>();
}

void TevColorGun::TouchDown() {
  Base::TouchDown();
  if (const Ref<TevColorItem> can = Cartridge()) {
    // The can's own touch area is off while it is loaded, so the gun takes touches for both and
    // tells them apart by height. With `normal` at y = 2, a touch at 2.5 takes the can out and one
    // at 2 goes on to spray.
    const float fingerY = touchPos_W.y;
    // A touch on the can that sticks out of the gun takes it out.
    if (normal && fingerY > normal->Position().y) {
      can->OutVessel(false);
      can->HitVessel();
      return;
    }
    color32 = can->color;
    // The effect's colour is kept for a coloured can; the clearing can tints it with its own colour, made opaque.
    if (Clearing(color32) && penqi) penqi->startColor = color32.WithAlpha(1);
  }
  StartRoutine(nozzle.Run(*this,
                          [this]() -> std::optional<Color> {
                            if (!Cartridge()) return std::nullopt;
                            return color32;
                          }),
               "spray");
}

// A can is loaded after the routine has stopped, so it doesn't spray on this touch; its colour is
// read at the next `TouchDown`.
void TevColorGun::TouchUp() {
  Base::TouchUp();
  nozzle.StopShake();
  StopRoutine("spray");
  LoadCanUnder();
  nozzle.ShowSpray(false);
}

// A loaded gun keeps its can; nothing is swapped. Of several cans underneath, the first found is
// taken, and it leaves its old vessel before it enters this one.
void TevColorGun::LoadCanUnder() {
  const Ref<Collider> area = this_Coll2D();
  if (!area || !vessel || Cartridge()) return;
  const std::vector<Ref<TevColorItem>> cans = HitSth::HitSthOnDrag<TevColorItem>(*area);
  if (cans.empty()) return;
  const Ref<TevColorItem> can = cans.front();
  can->OutVessel(true);
  vessel->InVessel(*can);
}

void TevColorGun::OnCanIn(Goods& can) {
  MyFlurry::LogEvent(kLoadedEvent);
  if (sortPoint && down) sortPoint->SetLocalPosition(down->LocalPosition());
  SetTouchArea(can, false);
  FitTouchArea(down);
  HitVessel();
}

void TevColorGun::OnCanOut(Goods& can) {
  if (sortPoint && normal) sortPoint->SetLocalPosition(normal->LocalPosition());
  SetTouchArea(can, true);
  FitTouchArea(normal);
}

void TevColorGun::TakeLoadedLook() {
  if (sortPoint && down) sortPoint->SetLocalPosition(down->LocalPosition());
  HitVessel();
}

// Copies a marker's box onto the gun's own collider. The marker's position counts as measured from
// the gun: at (0, 1) with a box offset of (0, 0.5), the area's offset becomes (0, 1.5). If either
// box is missing, the touch area stays as it was.
void TevColorGun::FitTouchArea(const Ref<Node>& marker) {
  const Ref<BoxCollider> from = marker ? marker->Get<BoxCollider>() : nullptr;
  const Ref<BoxCollider> area = this_Coll2D().As<BoxCollider>();
  if (!from || !area) return;
  area->offset = Vec2(marker->LocalPosition()) + from->offset;
  area->size = from->size;
}

}  // namespace tt
