#include "game/places/monster_restaurant/small_cannon.h"

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(Qob_XiaoPaoTaiToolSaveData);
DEFINE_TYPE(Qob_XiaoPaoTaiTool);
DEFINE_TYPE(Qob_XiaoZhangYuNew);

namespace {

// The shot comes this long into the firing animation.
constexpr float kShotDelay = 0.5f;
constexpr float kGrowSeconds = 0.3f;

}  // namespace

void Qob_XiaoPaoTaiTool::InitAll() {
  Base::InitAll();
  createPos = node().Find("CreatePos");
  theSpine = node().Get<Skeleton>();
  if (theSpine) theSpine->Loop("moren");
  canClick = true;
  clickPlaySound = false;
  onTouchClick.Add(this, [this] { StartRoutine(Fire()); });
}

// A shot under way stops with the cannon when its floor is put away: it is ready again when the floor comes back.
void Qob_XiaoPaoTaiTool::OnDisable() {
  Base::OnDisable();
  canClick = true;
  if (theSpine) theSpine->Loop("moren");
}

Task Qob_XiaoPaoTaiTool::Fire() {
  canClick = false;
  if (!theSpine) {
    co_await Seconds(kShotDelay);
    Shoot();
    canClick = true;
    co_return;
  }
  TrackEntry& firing = theSpine->Play("dian");
  ThisDelayCall(this, kShotDelay, [this] { Shoot(); });
  co_await firing;
  canClick = true;
  if (theSpine) theSpine->Loop("moren");
}

void Qob_XiaoPaoTaiTool::Shoot() {
  if (!firebaseName.empty()) MyFlurry::LogEvent(firebaseName);
  if (curNum < maxNum && (initCreate || Random::Range(0, 2) == 1)) {
    initCreate = false;
    ++curNum;
    return Launch();
  }
  const Vec3 muzzle = createPos ? createPos->Position() : node().Position();
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, node(), muzzle);
}

void Qob_XiaoPaoTaiTool::Launch() {
  const Vec3 muzzle = createPos ? createPos->Position() : node().Position();
  const Ref<Goods> octopus = SpawnManager::CreateObject(createID, node(), muzzle).Get<Goods>();
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_food_white, node(), muzzle);
  if (!octopus) return;
  octopus->node().SetActive(true);
  // Not marked as carried (`allowMove`): here that flag means a finger holds it, which none does.
  // Held by the lock, which no save keeps: a place left while it grows gives back a touchable octopus.
  octopus->LockTouch();
  octopus->SetLocalScale(Vec3(1));
  octopus->node().SetLocalScale(Vec3(0));
  // The octopus's own tween, so that it lands even if the cannon is put away meanwhile.
  octopus->scaleTween = Tweens::Scale(octopus->node(), 1, kGrowSeconds).OnComplete(&*octopus, [octopus] {
    if (!octopus) return;
    octopus->HitVessel();
    if (const Ref<Qob_XiaoZhangYuNew> little = octopus->node().Get<Qob_XiaoZhangYuNew>()) little->Wriggle();
    octopus->UnlockTouch();
  });
}

// The little octopus

void Qob_XiaoZhangYuNew::InitAll() {
  Base::InitAll();
  theSpine = node().GetBelow<Skeleton>();
  if (theSpine) theSpine->Loop("moren");
  onTouchClick.Add(this, &Qob_XiaoZhangYuNew::Wriggle);
}

void Qob_XiaoZhangYuNew::Wriggle() {
  if (!theSpine) return;
  theSpine->Play("dian");
  theSpine->Queue("moren", true);
}

}  // namespace tt
