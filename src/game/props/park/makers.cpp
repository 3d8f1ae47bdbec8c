#include "game/props/park/makers.h"

#include <algorithm>
#include <utility>

#include "engine/core/args.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(CoconutCreator);
DEFINE_TYPE(RabbitStatue);

namespace {

constexpr std::string_view kShake = "dian", kIdle = "moren";
/// How far below the palm's foot a coconut is looked for the ground from.
constexpr float kGroundProbe = 0.5f;
constexpr float kRollAway = 0.8f;

}  // namespace

void CoconutCreator::InitAll() {
  Base::InitAll();
  if (!child && node().ChildCount() > 0) child = Ref(node().Child(0));
  if (child) hangingAt = child->LocalPosition();
  anim = node().Get<Skeleton>();
  onTouchDown.Add(this, &CoconutCreator::OnTouchDown);
}

void CoconutCreator::OnTouchDown() {
  if (!child || !child->ActiveSelf() || falling) return;
  SetCanTouch(false);
  if (anim) {
    anim->Play(kShake);
    anim->Queue(kIdle, true);
  }
  PlaySound(SoundType::rustle);
  falling = StartRoutine(Fall());
}

Task CoconutCreator::Fall() {
  // It drops to the palm's foot, where the ground is, and bounces clear of the trunk.
  Tweens::LocalMoveX(*child, hangingAt.x + kRollAway, kFallSeconds);
  co_await Tweens::LocalMoveY(*child, 0, kFallSeconds).SetEase(Ease::InQuad);
  Land();
}

void CoconutCreator::Land() {
  const Vec3 at = child->Position();
  child->SetActive(false);
  child->SetLocalPosition(hangingAt);
  regrowing = StartRoutine(DelayCreate());
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  const Ref<Goods> food = SpawnManager::CreateObject(baseId, place, at).Get<Goods>();
  if (!food) return;
  PlaySound(SoundType::thud);
  if (vessel) {
    vessel->InVessel(*food);
  } else {
    food->DropInGroundLine({at.x, at.y + kGroundProbe});
  }
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, place, food->pos());
}

Task CoconutCreator::DelayCreate() {
  co_await Seconds(kRegrowSeconds);
  if (child) {
    child->SetActive(true);
    Tweens::Scale(*child, 1, kFallSeconds).From(0).SetEase(Ease::OutBack);
  }
  SetCanTouch(true);
}

// The rabbit statue

void RabbitStatue::Start() {
  container = node().Find("container");
  EventManager::Register(EventID::ApplyRoomData_Done, this, &RabbitStatue::OnPlaceLoaded);
  EventManager::Register(EventID::SaveRoomData_Before, this, &RabbitStatue::BeforeSave);
  EventManager::Register(EventID::OnCollectObj, this, &RabbitStatue::OnCollectObj);
}

void RabbitStatue::OnPlaceLoaded() {
  EventManager::UnRegister(EventID::ApplyRoomData_Done, this, &RabbitStatue::OnPlaceLoaded);
  CreateObj();
}

void RabbitStatue::CreateOrders() {
  indexes.clear();
  for (int i = 0; i < std::ssize(ids); ++i) indexes.push_back(i);
  Random::Shuffle(indexes);
}

void RabbitStatue::CreateObj() {
  if (ids.empty() || !container) return;
  // An order drawn before the list was changed no longer fits it: the next round begins at once.
  const auto outOfList = [&](int index) { return index >= std::ssize(ids); };
  if (indexes.empty() || std::ranges::any_of(indexes, outOfList)) CreateOrders();
  const int index = indexes.front();
  indexes.erase(indexes.begin());
  current = SpawnManager::CreateObject(ids.at(index), container).Get<Goods>();
  if (!current) return;
  current->canRebuild = false;
  current->onInTrash.Add(this, &RabbitStatue::OnInTrash);
  StartRoutine(FitInPaw(current));
}

// At the end of the frame, once the thing's collider has its size.
Task RabbitStatue::FitInPaw(Ref<Goods> item) {
  co_await EndOfFrame();
  if (!item) co_return;
  float scale = 1;
  if (const Ref<Collider> box = item->this_Coll2D()) {
    const Vec2 size = 2.f * box->Bounds().Extents();
    if (size.x > 0 && size.y > 0) scale = std::min(kHeldSize / size.x, kHeldSize / size.y);
  }
  item->SetLocalScale(Vec3(scale));
  item->defScale = Vec3(scale);
  item->SetLocalPos(kHeldAt);
}

void RabbitStatue::OnInTrash() { CreateObj(); }

// A gift that went some other way than the bin, as a carrot cut in the paw, is forgotten the moment it goes: the pool
// may hand the same object to somebody else, who must not be destroyed in its stead nor bring the statue's handler
// along.
void RabbitStatue::OnCollectObj(const Args& args) {
  if (current && args.Get<GoData>(0).obj == Ref(&current->node())) Forget();
}

void RabbitStatue::BeforeSave() {
  EventManager::UnRegister(EventID::SaveRoomData_Before, this, &RabbitStatue::BeforeSave);
  if (const Ref<Goods> shown = Forget()) SpawnManager::MyDestory(Ref<IEntityBase>(shown), true);
}

Ref<Goods> RabbitStatue::Forget() {
  if (current) current->onInTrash.RemoveAll(this);
  return std::exchange(current, nullptr);
}

void RabbitStatue::OnDestroy() { Forget(); }

}  // namespace tt
