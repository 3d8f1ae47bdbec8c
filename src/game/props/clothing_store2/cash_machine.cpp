/*
 * Runs a machine that gives a pearl at each tap, breaks after a set number, and works again once
 * something is put in its repair bin. `outNum` counts the pearls, and `InitState` shows either the
 * screen or the repair group to match `IsBroken`. `Break` and `Mend` hold that switch back with
 * delayed calls, so that an animation can be seen first. The bin calls `Mend` through `comp`, and
 * the machine has the bin choose its icon.
 */
#include "game/props/clothing_store2/cash_machine.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/goods/food.h"
#include "game/goods/goods.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(cs2_JiQi);
DEFINE_TYPE(cs2_Trash);

namespace {

// A pearl pops out of the slot, grows, and rolls a little way to either side of it.
constexpr float kPearlDropY = -0.72f;
constexpr float kPearlSpreadX = 0.38f;
constexpr float kPearlRollSeconds = 0.4f;
constexpr float kPearlGrowSeconds = 0.15f;

// Breaking: the screen cries for a moment before it gives way to the repair group.
constexpr float kCryDelay = 0.5f;
constexpr float kRepairShowsAfterCrying = 1.2f;
// Mending: the repair animation plays before the screen comes back.
constexpr float kMendSeconds = 1;

constexpr int kSparkleEffect = 2028;
/// Time moves in whole frames, so a tap just 0.8 s after the last is not to be lost to the rounding of the clock.
constexpr double kClockSlack = Time::kStep / 2;
constexpr std::string_view kRepairIdle = "moren", kRepairWork = "weixiu";
constexpr std::string_view kBrokenEvent = "服装店2ATM机坏掉的次数";
constexpr std::string_view kMendedEvent = "服装店2满足atm需求的次数";

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// The machine

void cs2_JiQi::OnCreate() {
  if (pingmu) {
    tran_ku = FindChild(*pingmu, "ku");
    tran_xiao = FindChild(*pingmu, "xiao");
  }
  if (colBtn) colBtn->onClick.Add(this, &cs2_JiQi::ClickFunc);
  // Comes last, as it shows and hides the two faces found above.
  InitState();
}

void cs2_JiQi::InitState() {
  for (const Ref<Node>& repair : repairs) Show(repair, IsBroken());
  Show(pingmu, !IsBroken());
  // The faces are left alone while broken, since the screen that holds them is hidden.
  if (IsBroken()) return;
  Show(tran_ku, false);
  Show(tran_xiao, true);
}

void cs2_JiQi::ClickFunc() {
  if (IsBroken()) return;
  if (Time::Now() - lstT < kTapGuardSeconds - kClockSlack) return;
  // Only an accepted tap moves the time on, so impatient tapping does not lengthen the wait.
  lstT = Time::Now();

  if (createRoot) {
    const Vec3 slot = createRoot->Position();
    if (const Ref<Goods> pearl = SpawnManager::CreateObject(kPearlId, createRoot, slot).Get<Goods>()) {
      pearl->SetPos(slot);
      // Starts at nothing, so that the scale tween below can grow it to full size.
      pearl->SetLocalScale(Vec3(0));
      // A pearl that came out of the machine does not come back from the bin.
      pearl->canRebuild = false;
      // A place relative to the pearl's parent: up to 0.38 to either side and 0.72 down, with its
      // depth kept.
      const Vec3 rest{Random::Range(-kPearlSpreadX, kPearlSpreadX), kPearlDropY, pearl->node().LocalPosition().z};
      pearl->move_Tween = Tweens::LocalMove(pearl->node(), rest, kPearlRollSeconds);
      pearl->scaleTween = Tweens::Scale(pearl->node(), Vec3(1), kPearlGrowSeconds);
    } else {
      Log::Error("goods {} is no pearl", kPearlId);
    }
  }

  // Counted even when no pearl could be made.
  ++outNum;
  // Returns before `InitState`, which would swap the screen for the repair group at once and leave
  // no time for the crying face.
  if (outNum == kPearlsBeforeBreaking) return Break();
  InitState();
}

void cs2_JiQi::Break() {
  MyFlurry::LogEvent(kBrokenEvent);
  // The face changes 0.5 s after the last pearl, and the repair group appears 1.2 s later, at 1.7
  // s.
  DelayCall(this, kCryDelay, [this] {
    Show(tran_ku, true);
    Show(tran_xiao, false);
    DelayCall(this, kRepairShowsAfterCrying, [this] {
      InitState();
      if (const Ref<Skeleton> repairing = RepairAnimation()) repairing->Loop(kRepairIdle);
      if (const Ref<cs2_Trash> bin = RepairBin()) bin->SetRandomIcon();
    });
  });
}

void cs2_JiQi::Mend(Vessel& bin) {
  Log::Info("执行了维修");
  MyFlurry::LogEvent(kMendedEvent);
  if (const Ref<Skeleton> repairing = RepairAnimation()) repairing->Play(kRepairWork);
  // The position is copied now, because the sparkle comes a second later and the call should not
  // depend on the bin until then.
  const Vec3 binAt = bin.pos();
  DelayCall(this, kMendSeconds, [this, binAt] {
    // The count is cleared before `InitState`, which reads the state to decide what to show.
    outNum = 0;
    InitState();
    SpawnManager::CreateObject_Temp(kSparkleEffect, {}, binAt);
  });
}

Ref<Skeleton> cs2_JiQi::RepairAnimation() const {
  if (repairs.empty() || !repairs[0]) return {};
  // The node itself is tried first, then those below it; `RepairBin` searches the same way.
  if (const Ref<Skeleton> own = repairs[0]->Get<Skeleton>()) return own;
  return repairs[0]->GetBelow<Skeleton>(Search::All);
}

Ref<cs2_Trash> cs2_JiQi::RepairBin() const {
  if (repairs.empty() || !repairs[0]) return {};
  if (const Ref<cs2_Trash> own = repairs[0]->Get<cs2_Trash>()) return own;
  return repairs[0]->GetBelow<cs2_Trash>(Search::All);
}

// The repair bin

bool cs2_Trash::CanInVessel(Goods& goods) { return static_cast<bool>(goods.node().Get<Food>()); }

Ref<Goods> cs2_Trash::PutInSth(Goods& goods) {
  // The repair starts before the base takes the goods in.
  if (comp) comp->Mend(*this);
  return Base::PutInSth(goods);
}

void cs2_Trash::SetRandomIcon() {
  // The second repair node holds the icons, while the animation and the bin are looked for in the
  // first.
  if (!comp || comp->repairs.size() < 2 || !comp->repairs[1]) return;
  Ref<Node> icons = FindChild(*comp->repairs[1], "repair/objs");
  // When that node is itself "repair", the path starts one level lower.
  if (!icons && comp->repairs[1]->Name() == "repair") icons = FindChild(*comp->repairs[1], "objs");
  if (!icons) return Log::Error("{} has no repair/objs", comp->repairs[1]->Name());
  HideAllChildren(*icons);

  const auto isAbout = [](int baseId) {
    for (const Ref<IEntityBase>& entity : SpawnManager::GetAllUsingEntity()) {
      if (entity && entity->saveEntity().id().baseId == baseId) return true;
    }
    return false;
  };
  // The search starts at `curIndex` and takes the first food that is in use somewhere. With
  // `curIndex` 1 and only food 2 about, 2 is chosen, and the next search starts there. If none is
  // found, it goes back to 0.
  int wanted = 0;
  const int last = std::min<int>(kWantedFoods, static_cast<int>(limitInBaseIDs.size()));
  for (int i = std::max(curIndex, 0); i < last; ++i) {
    if (isAbout(limitInBaseIDs[i])) {
      wanted = i;
      break;
    }
  }
  curIndex = wanted;
  // Icons and `limitInBaseIDs` share one order. A food without an icon leaves them all hidden.
  if (wanted < icons->ChildCount()) icons->Child(wanted).SetActive(true);
}

}  // namespace tt
