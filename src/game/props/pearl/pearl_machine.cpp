/*
 * Turns button taps, goods dropped in and finished animations into the machine's steps. `count`
 * links paying to mending: Createobj counts it down, CantClick starts the crying at zero, KuEnd
 * calls in the crab, ChildAdd starts the repair, and AddTimes refills the count when that
 * animation ends. The pearl prize runs apart from this, from Chose through Roll to Createaward,
 * guarded by `canchose`. The two vessels at the end read the machine's state to decide what they
 * let in.
 */
#include "game/props/pearl/pearl_machine.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/dont_destory.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/props/prize_box.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(TevZhenZhu);
DEFINE_TYPE(TevZhenZhuFood);
DEFINE_TYPE(TevZhenzhuM);
DEFINE_TYPE(TevPangxieEat);
DEFINE_TYPE(TevZhenzhuVessel);

namespace {

constexpr int kPayEffect = 2013;
constexpr int kMendEffect = 2008;
constexpr std::string_view kIdle = "moren", kRepair = "weixiu", kTapped = "dian";
constexpr std::string_view kBrokenEvent = "美妆店2ATM机坏掉的次数";
constexpr std::string_view kMendedEvent = "美妆店2满足atm需求的次数";
constexpr std::string_view kPearlEvent = "美妆店2投珍珠的次数";
constexpr std::string_view kModePiece = "BeautyShop2Piece5";

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

template <class T>
void ShowSkeleton(const Ref<T>& part, bool shown) {
  if (part) part->node().SetActive(shown);
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

/// Makes `baseId` at `at` in the place and lets it fall onto what lies below.
void Spawn(int baseId, Vec3 at) {
  const Ref<Goods> made = SpawnManager::CreateObject(baseId, MyGlobal::activeRoom_Tf(), at).Get<Goods>();
  if (!made) return Log::Error("pearl machine: goods {} cannot be made", baseId);
  made->SetPos(at);
  // What the machine made does not come back from the bin.
  made->canRebuild = false;
  made->HitVessel();
}

}  // namespace

void TevZhenzhuM::OnCreate() {
  if (trash) trash->onChildAdded.Add(this, &TevZhenzhuM::ChildAdd);
  if (zhenzhu) zhenzhu->onChildAdded.Add(this, &TevZhenzhuM::Chose);
  if (createbtn) createbtn->onClick.Add(this, &TevZhenzhuM::Createobj);
  if (changechose) changechose->onClick.Add(this, &TevZhenzhuM::ChangeChose);
  if (pxclick) pxclick->onClick.Add(this, &TevZhenzhuM::PxClick);
  if (px) px->onComplete.Add(this, &TevZhenzhuM::AniEnd);
  if (ku) ku->onComplete.Add(this, &TevZhenzhuM::KuEnd);
}

// Each listener added in OnCreate is removed here; the two lists must stay matched.
void TevZhenzhuM::OnDestroy() {
  if (trash) trash->onChildAdded.RemoveAll(this);
  if (zhenzhu) zhenzhu->onChildAdded.RemoveAll(this);
  if (createbtn) createbtn->onClick.RemoveAll(this);
  if (changechose) changechose->onClick.RemoveAll(this);
  if (pxclick) pxclick->onClick.RemoveAll(this);
  if (px) px->onComplete.RemoveAll(this);
  if (ku) ku->onComplete.RemoveAll(this);
}

void TevZhenzhuM::Createobj() {
  if (IsBroken()) return;
  if (createbtn) SpawnManager::CreateObject_Temp(kPayEffect, {}, createbtn->node().Position());
  if (createtrans) Spawn(createid, createtrans->Position());
  // Tested after the item is out: from 3 the taps leave 2, 1 and 0, so the third both pays and
  // breaks the machine.
  if (--count == 0) CantClick();
}

void TevZhenzhuM::CantClick() {
  ShowSkeleton(xiao, false);
  ShowSkeleton(ku, true);
  if (ku) ku->Play(kIdle);
  MyFlurry::LogEvent(kBrokenEvent);
}

// The crying face has cried once: the crab comes, if she has a food left to ask for.
void TevZhenzhuM::KuEnd(TrackEntry& entry) {
  if (entry.Name() != kIdle || !ku) return;
  // Each repair uses up one food, so with the defaults a visit gives 3 items and then 3 more for
  // each of 3 foods, 12 in all; after that the crab stays away.
  if (!choseindex.empty() && !choseobj.empty()) {
    ShowSkeleton(ku, false);
    Show(qipaopx, true);
    // `choseid` is drawn only while it is not on the list, so the first request is the number set
    // beforehand, if listed; later ones are drawn, as the last was struck off. The draw can end
    // only if `choseobj` has a picture for a number still listed.
    const int foods = static_cast<int>(choseobj.size());
    while (!Contains(choseindex, choseid)) choseid = Random::Range(0, foods);
    choseindex.erase(std::find(choseindex.begin(), choseindex.end(), choseid));
    for (int i = 0; i < foods; ++i) Show(choseobj[i], i == choseid);
    Show(boli, false);
    ShowSkeleton(px, true);
  }
  ku->Loop(kIdle);
}

void TevZhenzhuM::ChildAdd(Goods& food) {
  const Ref<TevZhenZhuFood> marker = food.node().Get<TevZhenZhuFood>();
  if (!marker || marker->index != choseid || !px) return;
  // A tap during the repair would replace its animation, and AddTimes runs only when that one
  // ends.
  pxcanclick = false;
  px->Play(kRepair);
}

void TevZhenzhuM::AniEnd(TrackEntry& entry) {
  if (!px) return;
  if (entry.Name() == kRepair) {
    AddTimes();
    ShowSkeleton(px, false);
    Show(boli, true);
    pxcanclick = true;
  } else if (entry.Name() == kTapped) {
    pxcanclick = true;
  }
  // The idle loop is left alone when it completes a round itself.
  if (entry.Name() != kIdle) px->Loop(kIdle);
}

void TevZhenzhuM::AddTimes() {
  MyFlurry::LogEvent(kMendedEvent);
  ShowSkeleton(xiao, true);
  ShowSkeleton(ku, false);
  Show(qipaopx, false);
  // This reopens the button and shuts the crab's mouth, which takes food only at a count of 0.
  count = kPaysAfterRepair;
  if (trash) SpawnManager::CreateObject_Temp(kMendEffect, {}, trash->pos());
}

void TevZhenzhuM::PxClick() {
  if (!pxcanclick || !px) return;
  pxcanclick = false;
  px->Play(kTapped);
}

void TevZhenzhuM::ChangeChose() {
  if (changechose) DontDestory::CollectFurniturePiece(std::string(kModePiece), changechose->node().Position());
  iskouhong = !iskouhong;
  for (const Ref<Node>& shown : kouhong) Show(shown, iskouhong);
  for (const Ref<Node>& shown : saihong) Show(shown, !iskouhong);
  if (smoke) {
    // Off and on, so that the smoke starts over.
    smoke->SetActive(false);
    smoke->SetActive(true);
  }
}

void TevZhenzhuM::ShowLamps(int prize) {
  for (int i = 0; i < static_cast<int>(kouhongc.size()); ++i) Show(kouhongc[i], i == prize);
  for (int i = 0; i < static_cast<int>(saihongc.size()); ++i) Show(saihongc[i], i == prize);
}

void TevZhenzhuM::Chose(Goods& /*pearl*/) {
  // The slot refuses further pearls until Roll is done, so two rolls cannot run at once.
  canchose = false;
  MyFlurry::LogEvent(kPearlEvent);
  if (kouhongid.empty()) return Log::Error("{} has no prizes", node().Name());
  Routines::Start(*this, Roll());
}

Task TevZhenzhuM::Roll() {
  for (int step = 0; step < kRollSteps; ++step) {
    // Each step draws anew and the last draw is the prize: 25 steps of 0.2 seconds make 5 seconds
    // by default.
    awardid = Random::Range(0, static_cast<int>(kouhongid.size()));
    ShowLamps(awardid);
    co_await Seconds(wait_);
  }
  co_await NextFrame();
  canchose = true;
  Createaward();
}

void TevZhenzhuM::Createaward() {
  if (!awardvessel) return Log::Error("{} has no prize tray", node().Name());
  const Vec3 tray = awardvessel->pos();
  SpawnManager::CreateObject_Temp(kPayEffect, {}, tray);
  // The mode is read only now, so a switch during the roll still decides which box comes.
  const Ref<Goods> box =
      SpawnManager::CreateObject(iskouhong ? kouhongbox : saihongbox, MyGlobal::activeRoom_Tf(), tray).Get<Goods>();
  if (!box) return Log::Error("{}: the prize box cannot be made", node().Name());
  box->canRebuild = false;
  if (const Ref<TevHzMangHe> prize = box->node().Get<TevHzMangHe>()) {
    const std::vector<int>& ids = iskouhong ? kouhongid : saihongid;
    // The number was drawn for `kouhongid`. With 6 lipsticks and 4 blushes, a 5 on the blush side
    // leaves the box its own `createid`.
    if (awardid < static_cast<int>(ids.size())) prize->createid = ids[awardid];
  }
  awardvessel->InVessel(*box);
}

bool TevPangxieEat::CanInVessel(Goods& goods) {
  const Ref<TevZhenZhuFood> food = goods.node().Get<TevZhenZhuFood>();
  return food && zhenzhuM && zhenzhuM->count == 0 && food->index == zhenzhuM->choseid && Base::CanInVessel(goods);
}

bool TevZhenzhuVessel::CanInVessel(Goods& goods) {
  return zhenzhuMachine && zhenzhuMachine->canchose && goods.node().Get<TevZhenZhu>() && Base::CanInVessel(goods);
}

}  // namespace tt
