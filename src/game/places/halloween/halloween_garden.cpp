#include "game/places/halloween/halloween_garden.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(HallowenPlant);
DEFINE_TYPE(HallowenPlantSaveData);
DEFINE_TYPE(HallowenPlantItem);
DEFINE_TYPE(HallowenPlantAni);
DEFINE_TYPE(HallowenSeed);
DEFINE_TYPE(HallowenWater);
DEFINE_TYPE(HallowenTool);
DEFINE_TYPE(HallowenToolVessel);

namespace {

/// Where a stage's drawing stands over the bed's `plant` point.
constexpr Vec3 kStageOffset{0, 0.22f, 0};
/// How often a bed looks for a seed bag over it, and how long it rests after planting or growing.
constexpr float kCheckSeconds = 0.1f, kPauseSeconds = 1;
/// The pumpkin gives one; every other kind three.
constexpr int kPumpkin = 0, kPumpkinYield = 1, kOtherYield = 3;

bool Overlap(const Collider& a, const Collider& b) { return a.Bounds().Overlaps(b.Bounds()); }

}  // namespace

void HallowenPlant::OnLoaded() {
  allplant = {&nangua, &yan, &zhizhu, &youling, &bang, &gua, &pingguo};
  // The stages are patterns to copy: they never show where they are.
  for (const auto* kind : allplant) {
    for (const Ref<Node>& stage : *kind) {
      if (stage) stage->SetActive(false);
    }
  }
}

Ref<Node> HallowenPlant::StageOf(int kind, int stage) const {
  if (kind < 0 || kind >= static_cast<int>(allplant.size())) return {};
  const std::vector<Ref<Node>>& stages = *allplant[kind];
  if (stage < 0 || stage >= static_cast<int>(stages.size())) return {};
  return stages[stage];
}

int HallowenPlant::HarvestOf(int kind) const {
  return kind >= 0 && kind < static_cast<int>(allcreateid.size()) ? allcreateid[kind] : 0;
}

void HallowenPlantItem::SaveTo(HallowenPlantSaveData& data) const {
  data.seed = seed;
  data.grow = grow;
}

void HallowenPlantItem::LoadFrom(const HallowenPlantSaveData& data) {
  seed = data.seed;
  grow = data.grow;
}

void HallowenPlantItem::Start() {
  Base::Start();
  Begin();
}

void HallowenPlantItem::Init_DoneData() {
  Base::Init_DoneData();
  Begin();
}

void HallowenPlantItem::Begin() {
  // A bed of the place's drawing may start before its record is applied, or only then: it shows what it holds once.
  for (Ref<Node> up = node().Parent(); up && !hallowenPlant; up = up->Parent())
    hallowenPlant = up->Get<HallowenPlant>();
  if (!checking.IsRunning()) checking = StartRoutine(Check());
  Setdata();
}

void HallowenPlantItem::Setdata() {
  if (targetplant) {
    targetplant->Destroy();
    targetplant = {};
  }
  if (IsEmpty()) {
    FitCollider(false);
    return;
  }
  ShowStage();
}

void HallowenPlantItem::ShowStage() {
  if (!hallowenPlant || !plant) return;
  const Ref<Node> pattern = hallowenPlant->StageOf(seed, grow);
  if (!pattern) return;
  targetplant = &Duplicate(*pattern, plant);
  targetplant->SetLocalPosition(kStageOffset);
  targetplant->SetActive(true);
  FitCollider(grow == kRipe);
}

void HallowenPlantAni::Start() {
  if (!ani) ani = node().Get<Skeleton>();
  if (!ani) return;
  ani->Play(dian);
  ani->Queue(moren, true);
}

void HallowenPlantItem::FitCollider(bool toRipe) {
  const Ref<BoxCollider> own = node().Get<BoxCollider>();
  if (!own) return;
  // The whole ripe plant takes the tap; otherwise the bed's own box.
  const Ref<BoxCollider> from = toRipe && targetplant ? targetplant->GetBelow<BoxCollider>() : normalcoll;
  if (!from) return;
  own->offset = Vec2(node().ToLocal(from->node().ToWorld(Vec3(from->offset, 0))));
  own->size = from->size;
}

Task HallowenPlantItem::Check() {
  while (isshow) {
    co_await Seconds(kCheckSeconds);
    if (!cangroup || !IsEmpty()) continue;
    const Ref<BoxCollider> own = node().Get<BoxCollider>();
    if (!own) continue;
    for (const Ref<ITouchItem>& held : TouchFrame::Instance().pressedTouchItems) {
      const auto* bag = held ? dynamic_cast<HallowenSeed*>(&*held) : nullptr;
      if (!bag || !bag->thiscoll || bag->allseed.empty() || !Overlap(*own, *bag->thiscoll)) continue;
      Seed(Random::Pick(bag->allseed));
      break;
    }
  }
}

void HallowenPlantItem::Pause() {
  cangroup = false;
  pausing = StartRoutine(Cant());
}

Task HallowenPlantItem::Cant() {
  co_await Seconds(kPauseSeconds);
  cangroup = true;
}

void HallowenPlantItem::Seed(int index) {
  if (!IsEmpty()) return;
  seed = index;
  grow = 0;
  Pause();
  Setdata();
  MyFlurry::LogEvent("闹鬼街道种植的次数");
}

void HallowenPlantItem::Grow() {
  if (IsEmpty() || grow >= kRipe || !cangroup) return;
  Pause();
  ++grow;
  Setdata();
}

void HallowenPlantItem::TouchDown() {
  Base::TouchDown();
  if (grow == kRipe) return Harvest();
  // A bed that is not ready is only patted: its soil rustles.
  PlaySound(SoundType::rustle);
}

void HallowenPlantItem::Harvest() {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  const int id = hallowenPlant ? hallowenPlant->HarvestOf(seed) : 0;
  const int count = seed == kPumpkin ? kPumpkinYield : kOtherYield;
  for (int i = 0; id && place && ld && ru && i < count; ++i) {
    const Vec3 low = ld->Position(), high = ru->Position();
    const Vec3 at(Random::Range(low.x, high.x), Random::Range(low.y, high.y), low.z);
    const Ref<Goods> goods = SpawnManager::CreateObject(id, place, at).Get<Goods>();
    SpawnManager::CreatEffect(EffectBaseIdType::changeClothes, node(), node().Position());
    if (!goods) continue;
    goods->HitVessel();
    // Made under the place's root, which may be scaled: the goods keeps its own size in the world.
    const Vec3 placeScale = place->LocalScale();
    goods->size /= Vec2(placeScale);
    goods->node().SetLocalScale(Vec3(1));
  }
  seed = kEmpty;
  grow = kEmpty;
  Setdata();
}

void HallowenPlantItem::OnCollect() {
  Base::OnCollect();
  isshow = false;
  checking.Stop();
  pausing.Stop();
}

bool HallowenToolVessel::CanInVessel(Goods& goods) {
  const Ref<HallowenTool> tool = goods.node().Get<HallowenTool>();
  return tool && tool->index == index;
}

}  // namespace tt
