#include "game/props/park/makers.h"

#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(CoconutCreator);

namespace {

constexpr std::string_view kShake = "dian", kIdle = "moren";
/// How far below the palm's foot a coconut is looked for the ground from.
constexpr float kGroundProbe = 0.5f;
constexpr float kRollAway = 0.8f;

}  // namespace

void CoconutCreator::InitAll() {
  Base::InitAll();
  if (!child && node().ChildCount() > 0) child = Ref(node().Child(0));
  if (child) hangingAt = child->LocalPosition();
  anim = node().Get<Skeleton>();
  onTouchDown.Add(this, &CoconutCreator::OnTouchDown);
}

void CoconutCreator::OnTouchDown() {
  if (!child || !child->ActiveSelf() || falling) return;
  SetCanTouch(false);
  if (anim) {
    anim->Play(kShake);
    anim->Queue(kIdle, true);
  }
  PlaySound(SoundType::rustle);
  falling = StartRoutine(Fall());
}

Task CoconutCreator::Fall() {
  // It drops to the palm's foot, where the ground is, and bounces clear of the trunk.
  Tweens::LocalMoveX(*child, hangingAt.x + kRollAway, kFallSeconds);
  co_await Tweens::LocalMoveY(*child, 0, kFallSeconds).SetEase(Ease::InQuad);
  Land();
}

void CoconutCreator::Land() {
  const Vec3 at = child->Position();
  child->SetActive(false);
  child->SetLocalPosition(hangingAt);
  regrowing = StartRoutine(DelayCreate());
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  const Ref<Goods> food = SpawnManager::CreateObject(baseId, place, at).Get<Goods>();
  if (!food) return;
  PlaySound(SoundType::thud);
  if (vessel) {
    vessel->InVessel(*food);
  } else {
    food->DropInGroundLine({at.x, at.y + kGroundProbe});
  }
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, place, food->pos());
}

Task CoconutCreator::DelayCreate() {
  co_await Seconds(kRegrowSeconds);
  if (child) {
    child->SetActive(true);
    Tweens::Scale(*child, 1, kFallSeconds).From(0).SetEase(Ease::OutBack);
  }
  SetCanTouch(true);
}

}  // namespace tt
