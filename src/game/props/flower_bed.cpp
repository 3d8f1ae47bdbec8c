#include "game/props/flower_bed.h"

#include <algorithm>

#include "engine/skeleton/skeleton.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/topple.h"
#include "game/services/analytics.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(NWJ_FlowerLandSaveData);
DEFINE_TYPE(NWJ_FlowerLand);
DEFINE_TYPE(Seed_Item);

namespace {

/// A sown bed's plant, which is the ripe plant's button, stands forward of the bed from sowing until the harvest.
constexpr float kButtonForwardZ = -0.1f;

/// How many goods each kind of seed gives, and where they fall: the many on the listed spots, two on the pair, one
/// in the middle. The effect follows the first goods.
enum class Spots { listed, pair, middle };
struct Yield {
  int count;
  Spots spots;
};
constexpr std::array<Yield, 6> kYields = {{{5, Spots::listed},
                                           {2, Spots::pair},
                                           {1, Spots::middle},
                                           {6, Spots::listed},
                                           {1, Spots::middle},
                                           {5, Spots::listed}}};

void SetShown(Node& stage, bool isShown) { stage.SetLocalScale(Vec3(isShown ? 1.0f : 0.0f)); }

/// The kinds' buttons lie one over another, so that one that cannot be clicked must not take the touch either.
void SetClickable(MyCollButton& button, bool isClickable) {
  button.canClick = isClickable;
  button.SetCanTouch(isClickable);
}

void SetForward(MyCollButton& button, bool isForward) {
  button.SetLocalPos(Vec3(Vec2(button.localPos()), isForward ? kButtonForwardZ : 0));
}

}  // namespace

void NWJ_FlowerLand::SaveTo(NWJ_FlowerLandSaveData& data) const {
  data.nowStates = nowStates;
  data.seedID = seedID;
}

void NWJ_FlowerLand::LoadFrom(const NWJ_FlowerLandSaveData& data) {
  nowStates = data.nowStates;
  seedID = data.seedID;
}

void NWJ_FlowerLand::InitAll() {
  Base::InitAll();
  OnePos = node().Find("onePos");
  TwoPos1 = node().Find("TwoPos1");
  TwoPos2 = node().Find("TwoPos2");
  seed = node().Find("Preschool_Seed");
  HideStages();
}

void NWJ_FlowerLand::HideStages() {
  if (!seed) return;
  for (Node* kind : seed->Children()) {
    for (Node* stage : kind->Children()) SetShown(*stage, false);
    if (const Ref<MyCollButton> button = kind->Get<MyCollButton>()) SetClickable(*button, false);
  }
}

Ref<Node> NWJ_FlowerLand::Stage(int stage) const {
  if (!seedTrans || stage < 0 || stage >= seedTrans->ChildCount()) return {};
  return &seedTrans->Child(stage);
}

void NWJ_FlowerLand::Init_DoneData() {
  if (CanSeed()) return;
  const bool isKnownKind = seed && seedID >= 0 && seedID < seed->ChildCount();
  if (!isKnownKind) {
    ResetSeedID();
    return;
  }
  // A bed saved part-grown shows the stage it had reached, idle, and takes the next watering at once; watering past
  // ripe only counted on, so a ripe bed stays ripe.
  nowStates = std::clamp(nowStates, 0, kRipe);
  seedTrans = &seed->Child(seedID);
  collButton = seedTrans->Get<MyCollButton>();
  // The button is scenery, which the place builds where its template has it, so it comes forward again as at sowing.
  if (collButton) SetForward(*collButton, true);
  ShowStage(nowStates, false);
  canPlay = true;
  if (nowStates == kRipe) ArmButton();
}

void NWJ_FlowerLand::ShowStage(int stage, bool isGrowing) {
  if (skeletonNew) SetShown(skeletonNew->node(), false);
  const Ref<Node> shown = Stage(stage);
  if (!shown) return;
  SetShown(*shown, true);
  skeletonNew = shown->Get<Skeleton>();
  if (!skeletonNew) return;
  if (!isGrowing) {
    skeletonNew->Loop("moren");
    return;
  }
  growing = StartRoutine(Grow(skeletonNew));
}

Task NWJ_FlowerLand::Grow(Ref<Skeleton> plant) {
  co_await plant->Play("zhang");
  canPlay = true;
  plant->Loop("moren");
}

void NWJ_FlowerLand::AddSeed(int kind) {
  if (!CanSeed() || !seed || kind < 0 || kind >= seed->ChildCount()) return;
  MyFlurry::LogEvent("幼儿园种植的次数");
  PlaySound(SoundType::Preschool_seedadd);
  seedID = kind;
  nowStates = 0;
  canPlay = false;
  seedTrans = &seed->Child(kind);
  collButton = seedTrans->Get<MyCollButton>();
  if (collButton) {
    SetClickable(*collButton, false);
    SetForward(*collButton, true);
  }
  ShowStage(0, true);
}

void NWJ_FlowerLand::SeedFun() {
  if (!canPlay || CanSeed()) return;
  ++nowStates;
  if (nowStates > kRipe) return;
  ShowStage(nowStates, true);
  if (nowStates < kRipe) {
    PlaySound(SoundType::Preschool_seedadd);
    return;
  }
  PlaySound(SoundType::Preschool_seedEnd);
  ArmButton();
}

void NWJ_FlowerLand::ArmButton() {
  if (!collButton) return;
  SetForward(*collButton, true);
  SetClickable(*collButton, true);
  collButton->onClick.RemoveAll(this);
  collButton->onClick.Add(this, &NWJ_FlowerLand::Harvest);
}

void NWJ_FlowerLand::Harvest() {
  MyFlurry::LogEvent("幼儿园收获的次数");
  collButton->onClick.RemoveAll(this);
  SetClickable(*collButton, false);
  SetForward(*collButton, false);
  if (skeletonNew) SetShown(skeletonNew->node(), false);
  skeletonNew = {};
  growing.Stop();

  const Ref<Node> under = node().Parent() && node().Parent()->Parent() ? node().Parent()->Parent() : node().Parent();
  // Each falls from its spot to whatever is below, where a finger finds it, and not over the next plant's button.
  const auto make = [&](int id, const Ref<Node>& spot) {
    if (!spot) return;
    const Ref<IGoodsEntity> made = SpawnManager::CreateObject(id, under, spot->Position()).Get<IGoodsEntity>();
    if (made) made->HitVessel();
  };
  const auto effectAt = [&](const Ref<Node>& spot) {
    if (spot) SpawnManager::CreatEffect(EffectBaseIdType::bigSmoke, under, spot->Position());
  };
  if (seedID < static_cast<int>(std::min(kYields.size(), harvestIds.size()))) {
    const Yield yield = kYields[seedID];
    const int id = harvestIds[seedID];
    switch (yield.spots) {
      case Spots::listed:
        for (int i = 0; i < yield.count && i < static_cast<int>(PosItems.size()); ++i) {
          make(id, PosItems[i]);
          if (i == 0) effectAt(PosItems[0]);
        }
        break;
      case Spots::pair:
        make(id, TwoPos1);
        effectAt(TwoPos1);
        make(id, TwoPos2);
        break;
      case Spots::middle:
        make(id, OnePos);
        effectAt(OnePos);
        break;
    }
  }
  seedItem = {};
  ResetSeedID();
}

void NWJ_FlowerLand::ResetSeedID() {
  canPlay = true;
  nowStates = 0;
  seedID = kEmpty;
  seedItem = {};
  seedTrans = {};
  collButton = {};
}

void NWJ_FlowerLand::OnDele() {
  Base::OnDele();
  if (goods) goods->SetCanTouch(true);
  if (seedItem) seedItem->SetLocalScale(Vec3(0));
}

Seed_Item::Seed_Item() { interType = InterType::seed_Item; }

void Seed_Item::InitAll() {
  Base::InitAll();
  node().Require<Topple>().onHitIn.Add(this, [this](IDragHitTar& target) {
    auto* bed = dynamic_cast<NWJ_FlowerLand*>(&target);
    if (bed && bed->CanSeed()) bed->AddSeed(seedID);
  });
}

}  // namespace tt
