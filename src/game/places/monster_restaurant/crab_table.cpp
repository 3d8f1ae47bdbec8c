#include "game/places/monster_restaurant/crab_table.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/touch/my_global.h"
#include "game/vessels/holding_vessels.h"

namespace tt {

DEFINE_TYPE(Qob_PangXieCanZhuoTool);

namespace {

/// The crab sets it down a second after the tap, whatever the length of its serving.
constexpr float kDeliverSeconds = 1;
/// A plate whose top hangs under a node of this name is of the first kind.
constexpr std::string_view kFirstPlateName = "dish_panziNew1";

/// The vessel that a plate carries, the first among its children.
Ref<Vessel> TopOf(Goods& plate) {
  for (Node* child : plate.node().Children()) {
    if (const Ref<Vessel> top = child->GetBelow<Vessel>()) return top;
  }
  return {};
}

/// The lowest of the candidates by `height`; the first of equal ones.
template <class Height>
Ref<Vessel> Lowest(const std::vector<Ref<Vessel>>& candidates, Height height) {
  Ref<Vessel> lowest;
  for (const Ref<Vessel>& candidate : candidates) {
    if (candidate && (!lowest || height(*candidate) < height(*lowest))) lowest = candidate;
  }
  return lowest;
}

}  // namespace

void Qob_PangXieCanZhuoTool::OnCreate() {
  if (!theAni) theAni = node().Get<Skeleton>();
  if (theAni) theAni->Play("Idle");
  if (theSpine) theSpine->Loop("moren");
  if (theBtn) theBtn->onTouchClick.Add(this, &Qob_PangXieCanZhuoTool::OnCrabTap);
}

void Qob_PangXieCanZhuoTool::OnEnable() {
  if (theAni) theAni->Loop("XuanZhuan");
}

void Qob_PangXieCanZhuoTool::OnDisable() {
  if (theAni) theAni->Play("Idle");
}

Ref<Vessel> Qob_PangXieCanZhuoTool::GetOneEmptyVessel() const {
  std::vector<Ref<Vessel>> empty;
  std::ranges::copy_if(vesselArr, std::back_inserter(empty),
                       [](const Ref<Vessel>& place) { return place && place->childGoodss.empty(); });
  return Lowest(empty, [](const Vessel& place) { return place.node().LocalPosition().y; });
}

Ref<Vessel> Qob_PangXieCanZhuoTool::GetOneEmptyDishVessel() const {
  std::vector<Ref<Vessel>> emptyTops;
  for (const Ref<Vessel>& place : vesselArr) {
    if (!place || place->childGoodss.empty()) continue;
    const Ref<Vessel> top = TopOf(*place->childGoodss.front());
    if (top && top->childGoodss.empty()) emptyTops.push_back(top);
  }
  return Lowest(emptyTops, [](const Vessel& top) { return top.node().Position().y; });
}

void Qob_PangXieCanZhuoTool::OnCrabTap() {
  if (!theBtn || !theBtn->canClick) return;
  theBtn->canClick = false;
  if (const Ref<Vessel> place = GetOneEmptyVessel()) return ServeNewPlate(*place);
  if (const Ref<Vessel> plateTop = GetOneEmptyDishVessel()) return TopUpPlate(*plateTop);
  PlayThenRest("dian");
}

void Qob_PangXieCanZhuoTool::ServeNewPlate(Vessel& place) {
  const int plateId = dishIdArr[isDish1 ? 0 : 1];
  const int foodId = Random::Pick(isDish1 ? dish1IdArr : dish2IdArr);
  isDish1 = !isDish1;
  const Ref<Goods> plate = Bring(plateId, createPos);
  if (plate) {
    const Ref<Goods> food = SpawnManager::CreateObject(foodId, plate->node(), plate->pos()).Get<Goods>();
    if (const Ref<DishVessel> top = plate->node().GetBelow<DishVessel>(); food && top) top->InVessel(*food);
  }
  DeliverLater(plate, place);
  PlayThenRest("na");
}

void Qob_PangXieCanZhuoTool::TopUpPlate(Vessel& plateTop) {
  const bool firstKind = plateTop.node().Parent()->Name().find(kFirstPlateName) != std::string::npos;
  DeliverLater(Bring(Random::Pick(firstKind ? dish1IdArr : dish2IdArr), createPos), plateTop);
  PlayThenRest("na");
}

Ref<Goods> Qob_PangXieCanZhuoTool::Bring(int id, Ref<Node> parent) {
  const Vec3 from = createPos ? createPos->Position() : node().Position();
  SpawnManager::CreatEffect(EffectBaseIdType::bigSmoke, MyGlobal::Instance().node(), from);
  const Ref<Goods> goods = SpawnManager::CreateObject(id, parent, from).Get<Goods>();
  if (!goods) return {};
  goods->node().SetLocalPosition(Vec3(0));
  goods->endlocalPos = Vec3(0);
  // Served food is the table's: thrown away, it does not come back.
  goods->canRebuild = false;
  goods->node().SetActive(true);
  return goods;
}

// The crab takes no tap until its dish is down as well as its serving over: with a serving shorter than the second
// before the dish lands, a second tap would pick the same empty place again.
void Qob_PangXieCanZhuoTool::DeliverLater(Ref<Goods> goods, Ref<Vessel> to) {
  if (!goods) return;
  goods->LockTouch();
  ++busy;
  Tweens::After(*this, kDeliverSeconds, [this, goods, to] {
    if (goods) {
      goods->UnlockTouch();
      to && to->CanInVessel(*goods) ? to->InVessel(*goods) : goods->HitVessel();
    }
    Done();
  });
}

void Qob_PangXieCanZhuoTool::PlayThenRest(std::string_view animation) {
  ++busy;
  if (!theSpine) return Done();
  theSpine->Play(animation).onComplete.Add(this, [this](TrackEntry&) {
    if (theSpine) theSpine->Loop("moren");
    Done();
  });
}

void Qob_PangXieCanZhuoTool::Done() {
  if (--busy == 0 && theBtn) theBtn->canClick = true;
}

}  // namespace tt
