/*
 * Passes a tilted can's hits on to whatever is watered, and holds two plants that answer. The
 * pickable one runs from none through growing to grown, with SetGrown keeping state, touch and
 * visibility in step; the other replays its sparkle.
 */
#include "game/props/garden.h"

#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/enums/sound_type.h"
#include "game/props/topple.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(Qob_HuaSaHu);
DEFINE_TYPE(Qob_FlowerHitTarSaveData);
DEFINE_TYPE(Qob_FlowerHitTar);
DEFINE_TYPE(Qob_FlowerEffectHitTar);

namespace {

constexpr float kSparkleSeconds = 6;

}  // namespace

Qob_HuaSaHu::Qob_HuaSaHu() {
  interType = InterType::flower_kettle;
  followBoneType = FollowBoneSetting::BoneType::kettle;
}

void Qob_HuaSaHu::InitAll() {
  Base::InitAll();
  node().Require<Topple>().onHitIn.Add(this, [](IDragHitTar& target) {
    // Targets that are not IWatered are passed over.
    if (auto* plant = dynamic_cast<IWatered*>(&target)) plant->OnWatered();
  });
}

void Qob_FlowerHitTar::InitAll() {
  Base::InitAll();
  theSpine = node().Find("huaSpine")->Require<Skeleton>();
  onCreateSth.Add(this, [this] { SetGrown(false); });
}

// Growth is not resumed after loading: a plant saved as growing (1) comes back fully grown.
void Qob_FlowerHitTar::Init_DoneData() { SetGrown(curState != FlowerState::none); }

void Qob_FlowerHitTar::FlowerGrowFun() {
  if (curState == FlowerState::none) StartRoutine(Grow());
}

Task Qob_FlowerHitTar::Grow() {
  // Set before the wait, so that watering during "zhang" starts no second growth. Touch stays off
  // until SetGrown(true).
  curState = FlowerState::growing;
  theSpine->node().SetActive(true);
  PlaySound(SoundType::slideUp);
  co_await theSpine->Play("zhang");
  SetGrown(true);
}

void Qob_FlowerHitTar::SetGrown(bool isGrown) {
  curState = isGrown ? FlowerState::grown : FlowerState::none;
  SetCanTouch(isGrown);
  theSpine->node().SetActive(isGrown);
  if (isGrown) theSpine->Loop("moren");
}

void Qob_FlowerEffectHitTar::ShowEffectFun() {
  // Waterings within six seconds of the last sparkle are ignored and not logged.
  if (isShowing) return;
  isShowing = true;
  MyFlurry::LogEvent("兔兔家浇花的次数");
  PlaySound(SoundType::sparkle);
  node().Find("Effect")->Require<ParticleSystem>().Play();
  Tweens::After(*this, kSparkleSeconds, [this] { isShowing = false; });
}

}  // namespace tt
