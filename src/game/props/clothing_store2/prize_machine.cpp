/*
 * A pearl dropped in the slot flies in on tweens, is thrown away once it has shrunk, and starts a
 * chain of lamp flashes that ends in CreateBox. AnimSelect schedules itself, and circleNum holds
 * the flashes still to come. That count is shared: a pearl swallowed during a draw sets it back to
 * eight for both chains.
 */
#include "game/props/clothing_store2/prize_machine.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/goods/goods.h"
#include "game/props/prize_box.h"

namespace tt {

DEFINE_TYPE(cs2_VesselZhenZhu);

namespace {

// The pearl rises a little over the slot, drops in, and shrinks away as it goes.
constexpr float kRiseOverSlot = 0.3f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kDropSeconds = 0.2f;
constexpr float kAcrossSeconds = 0.5f;
constexpr float kShrinkDelay = 0.3f;
constexpr float kShrinkSeconds = 0.5f;

constexpr int kSparkleEffect = 2028;
/// A box that comes out beside others lands this far to either side, and falls onto what lies below.
constexpr float kBoxSpreadX = 2;

}  // namespace

bool cs2_VesselZhenZhu::CanInVessel(Goods& goods) { return goods.saveEntity().id().baseId == kPearlId; }

void cs2_VesselZhenZhu::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  const Ref<Node> parent = goods.node().Parent();
  const Vec3 slot = node().ChildCount() > 0 ? node().Child(0).Position() : node().Position();
  // The tweens move in the parent's space, so world points are converted; without a parent the two
  // are the same.
  const auto local = [&](Vec3 world) { return parent ? parent->ToLocal(world) : world; };
  const Vec3 overSlot = local(slot + Vec3(0, kRiseOverSlot, 0));
  const Vec3 inSlot = local(slot);

  Ref<Goods> pearl = &goods;
  pearl->moveY_Tween = Tweens::LocalMoveY(goods.node(), overSlot.y, kRiseSeconds).OnComplete(this, [pearl, inSlot] {
    if (pearl) pearl->moveY_Tween = Tweens::LocalMoveY(pearl->node(), inSlot.y, kDropSeconds).SetEase(Ease::InQuad);
  });
  // Rise and drop take 0.3 + 0.2 = 0.5 s, as long as the way across, so both end at the slot
  // together. The shrink runs from 0.3 s to 0.8 s, and only then does the draw begin.
  pearl->moveX_Tween = Tweens::LocalMoveX(goods.node(), inSlot.x, kAcrossSeconds);
  pearl->SetCanTouch(false);
  pearl->scaleTween.Kill();
  pearl->scaleTween =
      Tweens::Scale(goods.node(), Vec3(0), kShrinkSeconds).SetDelay(kShrinkDelay).OnComplete(this, [this, pearl] {
        if (pearl) pearl->InTrash();
        circleNum = kFlashes;
        AnimSelect();
      });
}

void cs2_VesselZhenZhu::AnimSelect() {
  for (const Ref<Node>& lamp : objs) {
    if (lamp) lamp->SetActive(false);
  }
  if (!objs.empty()) {
    if (const Ref<Node>& lamp = objs[Random::Range(0, static_cast<int>(objs.size()))]) lamp->SetActive(true);
  }
  // Starting from 8, the ninth call finds 0 and puts out the box, 8 x 0.2 = 1.6 s after the first
  // flash. The last lamp stays lit.
  if (circleNum < 1) return CreateBox();
  --circleNum;
  DelayCall(this, kFlashSeconds, [this] { AnimSelect(); });
}

void cs2_VesselZhenZhu::CreateBox() {
  if (!createRoot) return Log::Error("{} has no tray", node().Name());
  // Counted before the spawn, since the new box becomes a child of the tray itself. A box alone
  // stays at the centre.
  const int boxesBefore = createRoot->ChildCount();
  const Ref<Goods> box = SpawnManager::CreateObject(kPrizeBoxId, createRoot, createRoot->Position()).Get<Goods>();
  if (!box) return Log::Error("goods {} is no prize box", kPrizeBoxId);
  box->SetLocalPos(Vec3(0));
  box->SetLocalScale(Vec3(1));
  box->canRebuild = false;
  if (const Ref<TevHzMangHe> prize = box->node().Get<TevHzMangHe>(); prize && !prizeIds.empty()) {
    prize->createid = Random::Pick(prizeIds);
  }
  SpawnManager::CreateObject_Temp(kSparkleEffect, {}, pos());
  if (boxesBefore < 1) return;
  box->SetLocalPos(box->node().LocalPosition() + Vec3(Random::Range(-kBoxSpreadX, kBoxSpreadX), 0, 0));
  box->HitVessel();
}

}  // namespace tt
