/*
 * A plot moves from nothing to seeding to grown and back, driven by the seed packet, the watering
 * can and the first touch on the flower. Its state is checked against the flower that really
 * stands below it, both after loading and before each seeding or watering. The flower reports back
 * through onRemove, which the plot fills for grown flowers only.
 */
#include "game/props/home/flower_plots.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/topple.h"

namespace tt {

DEFINE_TYPE(Qob_FlowerLandSaveData);
DEFINE_TYPE(Qob_FlowerLand);
DEFINE_TYPE(Qob_Flower);
DEFINE_TYPE(Qob_FlowerSeed);

namespace {

constexpr float kGrowSeconds = 0.3f, kComeUpSeconds = 0.5f;
constexpr float kSeedlingStartScale = 0.5f;

void Puff(Node& parent, Vec3 at) { SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, parent, at); }

}  // namespace

// The plot

void Qob_FlowerLand::SaveTo(Qob_FlowerLandSaveData& data) const {
  data.nowStates = static_cast<int>(nowStates);
  data.seed_baseId = seed_baseId;
}

void Qob_FlowerLand::LoadFrom(const Qob_FlowerLandSaveData& data) {
  // Keeps a record from naming a state that does not exist: a stored 7 loads as grown, a stored -1
  // as 0.
  nowStates = static_cast<FlowerStates>(std::clamp(data.nowStates, 0, static_cast<int>(FlowerStates::grown)));
  seed_baseId = data.seed_baseId;
}

Qob_FlowerLand::Qob_FlowerLand() {
  Mytitle = _MyTitleEnum::neverIn;
  maxCount = 1;
}

void Qob_FlowerLand::Start() {
  Base::Start();
  EventManager::Register(EventID::CloseLoading, this, &Qob_FlowerLand::RestoreAfterLoad);
}

void Qob_FlowerLand::RestoreAfterLoad() {
  const Ref<Qob_Flower> flower = node().GetBelow<Qob_Flower>(Search::All);
  // A plot recorded as seeding or grown but holding no flower is freed here.
  if (!flower) {
    nowStates = FlowerStates::nothing;
    return;
  }
  flower->SetLocalPos(Vec3(0));
  // The callback is not part of the record, so a restored grown flower is given it again.
  if (nowStates == FlowerStates::grown) flower->onRemove.push_back([this] { InitLandFun(); });
}

// Not a plain question: it also resets the state of an empty plot. A flower that was touched but
// still hangs here does not block the plot, since the touch has set the state to nothing.
bool Qob_FlowerLand::CanSeed() {
  if (!node().GetBelow<Qob_Flower>(Search::All)) {
    nowStates = FlowerStates::nothing;
    return true;
  }
  return nowStates == FlowerStates::nothing;
}

void Qob_FlowerLand::OnWatered() {
  // CanSeed runs first and corrects the state, so water on an empty plot grows nothing.
  if (!CanSeed() && nowStates == FlowerStates::seeding) GrownFun();
}

void Qob_FlowerLand::SeedFun(int seedId) {
  nowStates = FlowerStates::seeding;
  seed_baseId = seedId;
  CreateFlowerFun(seedId, false);
}

void Qob_FlowerLand::GrownFun() {
  nowStates = FlowerStates::grown;
  // The seedling goes before the flower is made, as the plot holds one thing at most.
  if (const Ref<Qob_Flower> seedling = node().GetBelow<Qob_Flower>(Search::All))
    SpawnManager::MyDestory(seedling, true);
  CreateFlowerFun(GetGrownIdFun(), true);
}

int Qob_FlowerLand::GetGrownIdFun() const {
  // With firstSeed 100 and seedKinds 3, ids 100 to 102 give 106 to 108, while 103 is logged and
  // falls back to 106.
  if (seed_baseId >= firstSeed && seed_baseId < firstSeed + seedKinds) return seed_baseId + kGrownOffset;
  Log::Error("获取种植成熟id出错：{}", seed_baseId);
  return firstSeed + kGrownOffset;
}

void Qob_FlowerLand::CreateFlowerFun(int baseId, bool isGrown) {
  const Ref<Qob_Flower> flower = SpawnManager::CreateObject(baseId, node(), node().Position()).Get<Qob_Flower>();
  if (!flower) return;
  InVessel_Rebuild(*flower);
  flower->SetLocalPos(Vec3(0));
  flower->PlayGrowAnim();
  if (isGrown)
    flower->onRemove.push_back([self = Ref<Qob_FlowerLand>(this)] {
      if (self) self->InitLandFun();
    });
}

void Qob_FlowerLand::InitLandFun() {
  nowStates = FlowerStates::nothing;
  Puff(*node().Parent(), node().Position());
}

// The flower

Qob_Flower::Qob_Flower() { canRebuild = false; }

void Qob_Flower::Start() {
  Base::Start();
  theType = node().Name().find("Grown") != std::string::npos ? FlowerStates::grown : FlowerStates::seeding;
  StartRoutine(Settle());
}

// Waits longer than the 0.3 second growing tween, then sets the full size and lets a grown flower
// be touched. It starts from Start, so a flower that never went through PlayGrowAnim gets there
// too.
Task Qob_Flower::Settle() {
  co_await Seconds(kComeUpSeconds);
  node().Child(0).SetLocalScale(Vec3(1));
  if (theType == FlowerStates::grown) SetCanTouch(true);
}

void Qob_Flower::PlayGrowAnim() {
  // Worked out again from the name, so that this does not rely on Start having run.
  theType = node().Name().find("Grown") != std::string::npos ? FlowerStates::grown : FlowerStates::seeding;
  Node& drawing = node().Child(0);
  Puff(drawing, drawing.Position());
  // A seedling is the plot's for good; a flower can be picked once it has come up.
  SetCanTouch(false);
  const bool isGrown = theType == FlowerStates::grown;
  drawing.SetLocalScale(Vec3(isGrown ? 0 : kSeedlingStartScale));
  Tweens::Scale(drawing, 1, kGrowSeconds).SetEase(Ease::OutBack);
  PlaySound(isGrown ? SoundType::sparkle : SoundType::clickPlant);
}

void Qob_Flower::TouchDown() {
  // The list is emptied before its callbacks run, so a second touch finds none, and the plot is
  // free before the base handles the touch.
  for (const auto& removed : std::exchange(onRemove, {})) removed();
  Base::TouchDown();
}

void Qob_Flower::OnCollect() {
  Base::OnCollect();
  // Without this, a collected flower that is used again could still free its former plot.
  onRemove.clear();
}

// The seed packet

void Qob_FlowerSeed::InitAll() {
  Base::InitAll();
  node().Require<Topple>().onHitIn.Add(this, [this](IDragHitTar& target) {
    auto* plot = dynamic_cast<Qob_FlowerLand*>(&target);
    if (plot && plot->CanSeed()) plot->SeedFun(theType);
  });
}

}  // namespace tt
