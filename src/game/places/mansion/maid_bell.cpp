/*
 * Answers a ring by bringing the maid to npcPoint with a drawn gift on a dish. Ring keeps the time
 * and the bell's looks, and RandomCreateFun does the rest in one go: it draws a code, moves the
 * maid, and fills a new dish before it goes into her left hand. The codes still to be drawn live
 * in randomList, which is saved, so the draw carries on from one visit to the next.
 */
#include "game/places/mansion/maid_bell.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/characters/character.h"
#include "game/core/dont_destory.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/head_wear.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"
#include "game/wardrobe/floor_wear.h"

namespace tt {

DEFINE_TYPE(Qob_LingDangToolSaveData);
DEFINE_TYPE(Qob_LingDangTool);
DEFINE_TYPE(Qob_NPCDish);

namespace {

constexpr float kMaidDelaySeconds = 1, kShrinkSeconds = 0.3f;
constexpr float kDishInHandScale = 0.7f;

void DressIn(Goods& goods, const std::string& look) {
  if (look.empty()) return;
  // Something lying on the floor and something worn change their look through different types;
  // goods that are neither stay as they are.
  if (const Ref<FloorWear> wear = goods.node().Get<FloorWear>()) return wear->ChangeClothes(look);
  if (const Ref<Accessory> worn = goods.node().Get<Accessory>()) worn->ChangeClothes(look);
}

}  // namespace

void Qob_LingDangTool::InitAll() {
  Base::InitAll();
  // A ring cut short before its end would leave the bell shrunk and deaf, so both are set right
  // here.
  canClick = true;
  if (LingDang) LingDang->SetLocalScale(Vec3(1));
  onTouchClick.Add(this, [this] { StartRoutine(Ring()); });
}

void Qob_LingDangTool::Init_FirstRun() {
  Base::Init_FirstRun();
  randomList = firstList;
}

void Qob_LingDangTool::Init_DoneData() {
  Base::Init_DoneData();
  std::string list;
  for (const int code : randomList) list += fmt::format("({})", code);
  Log::Debug("铃铛随机物品列表：{}", list);
}

Task Qob_LingDangTool::Ring() {
  MyFlurry::LogEvent("豪宅美人鱼雕像铃的点击次数");
  canClick = false;
  PlaySound(ringSound);
  if (const Ref<Skeleton> bell = node().Get<Skeleton>()) {
    // A routine of its own, so that the maid's delay does not wait for the swing. The references
    // are passed as parameters, which the coroutine keeps; captures would be gone with the
    // temporary lambda once it suspends.
    StartRoutine([](Ref<Skeleton> spine, Ref<Node> shrinking) -> Task {
      co_await spine->Play("dian");
      if (shrinking) Tweens::Scale(*shrinking, 0, kShrinkSeconds);
      if (spine) spine->Loop("moren");
    }(bell, LingDang));
  }
  co_await Seconds(kMaidDelaySeconds);
  RandomCreateFun();
  // The second already waited is taken off, so npcDelayTime counts from the ring: at 6, one second
  // passes before the maid and five after her.
  co_await Seconds(npcDelayTime - kMaidDelaySeconds);
  canClick = true;
  if (LingDang) Tweens::Scale(*LingDang, 1, kShrinkSeconds).SetEase(Ease::OutBounce);
}

Ref<Goods> Qob_LingDangTool::FindMaid() const {
  for (const Ref<Character>& character : SpawnManager::GetAllUsingEntity<Character>()) {
    if (character->node().Name() == maidName) return character;
  }
  return {};
}

void Qob_LingDangTool::RandomCreateFun() {
  // Refilled only when empty, which is why no code comes twice within a list. An empty refill list
  // is caught by the next line, before a draw from nothing.
  if (randomList.empty()) InitRandomList();
  if (randomList.empty()) return;
  const auto drawn = randomList.begin() + Random::Range(0, static_cast<int>(randomList.size()));
  const int code = *drawn;
  randomList.erase(drawn);
  Log::Debug("本次摇铃获得随机物品：{}", code);
  MyFlurry::LogEvent("豪宅召唤女仆的次数");

  const Ref<Goods> maid = FindMaid();
  if (!maid) {
    Log::Error("摇铃没找到NPC");
    return;
  }
  const Vec3 spot = npcPoint->Position();
  DontDestory::CollectFurniturePiece("HomePiece9", spot);
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Chara, MyGlobal::activeRoom_Tf(), spot);
  // She leaves whatever holds her before she gets a new parent and place, and looks for a vessel
  // again only at the end, with the dish already in her hand.
  maid->OutVessel(true);
  maid->node().SetParent(npcPoint->Parent());
  maid->SetPos(spot);
  if (const auto facing = maid.As<IToward>()) facing->SwitchToward(kFacingLeft);

  const auto holder = maid.As<IBothHand>();
  const Ref<CharaHandVessel> hand = holder ? holder->lHandVessel : nullptr;
  if (hand) {
    const Ref<Qob_NPCDish> dish =
        SpawnManager::CreateObject(dishId, hand->node(), hand->node().Position()).Get<Qob_NPCDish>();
    if (dish) {
      dish->canRebuild = false;
      const auto gift = std::ranges::find(gifts, code, &MaidGift::code);
      // A code without a row in gifts is itself the goods id: 12 gives goods 12 in its own look.
      dish->CreateRanGoodsFun(gift != gifts.end() ? *gift : MaidGift{code, code, {}});
      hand->InVessel(*dish, kDishInHandScale, false);
    }
  }
  maid->HitVessel();
}

void Qob_NPCDish::CreateRanGoodsFun(const MaidGift& gift) {
  if (!_goodsVessel) return;
  const Ref<Goods> goods =
      SpawnManager::CreateObject(gift.goodsId, _goodsVessel->node(), _goodsVessel->node().Position()).Get<Goods>();
  if (!goods) return;
  // Dressed before it goes onto the dish, so that it lies there in its final look.
  DressIn(*goods, gift.look);
  goods->canRebuild = false;
  _goodsVessel->InVessel(*goods);
}

}  // namespace tt
