/*
 * Opens and closes a shell that gives a gift at its first opening. A tap and Init_DoneData both go
 * through ChangeState, which shows the new state and, once, calls RandomGift. That takes an id
 * from the room's shared stock or else from the shelf's own GiftBox, puffs smoke and puts the gift
 * into normalVes.
 */
#include "game/props/christmas/gift_shell.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/game_object_pool.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(BeiKeOpenCloseShelf);

namespace {

constexpr const char* kSmoke = "general/Effect/Smoke_Cartoon/Smoke.prefab";
constexpr int kSmokeOrder = 4005;

}  // namespace

std::vector<int> ChristmasGiftIds() {
  std::vector<int> ids;
  for (const auto& [first, last] : {std::pair(23520, 23529), {23592, 23599}, {23602, 23609}}) {
    // Both ends are included: 10, 8 and 8 ids, 26 in all.
    for (int id = first; id <= last; ++id) ids.push_back(id);
  }
  return ids;
}

void BeiKeOpenCloseShelf::InitAll() {
  Base::InitAll();
  FindBelow(node());
  normalVes = opened_Obj->Child("NormalVes").Require<Vessel>();
  onTouchClick.Add(this, [this] { ChangeState(!isOpen); });
}

void BeiKeOpenCloseShelf::Init_DoneData() {
  Base::Init_DoneData();
  ChangeState(isOpen);
}

void BeiKeOpenCloseShelf::ChangeState(bool isOpened) {
  isOpen = isOpened;
  Show(isOpen);
  // The exchange is reached only when the shell is open, so a closed one does not use up its gift.
  if (isOpen && !std::exchange(isSpawn, true)) RandomGift();
}

void BeiKeOpenCloseShelf::RandomGift() {
  if (normalVes->node().GetBelow<Goods>(Search::All)) return;
  const int id = TakeChristmasGift(GiftBox);
  PuffGiftSmoke(pos(), node());

  const Ref<Goods> gift = SpawnManager::CreateObject(id, normalVes->node(), pos(), Vec3(0)).Get<Goods>();
  if (!gift) return;
  gift->SetLocalScale(Vec3(1));
  gift->InitInVessel();
  gift->SetPos(normalVes->node().Child(0).Position());
}

void PuffGiftSmoke(Vec3 where, Ref<Node> parent) {
  const Ref<Node> smoke = GameObjectPool::Instance().CreateObject(Assets::Load<Template>(kSmoke), where, parent);
  smoke->GetBelow<ParticleSystem>()->sortingOrder = kSmokeOrder;
}

int TakeChristmasGift(const std::vector<int>& fallback) {
  const Ref<Node> root = MyGlobal::activeRoom_Tf();
  const Ref<Node> counter = root ? root->Find("GiftCount") : nullptr;
  const Ref<IGiftCount> stock = counter ? counter->Get<IGiftCount>() : nullptr;
  if (!stock || stock->totalGift.empty()) return Random::Pick(fallback);
  const int id = stock->totalGift.front();
  // Each entry is handed out once; when the list has run out, ids are picked from the fallback and
  // can repeat.
  stock->totalGift.erase(stock->totalGift.begin());
  return id;
}

}  // namespace tt
