/*
 * Drives the hot spring's animals and its dispenser from touch, vessel and animation events. When
 * a walker lands on the path, KapibalaMoveVessel calls OnMovePlay, and from then on each finished
 * tween starts the next leg through NextLeg until endMove is set. The walker's own animation
 * events feed back into this: another animation halts the walk, and the end of the happy one may
 * leave a dropping. The dispenser moves its goods round a loop of Tap, NewItem, MakeNext and
 * MakeWaiting, with canNewItem barring further taps meanwhile. The bather returns to its idle loop
 * after a tap or a meal.
 */
#include "game/places/kapibala/capybara.h"

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/tracks.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/food.h"
#include "game/goods/toys.h"
#include "game/props/home/bath_water.h"
#include "game/props/pets.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(KapibalaMove);
DEFINE_TYPE(KapibalaMoveVessel);
DEFINE_TYPE(Kapibala_babaS);
DEFINE_TYPE(Kapibala_ClickNewItem);
DEFINE_TYPE(Kapibala_wenquan);
DEFINE_TYPE(Kapibala_MaotouyingSound);

namespace {

constexpr const char* kTapAnimation = "dian";
constexpr const char* kIdleAnimation = "moren";
constexpr const char* kEatAnimation = "chi";
constexpr const char* kHappyAnimation = "kaixin";
constexpr const char* kBathTapEvent = "温泉卡皮巴拉的点击次数";
/// The path's markers: its first child is the left end, its third the right.
constexpr int kLeftEnd = 0, kRightEnd = 2;
/// A handed-out goods falls at this pace, then hops once to a spot about the dispenser's foot.
constexpr float kFallPace = 5, kHopHeight = 0.3f, kHopSeconds = 0.5f;
constexpr float kEatEffectSeconds = 1.5f, kSwallowSeconds = 0.3f;

// Turned off while a goods waits in the dispenser and on again in NewItem, when it is handed out.
void SetVesselsUsable(Node& node, bool usable) {
  for (const Ref<Vessel>& vessel : node.GetAllBelow<Vessel>(Search::All)) vessel->SetVesselCanUse(usable);
}

}  // namespace

// The walking capybara

void KapibalaMove::Start() { Hook(); }

// Called from Start and from OnMovePlay, since a walker may be put on the path before its Start
// has run. The flag keeps the handlers from being added twice, which would make each event act
// twice.
void KapibalaMove::Hook() {
  if (isHooked) return;
  isHooked = true;
  goods = node().Get<Goods>();
  pet = node().Get<Ho_Pet_Furn>();
  skAnim = pet && pet->skAnim ? pet->skAnim : node().GetBelow<Skeleton>(Search::All);
  bbpolint = node().FindDeep("bbpolint");
  if (goods) {
    goods->onTouchDown.Add(this, &KapibalaMove::EndMove1);
    goods->onTouchClick.Add(this, [this] {
      if (!CanPause) EndMove1();
    });
    goods->onTouchUp.Add(this, [this] { CanPause = false; });
  }
  if (skAnim) {
    skAnim->onStart.Add(this, &KapibalaMove::AnimStarted);
    skAnim->onComplete.Add(this, &KapibalaMove::AnimEnded);
  }
}

// The looping sound is not a child of the capybara, so it has to be stopped here or it would
// outlast its walker.
void KapibalaMove::OnDestroy() { StopSound(); }

void KapibalaMove::OnMovePlay(float endPosX) {
  Hook();
  // Cleared before the walk animation starts, because AnimStarted and NextLeg both go by this
  // flag.
  endMove = false;
  const float x = node().LocalPosition().x;
  const bool goesLeft = x > endPosX;
  // The patrol is mirrored about the path's middle.
  leftPosX = goesLeft ? endPosX : -endPosX;
  rightX = goesLeft ? -endPosX : endPosX;
  // Needed when the target lies on the near side of the middle. From x 8 to 3 the walk goes left,
  // which gives left 3 and right -3; swapped, the patrol runs from -3 to 3.
  if (leftPosX > rightX) std::swap(leftPosX, rightX);
  endPos = endPosX;
  if (pet) {
    pet->SwitchToward(goesLeft ? kFacingLeft : kFacingRight);
    pet->stateDefAnim = kWalk;
    pet->PlayAnim(kWalk, true);
  }
  // The first leg is timed by its own length: from x 4 to -6 at speed 10 takes 1 s, and the full
  // legs of 12 after it take 1.2 s each.
  WalkTo(endPosX, std::abs(x - endPosX) / speed);
  StartSound();
}

void KapibalaMove::WalkTo(float x, float seconds) {
  // The old tween must go first, or two would pull at the same x and its completion would start a
  // leg of its own.
  MoveT.Kill();
  endPos = x;
  MoveT = Tweens::LocalMoveX(node(), x, seconds).SetEase(Ease::Linear).OnComplete(this, &KapibalaMove::NextLeg);
}

void KapibalaMove::NextLeg() {
  if (endMove) return;
  // endPos still holds the end just reached, so being at the right end means that the next leg
  // goes left.
  const bool goesLeft = endPos >= rightX;
  if (pet) {
    pet->SwitchToward(goesLeft ? kFacingLeft : kFacingRight);
    pet->PlayAnim(kWalk, true);
  }
  WalkTo(goesLeft ? leftPosX : rightX, (rightX - leftPosX) / speed);
}

// The tween is paused where it stands, and with endMove set NextLeg starts no further leg.
// OnMovePlay clears the flag and puts a new tween in place of this one.
void KapibalaMove::EndMove1() {
  StopSound();
  MoveT.Pause();
  endMove = true;
  if (pet) pet->stateDefAnim = kIdle;
}

void KapibalaMove::EndMove() {
  StopSound();
  MoveT.Kill();
  endMove = true;
  if (pet) pet->stateDefAnim = kIdle;
}

void KapibalaMove::StartSound() {
  // Does nothing without a sound to play, or while the loop from an earlier call still runs, so
  // that two never overlap.
  if (soundType == SoundType{} || audioId != kNoSound) return;
  audioId = PlaySound_3D(soundType, Vec2(node().Position()), true);
  // The player follows rather than becoming a child, so that it does not go down with the capybara.
  const Ref<AudioSourceItem> player = AudioManager::Instance().GetAudioSourceItem(audioId);
  if (parend && player) player->Follow(Ref<Node>(&node()));
}

// The id is forgotten in the same step, so StartSound can play again later and a repeated stop
// does not reach for an old sound. The tt:: is needed because the plain name would find this
// method itself.
void KapibalaMove::StopSound() { tt::StopSound(std::exchange(audioId, kNoSound)); }

void KapibalaMove::AnimStarted(TrackEntry& entry) {
  // Any animation but the walk halts the capybara, so that it does not slide along while it
  // reacts.
  if (entry.Name() != kWalk) {
    if (!endMove) EndMove1();
  } else if (!endMove) {
    MoveT.Play();
  }
}

void KapibalaMove::AnimEnded(TrackEntry& entry) {
  if (entry.Name() == kHappy) MaybeDrop();
}

bool KapibalaMove::InWater() const { return static_cast<bool>(node().GetAbove<Furn_WaterVessel>()); }

void KapibalaMove::MaybeDrop() {
  if (InWater() || Random::Range(0, 2) != 1) return;
  const Vec3 where = bbpolint ? bbpolint->Position() : node().Position();
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Chara, MyGlobal::activeRoom_Tf(), where);
  // Parented to the room and not to the capybara, so the dropping stays behind when its maker
  // walks on.
  const Ref<Goods> dropping = SpawnManager::CreateObject(kDroppingId, MyGlobal::activeRoom_Tf(), where).Get<Goods>();
  if (!dropping) return;
  dropping->node().SetActive(true);
  dropping->HitVessel();
}

// The path

void KapibalaMoveVessel::Start() {
  if (!vessel) vessel = node().Get<Vessel>();
  if (!vessel) return;
  // Once it has landed, so that the walk does not fight the drop.
  vessel->onChildAddedFin.Add(this, &KapibalaMoveVessel::Entered);
  vessel->onChildRemoved.Add(this, [](Goods& goods) {
    if (const Ref<KapibalaMove> walker = goods.node().Get<KapibalaMove>()) walker->EndMove();
  });
}

void KapibalaMoveVessel::Entered(Goods& goods) {
  const Ref<KapibalaMove> walker = goods.node().Get<KapibalaMove>();
  // The right end is child 2, so a path with fewer than three children starts no walk.
  if (!walker || node().ChildCount() <= kRightEnd) return;
  const float left = node().Child(kLeftEnd).LocalPosition().x, right = node().Child(kRightEnd).LocalPosition().x;
  // Brought into the path's own space, in which the markers' positions are given.
  const float x = node().ToLocal(goods.node().Position()).x;
  // The farther end comes first: with ends at -6 and 6, landing at x 4 gives distances 10 and 2,
  // so it walks left. A landing at the exact middle goes right. OnMovePlay mirrors the end it is
  // given about x 0, so the markers should lie evenly about the path's origin.
  walker->OnMovePlay(std::abs(x - left) > std::abs(x - right) ? left : right);
}

// The droppings

void Kapibala_babaS::Start() {
  const Ref<Toys> toys = node().Get<Toys>();
  if (!toys) return;
  toys->onTouchClick.Add(this, [toys] {
    if (!toys) return;
    // The puff goes under the dropping's parent, since as a child of the dropping it would be
    // destroyed with it.
    const Ref<Node> parent = toys->node().Parent();
    SpawnManager::CreatEffect(EffectBaseIdType::smoke_Chara, parent, toys->node().Position());
    SpawnManager::MyDestory(Ref<IEntityBase>(toys.get()), true);
  });
}

// The dispenser

void Kapibala_ClickNewItem::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &Kapibala_ClickNewItem::Tap);
  if (skeletonAnimation) {
    skeletonAnimation->onComplete.Add(this, [this](TrackEntry& entry) {
      if (entry.Name() == kTapAnimation) skeletonAnimation->Loop(kIdleAnimation, 0);
    });
  }
  // Waits for the loading to close, when goods saved with the place can be found under ParentTRS
  // and no second one is made beside them.
  EventManager::Register(EventID::CloseLoading, this, &Kapibala_ClickNewItem::TakeWaiting);
}

void Kapibala_ClickNewItem::TakeWaiting() {
  if (!ParentTRS) return;
  // The waiting goods of an earlier visit was saved with the place.
  for (Node* child : ParentTRS->Children()) {
    if (const Ref<Goods> waiting = child->Get<Goods>()) {
      goods1 = waiting;
      SetVesselsUsable(waiting->node(), false);
      return;
    }
  }
  onCreateSth();
  MakeWaiting();
}

void Kapibala_ClickNewItem::MakeWaiting() {
  goods1 = SpawnManager::CreateObject(BsetID, ParentTRS, ParentTRS->Position()).Get<Goods>();
  if (!goods1) return;
  // Only the place's own goods come back from the bin.
  goods1->canRebuild = false;
  goods1->node().SetActive(true);
  SetVesselsUsable(goods1->node(), false);
  // Out of reach until a tap on the dispenser; NewItem gives back both its touch and its vessels.
  goods1->SetCanTouch(false);
}

void Kapibala_ClickNewItem::Tap() {
  // Stays false from an accepted tap until MakeNext has put the next goods in place, so quick taps
  // cannot hand out the same goods twice.
  if (!canNewItem) return;
  AnnounceTap();
  canClick = false;
  canNewItem = false;
  if (skeletonAnimation) skeletonAnimation->Play(kTapAnimation, false, 0);
  BurstParticles();
  // With nothing to hand out, the button is freed at once, since no routine will follow to do it.
  if (!goods1 || !ParentTRS || ParentTRS->ChildCount() == 0) return ResetNewItem();
  // A capybara is released where it is, without the fall and hop that other goods make.
  if (goods1->node().Get<KapibalaMove>()) return NewItem();
  StartRoutine(RamdonPoint(goods1));
}

Task Kapibala_ClickNewItem::RamdonPoint(Ref<Goods> goods) {
  const float height = goods->node().LocalPosition().y - endPosY;
  // The time grows with the root of the height, as in a free fall: a drop of 4 takes 2 / 5 = 0.4
  // s, and one of 16 takes 0.8 s. A goods already below endPosY counts as height 0, which keeps
  // the root valid.
  co_await Tweens::LocalMoveY(goods->node(), endPosY, std::sqrt(std::max(height, 0.f)) / kFallPace);
  const Vec3 spot{Random::Range(-2.f, 2.f), Random::Range(-1.f, 0.f), 0};
  co_await Tweens::LocalJump(goods->node(), spot, kHopHeight, 1, kHopSeconds);
  NewItem();
}

void Kapibala_ClickNewItem::NewItem() {
  if (goods1) {
    goods1->SetCanTouch(true);
    SetVesselsUsable(goods1->node(), true);
    goods1->HitVessel();
  }
  // Let go before the wait, so Waiting() is empty until the next goods is made.
  goods1 = {};
  StartRoutine(MakeNext());
}

Task Kapibala_ClickNewItem::MakeNext() {
  co_await Seconds(kNextSeconds);
  if (ParentTRS) SpawnManager::CreatEffect(EffectBaseIdType::smoke_Chara, ParentTRS, ParentTRS->Position());
  Making();
  if (ParentTRS) MakeWaiting();
  // Reached even without a ParentTRS, so that the button is not left locked.
  ResetNewItem();
}

void Kapibala_ClickNewItem::ResetNewItem() {
  canNewItem = true;
  canClick = true;
}

// The bathing capybara

void Kapibala_wenquan::InitAll() {
  Base::InitAll();
  if (!skeleton1) skeleton1 = node().GetBelow<Skeleton>(Search::All);
  if (mouthVessel) mouthVessel->onChildAddedFin.Add(this, &Kapibala_wenquan::Eat);
  if (skeleton1) skeleton1->onComplete.Add(this, &Kapibala_wenquan::Ended);
  onTouchClick.Add(this, &Kapibala_wenquan::Tap);
  EventManager::Register(EventID::CloseLoading, this, &Kapibala_wenquan::EatLeftovers);
  PlayIdle();
}

void Kapibala_wenquan::OnDele() {
  Base::OnDele();
  EventManager::UnRegister(EventID::CloseLoading, this);
}

// A place saved while a food was on its way into the mouth, or shrinking there, brings it back under the mouth
// unlisted and with no event: it is eaten through once the loading has lifted, where she can see it, so that none is
// left hanging there.
void Kapibala_wenquan::EatLeftovers() {
  if (!mouthVessel) return;
  // Gathered before any is eaten, because Eat puts its crumbs effect under the same node and would
  // change the children during the loop.
  std::vector<Ref<Goods>> leftovers;
  for (Node* child : mouthVessel->node().Children())
    if (const Ref<Goods> food = child->Get<Goods>()) leftovers.push_back(food);
  for (const Ref<Goods>& food : leftovers)
    if (food) Eat(*food);
}

void Kapibala_wenquan::Tap() {
  if (sound != SoundType{}) PlaySound(sound);
  MyFlurry::LogEvent(kBathTapEvent);
  // Both names are needed: when the tap animation ends, Ended goes back to the normal loop, and
  // without one the capybara would have nothing to return to.
  if (skeleton1 && !dian.empty() && !normal.empty()) skeleton1->Play(dian, false, 0);
}

void Kapibala_wenquan::PlayIdle() {
  if (!skeleton1 || normal.empty()) return;
  // From anywhere in the loop, so that two that soak side by side do not breathe as one.
  skeleton1->Loop(normal, 0).SetTime(Random::Range(0.f, skeleton1->DurationOf(normal)));
}

void Kapibala_wenquan::Ended(TrackEntry& entry) {
  // The eating sequence needs no case here, since its queue already ends in the normal loop.
  if (entry.Name() == dian) PlayIdle();
}

void Kapibala_wenquan::Eat(Goods& food) {
  if (!food.IsFood()) return;
  const GoData crumbs =
      SpawnManager::CreatEffect(EffectBaseIdType::eat_Effect, mouthVessel->node(), mouthVessel->node().Position());
  const Ref<Food> eaten = Ref(food).As<Food>();
  if (const Ref<Qob_Effect> effect = crumbs.Get<Qob_Effect>())
    effect->PlayEffectFun(eaten ? eaten->foodInfo().color : Color(1), kEatEffectSeconds);
  // Each feed is eaten whole, with its joy, before the idle loop comes back.
  if (skeleton1) {
    // Play takes over the track at once and the others line up behind it, so a second food given
    // during the meal starts the sequence afresh.
    skeleton1->Play(kEatAnimation, false, 0);
    skeleton1->Queue(kHappyAnimation, false, 0);
    skeleton1->Queue(kIdleAnimation, false, 0);
    skeleton1->Queue(normal, true, 0);
  }
  // An older scaling would work against the shrinking, so it is ended first.
  food.scaleTween.Kill();
  food.scaleTween = Tweens::Scale(food.node(), 0, kSwallowSeconds).OnComplete(this, [food = Ref(food)] {
    // Binned once it has shrunk to nothing; the check covers a food that is gone before then.
    if (food) food->InTrash();
  });
}

// The owl's clock

void Kapibala_MaotouyingSound::Update() {
  time += Time::Delta();
  // Starts again from 0 and drops the overshoot: 29.99 plus a frame of 0.02 gives 30.01 and then
  // 0, not 0.01. The time seen after an update therefore stays below 30.
  if (time >= kCycleSeconds) time = 0;
}

}  // namespace tt
