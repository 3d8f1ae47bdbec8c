/*
 * Runs a snack maker and a drink dispenser. A jar goes through the maker in a fixed order: it is
 * created empty in the making slot, filled, slid to the second slot and only then made touchable,
 * after which a new empty jar takes its place. The jar's `state` tells full from empty, and the
 * maker's flags turn away taps while a filling or a turn of the knob is under way. The dispenser
 * has no such stages: it remembers which cup is chosen and pours it at once.
 */
#include "game/props/theater/snack_bar.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/goods/goods.h"
#include "game/services/analytics.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(GuanziSaveData);
DEFINE_TYPE(TevGuanzi);
DEFINE_TYPE(TevBingGan);
DEFINE_TYPE(TevYinliao);

namespace {

// The fill time is both the length of the jar's fade and the maker's wait before the slide, so the
// two end together.
constexpr float kFillSeconds = 2, kSlideSeconds = 1;
constexpr float kWiggleDegrees = 10, kWiggleHalfSeconds = 0.5f, kWigglePeriod = 1;
constexpr float kTurnDegrees = 50, kTurnSeconds = 0.5f;
constexpr auto kNewJarEffect = static_cast<EffectBaseIdType>(2004);
constexpr auto kPourEffect = static_cast<EffectBaseIdType>(2013);

void TurnZ(Node& node, float degrees) {
  node.SetLocalAngles(Vec3(node.LocalAngles().x, node.LocalAngles().y, degrees));
}

}  // namespace

// A jar

void TevGuanzi::SaveTo(GuanziSaveData& data) const {
  data.state = state;
  data.index = index;
}

void TevGuanzi::LoadFrom(const GuanziSaveData& data) {
  state = data.state;
  index = data.index;
}

// Null when the index, which may come from a save, has no picture.
Ref<SpriteRenderer> TevGuanzi::Snacks() const {
  return index >= 0 && index < static_cast<int>(binggans.size()) ? binggans[index] : nullptr;
}

// The look is set here because `state` and `index` have been loaded by now. The save handler added
// here is taken off again in `OnCollect`.
void TevGuanzi::Init_DoneData() {
  Base::Init_DoneData();
  ChangeState();
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &TevGuanzi::BeforeSave);
}

void TevGuanzi::OnCollect() {
  Base::OnCollect();
  state = false;
  EventManager::UnRegister(EventID::SaveRoomData_BeforeB, this);
}

// The style is stored at once, but `state` turns true only when the fade ends. A style without a
// picture starts no fade, so the jar does not become full. Touch is not opened here; the maker
// calls `ChangeState` after the slide.
void TevGuanzi::SetFull(int style) {
  index = style;
  const Ref<SpriteRenderer> snacks = Snacks();
  if (!snacks) return;
  Tweens::Fade(*snacks, 1, kFillSeconds).OnComplete(this, [this] { state = true; });
}

// All pictures are hidden first, so that only the current style can show. Touch, movement and the
// collider then follow `state` together.
void TevGuanzi::ChangeState() {
  for (const Ref<SpriteRenderer>& each : binggans) {
    if (each) each->color.a = 0;
  }
  if (const Ref<SpriteRenderer> snacks = Snacks()) snacks->color.a = state ? 1.f : 0.f;
  SetCanTouch(state);
  canMove = state;
  if (const Ref<Collider> collider = this_Coll2D()) collider->SetEnabled(state);
}

// A jar caught on its way out of the maker is not saved inside it: the maker gets a new one, and this one lands.
void TevGuanzi::BeforeSave() {
  // `moveTween` is set only for the slide, so jars at rest stop here.
  if (!moveTween) return;
  // The maker is looked for two levels up: the jar's parent, then that node's parent.
  const Ref<Node> parent = node().Parent();
  const Ref<Node> grand = parent ? parent->Parent() : nullptr;
  const Ref<TevBingGan> maker = grand ? grand->Get<TevBingGan>() : nullptr;
  if (!maker) return;
  // `Create` holds back only for an empty jar, so the full one still in the slot does not stop it.
  maker->Create();
  HitVessel();
}

// The snack maker

void TevBingGan::Start() {
  if (changestyle) changestyle->onClick.Add(this, &TevBingGan::StyleClick);
  if (beginmake) beginmake->onClick.Add(this, &TevBingGan::Make);
  if (showsp && !allsp.empty()) showsp->sprite = allsp[index];
  wiggle = StartRoutine(Wiggle());
  // The first jar is the maker's own, made once the place's goods are back; a jar of the place's first records would
  // come back from wherever it was eaten, empty, and lie stuck beside the maker.
  EventManager::Register(EventID::CreatRoomEntity_Done, this, &TevBingGan::Create);
}

void TevBingGan::OnDestroy() {
  EventManager::UnRegister(EventID::CreatRoomEntity_Done, this);
  if (changestyle) changestyle->onClick.RemoveAll(this);
  if (beginmake) beginmake->onClick.RemoveAll(this);
  wiggle.Stop();
  making.Stop();
}

// The knob rocks a little while it can be turned, to say so.
Task TevBingGan::Wiggle() {
  co_await NextFrame();
  while (canchangeseyle && styleTrans) {
    co_await Tweens::LocalRotate(*styleTrans, Vec3(0, 0, kWiggleDegrees), kWiggleHalfSeconds).SetEase(Ease::Linear);
    co_await Tweens::LocalRotate(*styleTrans, Vec3(0), kWiggleHalfSeconds).SetEase(Ease::Linear);
    // With the present numbers the rest is 1 - 2 * 0.5 = 0 seconds, so the rocking has no pause. A
    // longer period adds one; it must not be shorter than the two swings.
    co_await Seconds(kWigglePeriod - 2 * kWiggleHalfSeconds);
  }
}

// The flag drops before the turn starts, so a second tap during it is ignored. The rocking is
// stopped and the knob set upright first, or the turn would begin from wherever the rocking had
// left it, and both would move the same node.
void TevBingGan::StyleClick() {
  if (!canchangeseyle || !styleTrans) return;
  wiggle.Stop();
  canchangeseyle = false;
  TurnZ(*styleTrans, 0);
  StartRoutine(TurnKnob());
}

Task TevBingGan::TurnKnob() {
  co_await Tweens::LocalRotate(*styleTrans, Vec3(0, 0, kTurnDegrees), kTurnSeconds).SetEase(Ease::Linear);
  MyFlurry::LogEvent("剧院鱼果切换按钮的点击次数");
  if (!allsp.empty()) {
    // Wraps round: with three pictures the styles go 0, 1, 2, 0. The change comes when the knob is
    // fully turned, before it swings back.
    index = (index + 1) % static_cast<int>(allsp.size());
    if (showsp) showsp->sprite = allsp[index];
  }
  co_await Tweens::LocalRotate(*styleTrans, Vec3(0), kTurnSeconds).SetEase(Ease::Linear);
  canchangeseyle = true;
  wiggle = StartRoutine(Wiggle());
}

// `canmake` is cleared in `Making` only after a jar has been found, so a tap on an empty slot does
// not block later ones.
void TevBingGan::Make() {
  if (!canmake) return;
  making = StartCoroutine_z(Making());
}

Task TevBingGan::Making() {
  const Ref<TevBingGan> self = this;
  const std::vector<Ref<Goods>> inside = createvessel ? createvessel->GoodsInside() : std::vector<Ref<Goods>>{};
  const Ref<TevGuanzi> jar = inside.empty() ? nullptr : inside.front().As<TevGuanzi>();
  if (!jar) co_return;
  canmake = false;
  // The jar takes its own copy of the style, so turning the knob during the filling affects only
  // the next jar.
  jar->SetFull(index);
  // The slot stays closed during the filling and the slide; `Create` opens it again with the next
  // jar.
  createvessel->SetVesselCanUse(false);
  co_await Seconds(kFillSeconds);
  // The maker or the jar may have gone during the wait, so both are checked after each one before
  // they are used again.
  if (!self || !jar) co_return;
  MyFlurry::LogEvent("剧院制作鱼果按钮的点击次数");
  DontDestory::CollectFurniturePiece("TheaterPiece8", createvessel->node().Position());
  // Kept on the jar, where `BeforeSave` looks to learn that a slide is running.
  jar->moveTween = Tweens::Move(jar->node(), movevessel->node().Position(), kSlideSeconds);
  co_await jar->moveTween;
  if (!self || !jar) co_return;
  createvessel->OutVessel(*jar);
  movevessel->InVessel(*jar);
  canmake = true;
  jar->ChangeState();
  // Cleared so that a later save does not take the jar for one still sliding. `Create` comes last,
  // when the slot has been vacated.
  jar->moveTween = {};
  Create();
}

void TevBingGan::Create() {
  if (!createvessel || allid.empty()) return;
  const std::vector<Ref<Goods>> inside = createvessel->GoodsInside();
  if (!inside.empty()) {
    // An empty jar at the front is enough, so repeated calls do not pile up jars.
    if (const Ref<TevGuanzi> waiting = inside.front().As<TevGuanzi>(); waiting && !waiting->state) return;
  }
  const Vec3 at = createvessel->node().Position();
  const GoData made = SpawnManager::CreateObject(Random::Pick(allid), {}, at);
  const Ref<TevGuanzi> jar = made.Get<TevGuanzi>();
  if (!jar) return;
  jar->SetCanTouch(false);
  jar->canMove = false;
  SpawnManager::CreatEffect(kNewJarEffect, &node(), at);
  createvessel->InVessel(*jar);
  createvessel->SetVesselCanUse(true);
}

// The drink dispenser

void TevYinliao::Start() {
  if (left) left->onClick.Add(this, &TevYinliao::LeftMove);
  if (right) right->onClick.Add(this, &TevYinliao::RightMove);
  if (start) start->onClick.Add(this, &TevYinliao::CreateObj);
  for (size_t i = 0; i < allobj.size(); ++i) {
    if (allobj[i]) allobj[i]->SetActive(static_cast<int>(i) == index);
  }
}

void TevYinliao::OnDestroy() {
  for (const Ref<MyCollButton>& button : {left, right, start}) {
    if (button) button->onClick.RemoveAll(this);
  }
}

void TevYinliao::Choose(int newIndex) {
  if (allobj.empty()) return;
  const int count = static_cast<int>(allobj.size());
  if (allobj[index]) allobj[index]->SetActive(false);
  // Adding `count` keeps the result from being negative. With three cups, left from 0 gives (-1 +
  // 3) % 3 = 2, and right from 2 gives 0.
  index = (newIndex % count + count) % count;
  if (allobj[index]) allobj[index]->SetActive(true);
  MyFlurry::LogEvent("剧院切换大小杯按钮的点击次数");
}

void TevYinliao::LeftMove() { Choose(index - 1); }
void TevYinliao::RightMove() { Choose(index + 1); }

// `allid` runs parallel to `allobj`: the index chosen among the pictures picks the id, and a
// picture without an id pours nothing.
void TevYinliao::CreateObj() {
  if (!vessel || index >= static_cast<int>(allid.size())) return;
  SpawnManager::CreatEffect(kPourEffect, MyGlobal::Instance().node(), vessel->node().Position());
  const GoData drink = SpawnManager::CreateObject(allid[index], &vessel->node());
  const Ref<Goods> goods = drink.Get<Goods>();
  if (!goods) return;
  // The drink was created under the vessel's node, so a local zero puts it exactly there.
  goods->node().SetLocalPosition(Vec3(0));
  vessel->InVessel(*goods);
  MyFlurry::LogEvent("剧院出饮料按钮的点击次数");
}

}  // namespace tt
