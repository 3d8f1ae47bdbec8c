/*
 * Gives small props their reactions to taps and scene events. The snow pile, fish, map and tap
 * effect subscribe to their own `onTouchClick` in `InitAll` and do the work in the handler, mostly
 * by spawning at a known position. The sleigh and the analytics hook are plain components that set
 * themselves up in `Start` and hold on to other nodes or a vessel. State reaches beyond one object
 * in two places: piles under one parent edit each other's `startList`, and the sleigh switches
 * input for the whole game.
 */
#include "game/places/ice_field/ice_props.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/characters/character.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/services/analytics.h"
#include "game/shell/back_button.h"
#include "game/shell/game_ui.h"
#include "game/touch/move_cam.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(BY_XXXueDui);
DEFINE_TYPE(BY_CollectFish);
DEFINE_TYPE(Ic_TreasureMapSaveData);
DEFINE_TYPE(Ic_TreasureMap);
DEFINE_TYPE(Qob_HaiMaTool);
DEFINE_TYPE(ClickPlay_DownEffect);
DEFINE_TYPE(Vessel_CharaFireBase);

namespace {

Vec3 MarkOr(const Node& owner, std::string_view name) {
  const Ref<Node> mark = owner.Find(name);
  return (mark ? *mark : owner).Position();
}

}  // namespace

// The snow piles

void BY_XXXueDui::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &BY_XXXueDui::Open);
  canClick = true;
  startList.clear();
  // With `startbasdID` 100 and `MaxCount` 3 the list is 100, 101, 102. Each pile holds its own
  // full copy, and `TakeKind` keeps the copies in step.
  for (int kind = 0; kind < MaxCount; ++kind) startList.push_back(startbasdID + kind);
}

int BY_XXXueDui::TakeKind() {
  // Every kind has been given, so repeats are allowed from here on. The `std::max` keeps the range
  // from being empty: a `MaxCount` of 0 gives `startbasdID` itself.
  if (startList.empty()) return startbasdID + Random::Range(0, std::max(MaxCount, 1));
  const int kind = startList[Random::Range(0, static_cast<int>(startList.size()))];
  std::erase(startList, kind);
  if (const Ref<Node> parent = node().Parent()) {
    // The kind is struck from the neighbours too. If one pile gives 101 out of 100 to 102, each of
    // the others has 100 and 102 left.
    for (const Ref<BY_XXXueDui>& pile : parent->GetAllBelow<BY_XXXueDui>(Search::All)) {
      if (pile.get() != this) std::erase(pile->startList, kind);
    }
  }
  return kind;
}

void BY_XXXueDui::Open() {
  // `canClick` goes off at once and is not set again here, so a pile takes one kind off the shared
  // lists and no more.
  if (!canClick) return;
  MyFlurry::LogEvent("冰原雪堆的点击次数");
  canClick = false;
  const Ref<Node> parent = node().Parent();
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, parent, MarkOr(node(), "effect"));
  const GoData made = SpawnManager::CreateObject(TakeKind(), parent, node().Position());
  if (const Ref<Goods> surprise = made.Get<Goods>()) surprise->HitVessel(Vec2(node().Position()));
  node().SetActive(false);
}

// The fish

void BY_CollectFish::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &BY_CollectFish::Collect);
}

// Names must match exactly. With ids 7, 8, 9, "wfash_6" gives 8 and an unlisted name gives 9. With
// fewer than three ids the name is ignored: 7, 8 gives 8 for every fish, and an empty list gives
// 0.
int BY_CollectFish::FoodFor(std::string_view name, const std::vector<int>& foodIds) {
  if (foodIds.size() < 3) return foodIds.empty() ? 0 : foodIds.back();
  for (const std::string_view first : {"wfash_1", "wfash_2", "wfash_3", "wfash_4"}) {
    if (name == first) return foodIds[0];
  }
  for (const std::string_view second : {"wfash_5", "wfash_6", "wfash_7"}) {
    if (name == second) return foodIds[1];
  }
  return foodIds[2];
}

void BY_CollectFish::Collect() {
  canClick = false;
  // Parent and position are read first, since the food and the effect take the place of this node,
  // which is destroyed last.
  const Ref<Node> parent = node().Parent();
  const Vec3 at = node().Position();
  const GoData food = SpawnManager::CreateObject(FoodFor(node().Name(), foodIds), parent, at);
  if (const Ref<Goods> made = food.Get<Goods>()) made->HitVessel(Vec2(at));
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, parent, at);
  canClick = true;
  SpawnManager::MyDestory(Ref<Node>(&node()), true);
}

// The treasure map

void Ic_TreasureMap::InitAll() {
  Base::InitAll();
  // A second run would record the sprite and collider as they are now, perhaps unfolded, as the
  // folded ones. It would also subscribe `Toggle` twice, so that one tap folded and unfolded the
  // map again.
  if (recorded) return;
  recorded = true;
  SR = node().Get<SpriteRenderer>();
  box = node().Get<BoxCollider>();
  if (SR) foldSpr = SR->sprite;
  if (box) {
    foldOffset = box->offset;
    foldSize = box->size;
  }
  if (unfoldSpr) unfoldSize = unfoldSpr->Size();
  onTouchClick.Add(this, &Ic_TreasureMap::Toggle);
}

void Ic_TreasureMap::Init_DoneData() {
  Base::Init_DoneData();
  // Loading sets only `isFold`; this makes the sprite and collider follow it.
  Apply();
}

void Ic_TreasureMap::Toggle() {
  isFold = !isFold;
  Apply();
}

void Ic_TreasureMap::Apply() {
  if (SR) SR->sprite = isFold || !unfoldSpr ? foldSpr : unfoldSpr;
  if (!box) return;
  box->size = isFold ? foldSize : unfoldSize;
  // Half the height as offset puts the collider's lower edge at the node's origin: a map 4 high
  // gets offset 2 and covers 0 to 4.
  box->offset = isFold ? foldOffset : Vec2(0, unfoldSize.y / 2);
}

// The sea-horse sleigh

void Qob_HaiMaTool::Start() {
  startPos = node().Find("StartPos");
  waitPos = node().Find("WaitPos");
  targetPos = node().Find("TargetPos");
  sleigh = node().Find("shengdanche");
  // All four marks are needed. If one is missing the sleigh is never registered for `CloseLoading`
  // and stays where the scene put it.
  if (!startPos || !waitPos || !targetPos || !sleigh) return;
  sleigh->SetLocalPosition(startPos->LocalPosition());
  sleigh->SetLocalScale(Vec3(0));
  button = sleigh->Get<MyCollButton>();
  if (button) {
    button->canClick = false;
    button->onTouchClick.Clear();
    button->onTouchClick.Add(this, &Qob_HaiMaTool::Depart);
  }
  EventManager::Register(EventID::CloseLoading, this, &Qob_HaiMaTool::Arrive);
}

void Qob_HaiMaTool::OnDestroy() {
  EventManager::UnRegister(EventID::CloseLoading, this);
  moveT.Kill();
  scaleT.Kill();
}

void Qob_HaiMaTool::Arrive() {
  // `CloseLoading` can be sent again, and the sleigh must not jump back to its start.
  if (arrived || !sleigh) return;
  arrived = true;
  EventManager::UnRegister(EventID::CloseLoading, this);
  moveT.Kill();
  scaleT.Kill();
  sleigh->SetLocalPosition(startPos->LocalPosition());
  sleigh->SetLocalScale(Vec3(0));
  // A way of 20 units at 0.1 seconds a unit takes 2 seconds, and the sleigh reaches full size
  // after 1.
  const float seconds = glm::distance(startPos->LocalPosition(), waitPos->LocalPosition()) * speedNum;
  scaleT = Tweens::Scale(*sleigh, 1, seconds / 2);
  moveT = Tweens::LocalMove(*sleigh, waitPos->LocalPosition(), seconds).OnComplete(this, [this] {
    // Tappable only once it stands at `waitPos`, from which `Depart` measures its way.
    if (button) button->canClick = true;
  });
}

// Static, so the delayed call in `Depart` can run without the sleigh that started it.
void Qob_HaiMaTool::SetInputOn(bool on) {
  if (const Ref<Back_Btn> back = GameUI::backBtn()) back->SetBtnCanUse(on);
  TouchFrame::SetAllTouchCanUse(on);
  MoveCam::Instance().SetCanUse(on);
}

void Qob_HaiMaTool::Depart() {
  if (!sleigh || !button || !button->canClick) return;
  // Stays off afterwards, so the sleigh leaves once.
  button->canClick = false;
  SetInputOn(false);
  moveT.Kill();
  scaleT.Kill();
  const float seconds = glm::distance(waitPos->LocalPosition(), targetPos->LocalPosition()) * speedNum;
  moveT = Tweens::LocalMove(*sleigh, targetPos->LocalPosition(), seconds);
  // On the long-lived runner: input comes back even if the field is left in the meantime.
  StartCoroutine_z(DelayToInvokeDo([] { SetInputOn(true); }, seconds / 2));
}

// The tap effect

void ClickPlay_DownEffect::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &ClickPlay_DownEffect::Play);
}

void ClickPlay_DownEffect::Play() {
  const GoData shown = SpawnManager::CreatEffect(effect, node().Parent(), startTouchPos_W, Vec3(0));
  if (!shown.obj) return;
  shown.obj->SetActive(true);
  Vec3 local = shown.obj->LocalPosition();
  // The effect is spawned at a world position, but its depth is set in the parent's local space,
  // so only z is replaced afterwards.
  local.z = kEffectDepth;
  shown.obj->SetLocalPosition(local);
}

// The analytics vessel hook

void Vessel_CharaFireBase::Start() {
  vessel = node().Get<Vessel>();
  // Without a vessel on the same node the hook does nothing, and an empty `FireBaseName` sends
  // nothing.
  if (!vessel) return;
  vessel->onChildAdded.Add(this, [this](Goods& goods) {
    // Only a townsperson: her own characters and babies are of other classes.
    if (!FireBaseName.empty() && goods.node().Get<Character>()) MyFlurry::LogEvent(FireBaseName);
  });
}

}  // namespace tt
