#include "game/places/dragon_island/dragons.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/core/entity/effect.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/services/analytics.h"
#include "game/shell/room_base.h"

namespace tt {

DEFINE_TYPE(NZ_Pet);
DEFINE_TYPE(LongRoom_RandomCry);

namespace {

// What a character does with a dragon in her hands that makes it answer.
constexpr std::array<std::string_view, 4> kStrokes{"chongwu/chongwu_fumo", "chongwu/chongwu_shenhuxi",
                                                   "chongwu/chongwu_tietie", "Asecond/dongwu_chuo"};
constexpr std::string_view kCuddleEvent = "chongwu_tietie";
constexpr std::array<std::string_view, 4> kReactions{"xiangshou", "tietie", "shenzhua", "cengceng"};

// The bubble's children: the food wish, whose third child shows with it, and the tap wish.
constexpr int kFoodWish = 0, kTapWish = 1, kFoodWishExtra = 2;

void ShowChild(Node& parent, int index, bool shown) {
  if (parent.ChildCount() > index) parent.Child(index).SetActive(shown);
}

}  // namespace

Node& PlaceRootOf(Node& node) {
  if (const Ref<RoomBase> place = node.GetAbove<RoomBase>()) return place->node();
  Node* root = &node;
  while (root->Parent()) root = root->Parent().get();
  return *root;
}

/// Sends an effect back to the pool after so long; anything else spawned is destroyed then.
void GoBackToPoolIn(Node& shown, float seconds) {
  if (const Ref<Effect> effect = shown.Get<Effect>()) {
    effect->DelayDestroy(Effect::DestroyType::collect, seconds);
  } else if (const Ref<IEntityBase> entity = shown.Get<IEntityBase>()) {
    SpawnManager::MyDestory(entity, seconds);
  }
}

/// Shows a pooled effect by id at a point of the place, for a while.
Ref<Node> ShowEffect(int id, Node& near, Vec3 at, float seconds) {
  if (id <= 0) return nullptr;
  const GoData shown = SpawnManager::CreateObject(id, PlaceRootOf(near), at);
  if (!shown) return nullptr;
  shown.obj->SetActive(true);
  if (seconds > 0) GoBackToPoolIn(*shown.obj, seconds);
  return shown.obj;
}

// The dragon

void NZ_Pet::InitAll() {
  Base::InitAll();
  hint = node().FindDeep("Hint");
  HideWish();
}

void NZ_Pet::Init_DoneData() {
  Base::Init_DoneData();
  Node& root = PlaceRootOf(node());
  if (!root.Get<LongRoom_RandomCry>()) root.Add<LongRoom_RandomCry>();
}

void NZ_Pet::TouchDown() {
  Base::TouchDown();
  if (DownAniName) PlayAnim(animName_linqi, true);
}

void NZ_Pet::CryFunc() {
  wishPending = true;
  ShowWish(Random::Range(0, 2) == 1);
}

void NZ_Pet::HappyFunc() {
  HideWish();
  MyFlurry::LogEvent(kWishMetEvent);
  wishPending = false;
}

void NZ_Pet::OnEatFood() {
  if (wishPending && !canAniClick) HappyFunc();
  PlayAnim_Back({animName_chi, animName_xiangshou, animName_moren});
}

// A wished-for pat gets one of the happy reactions; any other tap the dragon's own greeting. A pat wish stays set
// until the next wish, so every pat until then pleases it again.
void NZ_Pet::OnClick() {
  const bool isWishedPat = wishPending && canAniClick;
  const std::string_view reaction =
      isWishedPat ? RandomReaction() : std::string_view(animName_dian.empty() ? animName_xiangshou : animName_dian);
  PlayAnim_Back({reaction, animName_moren});
  if (canAniClick) HappyFunc();
}

// Stroking never meets a wish. A dragon that wishes for nothing greets the stroke as it greets a tap.
void NZ_Pet::OnPlayAnim(const std::string& animName, const std::string& eventName) {
  if (eventName == kCuddleEvent) {
    PlayAnim(animName_moren, true);
    return;
  }
  if (eventName != kMotionStart || std::ranges::find(kStrokes, animName) == kStrokes.end()) return;
  const std::string_view reaction =
      wishPending ? RandomReaction() : std::string_view(animName_dian.empty() ? animName_xiangshou : animName_dian);
  PlayAnim_Back({reaction, animName_moren});
}

void NZ_Pet::ShowWish(bool isTap) {
  canAniClick = isTap;
  if (!hint) return;
  hint->SetActive(true);
  if (hint->ChildCount() > kFoodWish) {
    Node& food = hint->Child(kFoodWish);
    food.SetActive(!isTap);
    ShowChild(food, kFoodWishExtra, !isTap);
  }
  ShowChild(*hint, kTapWish, isTap);
}

void NZ_Pet::HideWish() {
  if (hint) hint->SetActive(false);
}

std::string_view NZ_Pet::RandomReaction() { return Random::Pick(kReactions); }

// The wish driver

void LongRoom_RandomCry::OnEnable() {
  isStart = true;
  turns = StartRoutine(RepeatTurns());
}

void LongRoom_RandomCry::OnDisable() { turns.Stop(); }

Task LongRoom_RandomCry::RepeatTurns() {
  for (;;) {
    co_await Seconds(CRYTIME);
    RandomCryFunc();
  }
}

void LongRoom_RandomCry::RandomCryFunc() { Cry(); }

void LongRoom_RandomCry::Cry() {
  Longs = node().GetAllBelow<ILong_RoomMang>(Search::All);
  std::vector<Ref<ILong_RoomMang>> candidates;
  int wishing = 0;
  for (const Ref<ILong_RoomMang>& dragon : Longs) {
    if (!dragon) continue;
    if (dragon->canPlay()) {
      ++wishing;
    } else {
      candidates.push_back(dragon);
    }
  }
  if (candidates.empty() || wishing >= kMaxWishes) return;
  Random::Pick(candidates)->CryFunc();
}

}  // namespace tt
