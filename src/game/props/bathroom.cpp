/*
 * Runs three fixtures from taps, vessel events and tweens. The pool's stream falls first and its
 * end starts the filling, while closing cuts the stream at once and shrinks the pool. The bath
 * ties foam and water to its vessel's events, though its shower head switches the water alone. The
 * roll hangs a new sheet when its vessel reports one removed.
 */
#include "game/props/bathroom.h"

#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(WaterPool);
DEFINE_TYPE(BathTub);
DEFINE_TYPE(ToiletPaper);

namespace {

constexpr float kFallSeconds = 0.5f, kFillSeconds = 2;
constexpr float kUnrollSeconds = 0.5f;

}  // namespace

void WaterPool::Start() {
  if (!water) water = node().Child(0);
  if (!pool) pool = node().Child(1);
  startPoolScale = pool->LocalScale();
  // The full height is read before the stream is flattened below, since Toggle grows it back to
  // this value.
  showWaterScaleY = water->LocalScale().y;
  if (!isOpenWater) SetLocalScaleY(*water, 0);
  pool->SetLocalScale(Vec3(isOpenWater ? 1 : 0));
  node().Require<MyCollButton>().onTouchClick.Add(this, &WaterPool::Toggle);
}

void WaterPool::Toggle() {
  // Both stop first: a drain left running would end by setting the pool to zero while the water is
  // on again.
  pool_Tween.Kill();
  water_Tween.Kill();
  isOpenWater = !isOpenWater;
  if (isOpenWater) {
    water_Tween = Tweens::ScaleY(*water, showWaterScaleY, kFallSeconds).OnComplete(this, &WaterPool::Fill);
    return;
  }
  SetLocalScaleY(*water, 0);
  // One that has not begun to fill has nothing to drain.
  if (pool->LocalScale() == Vec3(0)) return;
  pool_Tween =
      Tweens::Scale(*pool, startPoolScale, kFillSeconds).OnComplete(this, [this] { pool->SetLocalScale(Vec3(0)); });
}

void WaterPool::Fill() {
  // Only a pool at zero jumps to its starting scale; one caught half drained fills on from where
  // it is.
  if (pool->LocalScale() == Vec3(0)) pool->SetLocalScale(startPoolScale);
  pool_Tween = Tweens::Scale(*pool, 1, kFillSeconds);
}

void BathTub::InitAll() {
  Base::InitAll();
  if (!vessel) vessel = node().Require<Vessel>();
  if (!bubbleEff) bubbleEff = FindChild(node(), "Bubble");
  if (!waterEff) waterEff = FindChild(node(), "Waterdrops");
  vessel->onChildAdded.Add(this, [this] { SetInUse(true); });
  vessel->onChildRemoved.Add(this, [this] { SetInUse(false); });
  pentou->onTouchClick.Add(this, [this] { OpenCloseWater(!waterEff->ActiveSelf()); });
  EventManager::Register(EventID::Init_Done, this, [this] {
    if (!vessel->childGoodss.empty()) SetInUse(true);
  });
}

void BathTub::SetInUse(bool isInUse) {
  bubbleEff->SetActive(isInUse);
  OpenCloseWater(isInUse);
}

void BathTub::OpenCloseWater(bool isOpen) {
  waterEff->SetActive(isOpen);
  // The old sound stops before its id is overwritten; otherwise opening water that already runs
  // would leave a loop that nothing here could stop.
  StopSound(audioId);
  audioId = isOpen ? PlaySound_3D(SoundType::cat_shower_tub, pos(), true) : kNoSound;
}

void ToiletPaper::InitAll() {
  Base::InitAll();
  paperVessel = FindChild<Vessel>(node(), "paperVessel");
  paperVessel->onChildRemoved.Add(this, [this] { DecCreatePaper(false); });
  EventManager::Register(EventID::Init_Done, this, [this] { DecCreatePaper(true); });
}

void ToiletPaper::DecCreatePaper(bool /*isInit*/) {
  // Init_Done calls this too, so a vessel that already holds a sheet gets no second one.
  if (!paperVessel->childGoodss.empty()) return;
  const Ref<Goods> sheet =
      SpawnManager::CreateObject(paperBaseId, paperVessel->node(), paperVessel->pos() + startLocalPos).Get<Goods>();
  if (!sheet) return;
  sheet->canRebuild = false;
  paperVessel->InitInVessel(*sheet);
  sheet->move_Tween = Tweens::LocalMove(sheet->node(), endLocalPos, kUnrollSeconds);
}

}  // namespace tt
