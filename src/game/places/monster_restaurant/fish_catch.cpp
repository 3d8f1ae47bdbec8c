/*
 * Runs a strip of swimming fish and the two sets of places that the caught ones fill. The group's
 * loop draws kinds from a bag and sends out swimmers. A swimmer that is caught replaces itself
 * with a toy and hands it to the group, which flies it to a locked place of the same kind. The
 * filled place unlocks and calls back to the group, which waits a second, pays if the active set
 * is full, then swaps the sets and locks the places of both.
 */
#include "game/places/monster_restaurant/fish_catch.h"

#include <algorithm>
#include <cctype>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/entity/effect.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/services/analytics.h"
#include "game/touch/ground_line.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(Qob_CollectAreaGroupSaveData);
DEFINE_TYPE(Qob_CollectAreaGroup);
DEFINE_TYPE(Qob_CollectVesselSaveData);
DEFINE_TYPE(Qob_CollectVessel);
DEFINE_TYPE(Qob_HitFish);
DEFINE_TYPE(Qob_CollectFish);

namespace {

using enum FishType;

struct FishKind {
  FishType type;
  int swimmingId;
};

// Rows may stand in any order, since the lookup goes by kind. A kind without a row would swim as
// kStrayFishId, which is also xiaohuangyu's own id.
constexpr FishKind kKinds[] = {
    {xiaochouyu, 15603}, {dafenyu, 15599}, {xiaofenyu, 15594}, {bimuyu, 15602},   {pangxie, 15593},
    {feiyu, 15597},      {ziyu, 15596},    {ankangyu, 15601},  {lanyu, 15598},    {xia, 15591},
    {hetun, 15592},      {dianman, 15590}, {zhangyu, 15589},   {qinqinyu, 15595}, {xiaohuangyu, 15600},
};
constexpr int kStrayFishId = 15600;

// The spawner's pause between fish, in whole seconds.
constexpr int kMinPause = 2, kMaxPause = 4;
// A set pays this long after its last place has been filled.
constexpr float kPayDelay = 1;
// A caught fish flies to its place at this many seconds per unit.
constexpr float kFlySecondsPerUnit = 0.1f;
// Only fish in the middle of the strip (local x) taunt, and they flee this many times faster.
constexpr float kTauntLeft = -4, kTauntRight = 2, kFleeSpeedUp = 3;
// The trail that follows a caught fish on its way to its place.
constexpr int kTrailId = 15604;
// The sparkle of a filled place is drawn over the set's pictures.
constexpr int kUnlockSparkleOrder = 1500;

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The parameter is unsigned because std::tolower is undefined for the negative values that a
  // plain char can hold.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

/// The places of a set, in the order of the tree, those put away included.
std::vector<Ref<Qob_CollectVessel>> PlacesOf(const Ref<Node>& set) {
  // A missing set gives an empty list, which ActiveSetFull counts as not full.
  return set ? set->GetAllBelow<Qob_CollectVessel>(Search::All) : std::vector<Ref<Qob_CollectVessel>>{};
}

}  // namespace

int SwimmingFishId(FishType type) {
  const auto kind = std::ranges::find(kKinds, type, &FishKind::type);
  return kind != std::end(kKinds) ? kind->swimmingId : kStrayFishId;
}

std::optional<FishType> FishTypeNamed(std::string_view name) {
  // Without an underscore find gives npos, and substr then takes the whole name. The part before
  // the underscore must match a kind in full: "hetun_2" gives hetun, "hetun2" gives nothing.
  const std::string first = Lower(name.substr(0, name.find('_')));
  for (const FishType type : EnumValues<FishType>()) {
    if (Lower(EnumName(type)) == first) return type;
  }
  return std::nullopt;
}

const std::vector<FishType>& FishBag::Full() {
  // The repeats are the weights. Three of the 19 entries are hetun, so the first draw of a run
  // gives it with a chance of 3 in 19.
  static const std::vector<FishType> full{xiaohuangyu, xiaochouyu, ziyu,     bimuyu,    xia,    dafenyu,  pangxie,
                                          feiyu,       lanyu,      hetun,    hetun,     hetun,  ankangyu, ankangyu,
                                          dianman,     dianman,    qinqinyu, xiaofenyu, zhangyu};
  return full;
}

FishType FishBag::Draw() {
  if (entries.empty()) entries = Full();
  // Relies on the integer Range leaving out its upper bound, as the spawner's pause does too. The
  // refill above keeps the range from being empty.
  const FishType drawn = entries[Random::Range(0, static_cast<int>(entries.size()))];
  // This may remove another entry than the one picked, but only an equal one, so the bag's
  // contents come out the same. The value was just read from the bag, so find cannot miss.
  entries.erase(std::ranges::find(entries, drawn));
  return drawn;
}

// The group

void Qob_CollectAreaGroup::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::Init_Done, this, &Qob_CollectAreaGroup::OnInitDone);
}

void Qob_CollectAreaGroup::OnEnable() {
  // Must come before the loop starts: the loop tests the flag first and would end at once.
  canCreate = true;
  StartRoutine(RandomCreateFishFun(), "RandomCreateFishFun");
  // A set that filled while the strip was out of play, or in the second before the place was left, pays now.
  if (ActiveSetFull()) StartRoutine(PayWhenFull(0));
}

void Qob_CollectAreaGroup::OnDisable() {
  canCreate = false;
  StopRoutine("RandomCreateFishFun");
}

void Qob_CollectAreaGroup::OnInitDone() {
  ShowActiveSet();
  // A place left in the second before a full set paid was saved full: it pays now, or when the strip is next in play.
  if (node().ActiveInHierarchy() && ActiveSetFull()) StartRoutine(PayWhenFull(0));
}

// Each pause comes before its fish, so the strip stays empty for the first two to four seconds
// after it is enabled. A kind leaves the bag even if CreateOneFishFun then makes no fish.
Task Qob_CollectAreaGroup::RandomCreateFishFun() {
  while (canCreate) {
    co_await Seconds(static_cast<float>(Random::Range(kMinPause, kMaxPause + 1)));
    CreateOneFishFun(fishRanList.Draw());
  }
}

void Qob_CollectAreaGroup::CreateOneFishFun(FishType type) {
  if (!canCreate || !FishAeraGroup || !FishLeft || !FishRight) return;
  const Vec3 left = FishLeft->LocalPosition(), right = FishRight->LocalPosition();
  // Either marker may be the higher one: with heights of 1 and -2 the fish gets a height between
  // -2 and 1, and keeps it all the way across.
  const float y = Random::Range(std::min(left.y, right.y), std::max(left.y, right.y));
  const Ref<Qob_HitFish> fish =
      SpawnManager::CreateObject_Temp(SwimmingFishId(type), FishAeraGroup, FishLeft->Position()).Get<Qob_HitFish>();
  if (!fish) return;
  // The start must be set before InitFishFun, which times the swim by the distance from the
  // current local position. Start and end are the markers' local positions, used as positions
  // under FishAeraGroup.
  fish->node().SetLocalPosition({left.x, y, 0});
  fish->InitFishFun({right.x, y, 0});
}

void Qob_CollectAreaGroup::OtherFishRun() {
  if (!FishAeraGroup) return;
  for (const Ref<Qob_HitFish>& fish : FishAeraGroup->GetAllBelow<Qob_HitFish>()) fish->PlayChaoFengFun();
}

void Qob_CollectAreaGroup::FirstCollectFun(Goods& toy) {
  toy.node().SetParent(node().Parent(), Keep::World);
  const auto caught = toy.node().Get<Qob_CollectFish>();
  Ref<Qob_CollectVessel> place;
  if (caught) {
    // Without Search::All the set put away is passed over, so the toy can only go to the active
    // one. The search stops at the first match, so hetun places fill in tree order.
    for (const Ref<Qob_CollectVessel>& each : node().GetAllBelow<Qob_CollectVessel>()) {
      if (each->theType == caught->theType && !each->isUnLocked) {
        place = each;
        break;
      }
    }
  }
  if (!place) return toy.HitVessel();

  SpawnManager::CreateObject_Temp(kTrailId, toy.node(), toy.node().Position());
  SaveManager::DataInfo().isFirstCollect = false;
  toy.move_Tween.Kill();
  toy.LockTouch();
  const Vec3 to = place->node().Position();
  // A place 12 units away is reached in 1.2 seconds.
  const float seconds = glm::distance(toy.node().Position(), to) * kFlySecondsPerUnit;
  // The lambda holds the toy by reference, so the tween is tied to the toy as its owner. The place
  // is held as a Ref and tested on landing, as it may be gone by then.
  Tweens::Move(toy.node(), to, seconds).OnComplete(&toy, [&toy, place] {
    toy.UnlockTouch();
    if (place) place->InVessel(toy);
  });
}

void Qob_CollectAreaGroup::CollectOneFishFun() { StartRoutine(PayWhenFull(kPayDelay)); }

// Several of these can wait at once, one for each place just filled. The set is tested after the
// wait: the first to find it full pays and locks all the places, so the others end without a
// second prize.
Task Qob_CollectAreaGroup::PayWhenFull(float delay) {
  if (delay > 0) co_await Seconds(delay);
  if (!IsCollectAll()) co_return;
  const Vec3 at = AwardCreatePos ? AwardCreatePos->Position() : node().Position();
  SpawnManager::CreatEffect(EffectBaseIdType::winEffect_many, AwardCreatePos, at);
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, AwardCreatePos, at);
  // Must run before ChangeCollectFun, which flips isCollect1: the first set pays awardId1, the
  // second awardId2.
  const Ref<Goods> prize =
      SpawnManager::CreateObject(isCollect1 ? awardId1 : awardId2, AwardCreatePos, at).Get<Goods>();
  if (prize) {
    if (const Ref<IGroundLine> ground = MyGlobal::groundLine()) {
      ground->DropDown(*prize);
    } else {
      prize->HitVessel();
    }
  }
  ChangeCollectFun();
}

bool Qob_CollectAreaGroup::ActiveSetFull() const {
  const std::vector<Ref<Qob_CollectVessel>> places = PlacesOf(ActiveSet());
  // all_of is true for an empty list, so the first test keeps a missing or empty set from paying.
  return !places.empty() && std::ranges::all_of(places, &Qob_CollectVessel::isUnLocked);
}

// Logs on each call that finds the set full, so it belongs only where the prize is about to be
// paid. Use ActiveSetFull for a plain check.
bool Qob_CollectAreaGroup::IsCollectAll() {
  if (!ActiveSetFull()) return false;
  MyFlurry::LogEvent(isCollect1 ? "海怪收集齐一次收藏品的人数" : "海怪收集齐两次收藏品的人数");
  return true;
}

void Qob_CollectAreaGroup::ChangeCollectFun() {
  isCollect1 = !isCollect1;
  ShowActiveSet();
  // Search::All is needed to reach the set that has just been put away. Its places must be locked
  // too, or it would come back already full.
  for (const Ref<Qob_CollectVessel>& place : node().GetAllBelow<Qob_CollectVessel>(Search::All)) place->LockFun();
  StartRoutine(createLockEffect(), "createLockEffect");
}

void Qob_CollectAreaGroup::ShowActiveSet() {
  if (collect1) collect1->SetActive(isCollect1);
  if (collect2) collect2->SetActive(!isCollect1);
}

Task Qob_CollectAreaGroup::createLockEffect() {
  const Ref<Node> set = ActiveSet();
  if (!set) co_return;
  // Puffs smoke over one child per frame. The loop spans many frames, so it walks a copy of the
  // list and tests each child before using it.
  for (const Ref<Node>& child : set->CopyOfChildren()) {
    if (child) SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, child, child->Position());
    co_await NextFrame();
  }
}

// A place of a set

Qob_CollectVessel::Qob_CollectVessel() {
  onlyInclude = false;
  pointCount = 1;
  Mytitle = _MyTitleEnum::shelf;
  maxCount = 1;
  canOverride = false;
}

void Qob_CollectVessel::InitAll() {
  Base::InitAll();
  // A name that matches no kind leaves theType as it was, xiaohuangyu by default.
  if (const std::optional<FishType> named = FishTypeNamed(node().Name())) theType = *named;
  theTool = node().GetAbove<Qob_CollectAreaGroup>();
  // The fish is locked against touch as soon as it is added, so it cannot be taken out again
  // before Filled uses it up.
  onChildAdded.Add(this, [](Goods& fish) { fish.LockTouch(); });
  onChildAddedFin.Add(this, &Qob_CollectVessel::Filled);
  // Brings the picture into line with isUnLocked once loading is done.
  EventManager::Register(EventID::Init_Done, this, &Qob_CollectVessel::ShowUnlocked);
}

bool Qob_CollectVessel::CanInVessel(Goods& goods) {
  const auto fish = goods.node().Get<Qob_CollectFish>();
  return fish && fish->theType == theType && !isUnLocked && Base::CanInVessel(goods);
}

void Qob_CollectVessel::Filled(Goods& fish) {
  fish.InTrash();
  // Must be set before ShowUnlocked, which copies it to the picture, and before the group is told,
  // as the group counts these flags.
  isUnLocked = true;
  ShowUnlocked();
  const Ref<Collider> area = this_Coll2D();
  const Vec3 at = node().Position() + Vec3(0, area ? area->offset.y : 0, 0);
  if (const Ref<Effect> sparkle = SpawnManager::CreatEffect(EffectBaseIdType::unlockStar, node(), at).Get<Effect>()) {
    sparkle->SetSortingOrder(kUnlockSparkleOrder);
  }
  if (theTool) theTool->CollectOneFishFun();
}

void Qob_CollectVessel::LockFun() {
  isUnLocked = false;
  ShowUnlocked();
}

void Qob_CollectVessel::ShowUnlocked() {
  if (const Ref<Node> unlocked = node().Find("Unlocked")) unlocked->SetActive(isUnLocked);
}

// A swimming fish

void Qob_HitFish::InitAll() {
  Base::InitAll();
  // Takes the kind from after the first underscore: "a_hetun_2" is cut to "hetun_2" and gives
  // hetun. Without an underscore npos + 1 wraps to 0, and the whole name is used.
  if (const std::optional<FishType> named = FishTypeNamed(node().Name().substr(node().Name().find('_') + 1))) {
    theType = *named;
  }
  theSpine = node().GetBelow<Skeleton>();
  if (theSpine) theSpine->Loop(moren);
  canCollect = true;
}

void Qob_HitFish::InitFishFun(Vec3 endPoint) {
  isTrashed = false;
  curTarPos = endPoint;
  if (theSpine) theSpine->Loop(moren);
  canCollect = true;
  swim.Kill();
  // speedNum is a time, so a larger value makes a slower fish: 20 units at 1 take 20 seconds, at 2
  // they take 40.
  const float seconds = glm::distance(node().LocalPosition(), endPoint) * speedNum;
  swim = Tweens::LocalMove(node(), endPoint, seconds).SetEase(Ease::Linear).OnComplete(this, &Qob_HitFish::Gone);
}

void Qob_HitFish::PlayChaoFengFun() {
  const float x = node().LocalPosition().x;
  // Both ends of the range count as inside. canCollect goes false below and stays so until
  // InitFishFun, so a fish that has taunted can neither taunt again nor have its flight restarted.
  if (x < kTauntLeft || x > kTauntRight || !canCollect) return;
  swim.Kill();
  canCollect = false;
  if (!theSpine) return;
  theSpine->Play(chaofeng).onComplete.Add(this, [this](TrackEntry&) {
    if (theSpine) theSpine->Loop(moren);
    // Only the way still left is timed: 12 units at a speedNum of 1 take 4 seconds instead of 12.
    const float seconds = glm::distance(node().LocalPosition(), curTarPos) * speedNum / kFleeSpeedUp;
    swim = Tweens::LocalMove(node(), curTarPos, seconds).OnComplete(this, &Qob_HitFish::Gone);
  });
}

// The kind's number doubles as the toy's id: hetun makes object 15582, while its swimmer is 15592.
// canCollect is cleared here but not tested, so that check is up to the caller.
void Qob_HitFish::OnCollectFun() {
  canCollect = false;
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  const Ref<Toys> toy =
      SpawnManager::CreateObject(static_cast<int>(theType), node().Parent(), node().Position()).Get<Toys>();
  if (toy && place) {
    // The caught fish never falls into the place's bin: mark it as having been there.
    for (const Ref<Vessel>& bin : place->GetAllBelow<Vessel>(Search::All)) {
      if (bin->Mytitle != _MyTitleEnum::trash) continue;
      if (std::ranges::find(toy->wasInVessels, bin) == toy->wasInVessels.end()) toy->wasInVessels.push_back(bin);
      break;
    }
    if (const Ref<Qob_CollectAreaGroup> group = place->GetBelow<Qob_CollectAreaGroup>(Search::All)) {
      group->FirstCollectFun(*toy);
    } else {
      toy->HitVessel();
    }
  }
  Gone();
}

void Qob_HitFish::Gone() {
  // Set before the node is destroyed, so that OnDisable does not ask for a second removal.
  isTrashed = true;
  swim.Kill();
  SpawnManager::MyDestory(node(), false);
}

void Qob_HitFish::OnDisable() {
  swim.Kill();
  if (isTrashed) return;
  // Reached when something other than Gone disables the fish. The flag is tested again a frame
  // later because Gone may have run in between.
  DelayFrameCall(this, 1, [this] {
    if (isTrashed) return;
    isTrashed = true;
    SpawnManager::MyDestory(node(), true);
  });
}

// A caught fish

void Qob_CollectFish::InitAll() {
  Base::InitAll();
  if (const std::optional<FishType> named = FishTypeNamed(node().Name())) theType = *named;
  onTouchClick.Add(this, [this] {
    canClick = false;
    CreateFoodFun();
  });
}

void Qob_CollectFish::CreateFoodFun() {
  const Vec3 at = node().Position();
  // A foodId of 0 makes no food: the fish just goes up in smoke.
  if (foodId != 0) {
    if (const Ref<Goods> food = SpawnManager::CreateObject(foodId, node().Parent(), at).Get<Goods>()) food->HitVessel();
  }
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, node().Parent(), at);
  canClick = true;
  SpawnManager::MyDestory(node(), true);
}

}  // namespace tt
