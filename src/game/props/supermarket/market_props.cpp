#include "game/props/supermarket/market_props.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/character.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/anim_names.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(PackageFood);
DEFINE_TYPE(SpineChuZi);
DEFINE_TYPE(LockFoodVessel);
DEFINE_TYPE(GouWuDaiToy);
DEFINE_TYPE(GouWuDaiVessel);
DEFINE_TYPE(GouWuDaiGoodsVessel);
DEFINE_TYPE(ShoppingCartRenVessel);
DEFINE_TYPE(ShoppingCartToy);

namespace {

constexpr std::string_view kOpening = "kai", kClosing = "guan", kRestOpen = "moren2", kRestClosed = "moren";
/// The loose foods of a package land this far apart, per food it held, on each axis.
constexpr float kSpillPerFood = 0.1f;
/// A cart turns round only once the finger has gone this far the other way, so that a shaky push does not flicker it.
constexpr float kTurnTravel = 0.05f;
/// The cart's size while it is carried, as any goods is lifted a fifth larger.
constexpr float kCarriedCartScale = 1.2f;
/// A rider smaller than this sits at the seat's own height, not on its floor line.
constexpr float kSmallRiderScale = 0.9f;

constexpr std::string_view kCartEvent = "商场购物车放物品的次数";

}  // namespace

// Packaged food

void PackageFood::OnLoaded() {
  Base::OnLoaded();
  const std::string& name = node().Name();
  if (foodName.empty() && !firstName.empty() && name.starts_with(firstName)) foodName = name.substr(firstName.size());
}

void PackageFood::Start() {
  Base::Start();
  onTouchClick.Add(this, &PackageFood::Open);
}

void PackageFood::Open() {
  // A short drag is a click too, and its release may have binned the package already.
  if (!canTouch || !node().ActiveInHierarchy()) return;
  const auto rows = ConfigManager::GetConfigModels<FoodConfigModel>();
  const FoodConfigModel* row = rows.Find(&FoodConfigModel::name, foodName);
  if (!row) return Log::Error("没有找到对应食物信息:{}---{}", node().Name(), foodName);

  PlaySound(SoundType::cutPackage1);
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, MyGlobal::activeRoom_Tf(), pos());
  const Ref<Node> parent = node().Parent();
  if (createNum == 1) {
    SpillOne(row->baseId, *parent, pos(), true);
  } else {
    // Many at once are only for play: they are not kept, or a shelf of boxes would fill the save.
    const float spread = kSpillPerFood * static_cast<float>(createNum);
    for (int i = 0; i < createNum; ++i) {
      const float r = Random::Range(-spread, spread);
      SpillOne(row->baseId, *parent, pos() + Vec3(r, r, r), false);
    }
  }
  InTrash();
}

void PackageFood::SpillOne(int baseId, Node& parent, Vec3 at, bool isSaved) {
  GoData made =
      isSaved ? SpawnManager::CreateObject(baseId, parent, at) : SpawnManager::CreateObject_Temp(baseId, parent, at);
  const Ref<Goods> food = made.Get<Goods>();
  if (!food) return;
  food->canRebuild = false;
  food->HitVessel();
}

// The chilled cabinet

void SpineChuZi::ChangeState(bool open, bool isInit) {
  if (!stuffT) stuffT = node().FindDeep("Stuff");
  if (!menSpine) menSpine = node().GetBelow<Skeleton>(Search::All);
  Base::ChangeState(open, isInit);
  ReachContents(open);
  if (!menSpine) return;
  if (isInit) {
    menSpine->Loop(open ? kRestOpen : kRestClosed);
  } else {
    menSpine->Play(open ? kOpening : kClosing);
  }
}

void SpineChuZi::State_Complete(TrackEntry& entry) {
  // The door's own skeleton comes to rest here, whichever skeleton the shelf found first.
  if (!menSpine) return Base::State_Complete(entry);
  if (entry.Name() == kOpening) menSpine->Loop(kRestOpen);
  if (entry.Name() == kClosing) menSpine->Loop(kRestClosed);
}

void SpineChuZi::ReachContents(bool isOpened) {
  if (!stuffT) return;
  for (const Ref<TouchItem>& item : stuffT->GetAllBelow<TouchItem>(Search::All)) {
    // Shut in with a finger on it, it stays inside: carried out, it would be out of reach for good wherever it landed.
    if (!isOpened && item->HasFinger()) TouchFrame::RemoveTouchItem_Up(*item, true);
    item->canClick = isOpened;
    item->SetCanTouch(isOpened);
  }
  for (const Ref<Vessel>& vessel : stuffT->GetAllBelow<Vessel>(Search::All)) vessel->SetVesselCanUse(isOpened);
}

// Counting and bags

void LockFoodVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [](Goods&) { Platform::LogEvent(kCartEvent); });
}

bool GouWuDaiVessel::CanInVessel(Goods& goods) { return Ref(goods).Is<GouWuDaiToy>() && Base::CanInVessel(goods); }

bool GouWuDaiGoodsVessel::CanInVessel(Goods& goods) {
  return !Ref(goods).Is<GouWuDaiToy>() && Base::CanInVessel(goods);
}

// The ride-in cart

ShoppingCartRenVessel::ShoppingCartRenVessel() {
  pointCount = 1;
  Mytitle = _MyTitleEnum::justCharacter;
  maxCount = 1;
}

void ShoppingCartRenVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [](Goods& goods) {
    if (auto* rider = dynamic_cast<Character*>(&goods)) {
      rider->stateDefAnim = CharaAnimType::moren;
      rider->SwitchToward(1);
    }
  });
  onChildRemoved.Add(this, [](Goods& goods) {
    if (auto* rider = dynamic_cast<Character*>(&goods)) rider->stateDefAnim = CharaAnimType::moren;
  });
}

Vec3 ShoppingCartRenVessel::GetEndPosInVessel(Goods& goods, Vec3 dropPos) {
  Vec3 end = Base::GetEndPosInVessel(goods, dropPos);
  if (std::abs(goods.localScale().x) < kSmallRiderScale) end.y = 0;
  return end;
}

ShoppingCartToy::ShoppingCartToy() {
  hitCharaTitles.clear();
  hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock};
}

void ShoppingCartToy::Start() {
  Base::Start();
  if (!theVessel) theVessel = node().GetBelow<ShoppingCartRenVessel>();
}

void ShoppingCartToy::TouchDown() {
  Base::TouchDown();
  lastX = startTouchPos_W.x;
  RiderPlays(CharaAnimType::zoulu_tuiche);
}

void ShoppingCartToy::OnTouchDragMoving() {
  Base::OnTouchDragMoving();
  const float fingerX = touchPos_W.x;
  if (std::abs(fingerX - lastX) <= kTurnTravel) return;
  const float facing = fingerX > lastX ? 1.f : -1.f;
  // Our carts are drawn at their size, so the resting size is 1 either way; one scaled in its place keeps its size.
  const float size = defScale.x == 0 ? 1.f : std::abs(defScale.x);
  const Vec3 scale = localScale();
  scaleTween.Kill();
  SetLocalScale({facing * kCarriedCartScale * size, scale.y, scale.z});
  defScale.x = facing * size;
  lastX = fingerX;
}

void ShoppingCartToy::TouchUp() {
  Base::TouchUp();
  RiderPlays(CharaAnimType::moren);
}

void ShoppingCartToy::RiderPlays(const char* animName) const {
  if (!theVessel) return;
  for (const Ref<Goods>& rider : theVessel->GoodsInside()) {
    if (auto* character = dynamic_cast<Character*>(rider.get())) character->PlayAnim(animName, true);
  }
}

}  // namespace tt
