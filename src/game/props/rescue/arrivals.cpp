#include "game/props/rescue/arrivals.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/actor.h"
#include "game/characters/character.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/goods/drawer.h"
#include "game/props/pets.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(RC_ClickSpawnAnimal);
DEFINE_TYPE(RC_XClickPlaySpineSaveData);
DEFINE_TYPE(RC_TreatVessel);
DEFINE_TYPE(RC_XClickPlaySpine);
DEFINE_TYPE(RC_TreatToys);

namespace {

constexpr std::string_view kAnalyticsArrival = "救助站接待小动物的次数";
constexpr std::string_view kToolWorking = "jian", kToolResting = "moren";
constexpr std::string_view kTreatedLog = "成功救治";
constexpr std::string_view kBubbleNod = "dian", kBubbleRest = "moren";

/// Loops `name` on track 0, or leaves track 0 empty when there is no name.
void LoopOrClear(Skeleton& skeleton, const std::string& name) {
  if (name.empty()) {
    skeleton.PlayRest(0, 0);
  } else {
    skeleton.Loop(name, 0);
  }
}

}  // namespace

// The rescue box

void RC_ClickSpawnAnimal::Start() {
  if (btn) btn->onTouchClick.Add(this, &RC_ClickSpawnAnimal::OnBtnClick);
  if (vessel) {
    vessel->onChildAdded.Add(this, &RC_ClickSpawnAnimal::OnChildAdded);
    vessel->onChildRemoved.Add(this, &RC_ClickSpawnAnimal::OnChildRemove);
  }
}

bool RC_ClickSpawnAnimal::ShowOpenIfOccupied() {
  // A patient left in the box is saved with the place and put back into it as the place's things are restored, which
  // the box does not hear of: it stands open for her, as it was left, rather than knocking with its lid shut on her.
  if (!vessel || vessel->childGoodss.empty()) return false;
  if (Current() != kOpening) PlayOnce(kOpening);
  if (btn) btn->canClick = false;
  return true;
}

void RC_ClickSpawnAnimal::OnEnable() {
  // Tied to this component, so that it never calls into a box that has gone.
  ThisDelayCall(this, kFirstKnockDelay, [this] {
    if (ShowOpenIfOccupied()) return;
    if (!isFinish && Current() != kOpening) StartKnocking();
  });
}

void RC_ClickSpawnAnimal::OnDisable() { StopKnocking(); }

std::string_view RC_ClickSpawnAnimal::Current() const { return sk ? sk->CurrentName(0) : std::string_view(); }

void RC_ClickSpawnAnimal::PlayOnce(std::string_view name) {
  if (sk) sk->Play(name, false, 0);
}

void RC_ClickSpawnAnimal::StartKnocking() {
  StopRoutine(kKnockRoutine);
  StartRoutine(Knock(), kKnockRoutine);
}

void RC_ClickSpawnAnimal::StopKnocking() { StopRoutine(kKnockRoutine); }

Task RC_ClickSpawnAnimal::Knock() {
  while (true) {
    co_await Seconds(kKnockEvery);
    if (knockSound != SoundType::none) PlaySound_3D(knockSound, Vec2(node().Position()));
  }
}

void RC_ClickSpawnAnimal::OnBtnClick() {
  if (btn) btn->canClick = false;
  if (!isFinish) {
    PlayOnce(kOpening);
    StopKnocking();
  } else if (Current() == kOpening) {
    PlayOnce(kClosing);
    // A closing box lets fall what it held: onto the floor line below where it was.
    if (vessel) {
      for (const Ref<Goods>& goods : vessel->GoodsInside()) {
        goods->OutVessel(true);
        goods->DropInGroundLine(Vec2(goods->node().Position()));
      }
    }
  } else if (Current() == kClosing || Current() == kKnocking) {
    StopKnocking();
    PlayOnce(kOpening);
  }
  ThisDelayCall(this, kSpawnDelay, [this] { SpawnAnimal(); });
}

void RC_ClickSpawnAnimal::SpawnAnimal() { SpawnAnimal(Random::Range(1, 100)); }

void RC_ClickSpawnAnimal::SpawnAnimal(int draw) {
  if (!vessel || !vessel->childGoodss.empty()) return;
  if (draw < kDrawerBelow) {
    if (const Ref<Goods> patient = WaitingInDrawer()) return BringFromDrawer(*patient);
  }
  if (!animalId.empty()) {
    OutAnimal();
  } else {
    OpenCanClick();
  }
}

Ref<Goods> RC_ClickSpawnAnimal::WaitingInDrawer() {
  for (const Ref<Goods>& chara : MyGlobal::Instance().allChara) {
    if (chara && chara->parentVessel && chara->parentVessel.Is<IBagBanContentVessel>()) return chara;
  }
  return {};
}

void RC_ClickSpawnAnimal::BringFromDrawer(Goods& patient) {
  patient.OutVessel(true);
  patient.node().SetActive(true);
  patient.node().SetParent(&vessel->node());
  patient.node().SetPosition(vessel->node().Position());
  patient.node().SetLocalScale(Vec3(0));
  const Ref<Goods> arriving = &patient;
  const Ref<Vessel> box = vessel;
  // It grows in a moment later, where the box's slot takes it. A character is no goods that a shelf asks for, so the
  // slot takes her without asking: left on the floor in front of it, she would keep the box shut for good.
  DelayCall(this, kSpawnDelay, [arriving, box] {
    if (!arriving) return;
    arriving->node().SetLocalScale(Vec3(1));
    arriving->HitVessel();
    if (box && arriving->parentVessel != box) box->InVessel(*arriving);
  });
  if (const Ref<Character> character = patient.node().Get<Character>()) {
    character->PlayAnim(Random::Pick(biaoqingName), true);
  }
}

void RC_ClickSpawnAnimal::OutAnimal() {
  const int id = animalId.front();
  // Gone from the list whether or not it can be made, so that a missing animal does not block those after it.
  animalId.erase(animalId.begin());
  const Vec3 at = vessel->node().Position();
  const GoData made = SpawnManager::CreateObject(id, &vessel->node(), at, Vec3(0));
  if (!made) {
    Log::Error("the rescue box could not bring animal {}", id);
    return OpenCanClick();
  }
  if (const Ref<Goods> goods = made.Get<Goods>()) goods->HitVessel();
  if (const Ref<Ho_Pet> pet = made.Get<Ho_Pet>()) pet->PlayAnim_Back({"kaixin", "moren"});
  MyFlurry::LogEvent(kAnalyticsArrival);
}

void RC_ClickSpawnAnimal::OpenCanClick() {
  ThisDelayCall(this, kReopenDelay, [this] {
    if (btn) btn->canClick = true;
  });
}

void RC_ClickSpawnAnimal::OnChildAdded(Goods& /*goods*/) {
  if (Current() != kClosing && Current() != kKnocking) return;
  PlayOnce(kOpening);
  StopKnocking();
}

void RC_ClickSpawnAnimal::OnChildRemove(Goods& /*goods*/) {
  StopRoutine("rest");
  StartRoutine(RestThenWait(), "rest");
}

Task RC_ClickSpawnAnimal::RestThenWait() {
  if (sk) co_await sk->Play(kClosing, false, 0);
  if (isFinish) co_return;
  co_await Seconds(kRestSeconds);
  if (sk) sk->Loop(kKnocking, 0);
  StartKnocking();
  OpenCanClick();
}

// The patients

bool RC_TreatVessel::CanInVessel(Goods& goods) { return goods.node().Get<RC_TreatToys>() && Base::CanInVessel(goods); }

RC_TreatVessel* RC_XClickPlaySpine::TreatVessel() { return node().Get<RC_TreatVessel>().get(); }

void RC_XClickPlaySpine::Init_DoneData() {
  Base::Init_DoneData();
  if (isTreated) {
    if (SA) LoopOrClear(*SA, OtherAnimName);
    if (untreatBubble) untreatBubble->SetActive(false);
    if (RC_TreatVessel* slot = TreatVessel()) slot->SetVesselCanUse(false);
  } else {
    canClick = false;
    if (untreatBubble) untreatBubble->SetActive(true);
    if (mouthCol) mouthCol->SetEnabled(false);
    if (isPet && SA) SA->Loop(untreatDefaultName, 0);
    if (RC_TreatVessel* slot = TreatVessel()) slot->SetVesselCanUse(true);
  }
  if (!isClickSubscribed) {
    onTouchClick.Add(this, &RC_XClickPlaySpine::OnMyClick);
    isClickSubscribed = true;
  }
}

void RC_XClickPlaySpine::OnCollect() {
  onTouchClick.Remove(this, &RC_XClickPlaySpine::OnMyClick);
  isClickSubscribed = false;
  Base::OnCollect();
}

void RC_XClickPlaySpine::TouchDown() {
  if (isTreated) return;
  if (untreatTouchSound != SoundType::none) PlaySound(untreatTouchSound);
  if (!untreatBubble) return;
  if (const Ref<Skeleton> bubble = untreatBubble->Get<Skeleton>(); bubble && bubble->HasAnimation(kBubbleNod)) {
    bubble->Play(kBubbleNod, false, 0);
    bubble->Queue(kBubbleRest, true, 0);
  }
}

void RC_XClickPlaySpine::OnMyClick() {
  if (!canClick || !SA) return;
  canClick = false;
  TrackEntry& tap = SA->Play(isTreated ? animName : unTreatClickName, false, 0);
  tap.onComplete.Add(this, &RC_XClickPlaySpine::PlayOnComplete);
  if (SA2) {
    SA2->node().SetActive(true);
    const std::string& second = isTreated ? OtherAnimName : untreatDefaultName;
    if (!second.empty()) SA2->Play(second, false, 0);
  }
  const bool second = sound2 != SoundType::none && Random::Range(0, 2) == 1;
  PlaySound(second ? sound2 : sound);
}

void RC_XClickPlaySpine::PlayOnComplete(TrackEntry& /*entry*/) {
  // The handler rides on the finished entry, which goes with it.
  canClick = true;
  Idle();
  if (SA2) {
    SA2->node().SetActive(false);
    SA2->PlayRest(0, 0);
  }
}

void RC_XClickPlaySpine::Idle() {
  if (SA) LoopOrClear(*SA, OtherAnimName);
}

void RC_XClickPlaySpine::BecomeTreated() {
  isTreated = true;
  if (untreatBubble) untreatBubble->SetActive(false);
  if (!SA) {
    canClick = true;
    if (mouthCol) mouthCol->SetEnabled(true);
    return;
  }
  TrackEntry& happy = SA->Play(kaiXinName, false, 0);
  happy.onComplete.Add(this, [this](TrackEntry&) {
    canClick = true;
    if (mouthCol) mouthCol->SetEnabled(true);
    Idle();
  });
}

// The treatment tools

void RC_TreatToys::Start() {
  Base::Start();
  onInVessel.Add(this, &RC_TreatToys::OnMyInVessel);
}

void RC_TreatToys::OnMyInVessel(Vessel& vessel) {
  const Ref<RC_TreatVessel> slot = vessel.node().Get<RC_TreatVessel>();
  if (!slot) return;
  SetCanTouch(false);
  slot->SetVesselCanUse(false);
  const Ref<RC_XClickPlaySpine> animal = vessel.node().Get<RC_XClickPlaySpine>();
  if (!animal || animal->isTreated || !sk) return;
  StartRoutine(Treat(animal));
}

Task RC_TreatToys::Treat(Ref<RC_XClickPlaySpine> animal) {
  SortingGroup& group = node().GetOrAdd<SortingGroup>();
  group.sortingOrder = kWorkingOrder;
  co_await sk->Play(kToolWorking, false, 0);
  group.sortingOrder = 0;
  sk->Loop(kToolResting, 0);
  if (!animal) co_return;
  // The shared puff of smoke that a finished dish gives, by its id.
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, MyGlobal::activeRoom_Tf(), animal->node().Position());
  Log::Info("{}", kTreatedLog);
  animal->isTreated = true;
  SetCanTouch(true);
  HitVessel();
  animal->BecomeTreated();
}

}  // namespace tt
