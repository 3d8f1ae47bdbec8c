/*
 * Runs the gown shop's moving props: bubbles on a closed path, a group that slides between two
 * arrangements, a lamp, fountains with a shared sound, a fish, the water and an earring stand. The
 * manager makes the bubbles, and a bubble calls back to it for a new gown after a full round.
 * Fountains report their taps to a master, which decides from all of them whether the sound runs.
 * The sliding group and the fountains both shut out further taps for a while after one is taken.
 */
#include "game/places/full_dress_shop/shop_props.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/maker/maker_entrance.h"
#include "game/wardrobe/floor_wear.h"

namespace tt {

DEFINE_TYPE(CircumSphere);
DEFINE_TYPE(CircumSphereManager);
DEFINE_TYPE(ClickMoveToPos);
DEFINE_TYPE(FD_ClickLight);
DEFINE_TYPE(FD_Penquan);
DEFINE_TYPE(FountainMasterControl);
DEFINE_TYPE(FD_Fish);
DEFINE_TYPE(FD_Water);
DEFINE_TYPE(FD_FloorEarringVessel);

namespace {

constexpr float kBubbleSpeed = 5;  // units a second along the path
constexpr float kBubbleSmall = 0.1f, kGrowSeconds = 2.5f, kShrinkSeconds = 5;
/// A bubble is at a waypoint once it is this near; the path passes through each one.
constexpr float kWaypointReach = 0.25f;
constexpr float kBubbleGap = 1;  // seconds between two bubbles

/// Each column of a sliding group starts this long before the one before it has finished.
constexpr float kSlideOverlap = 0.12f;
constexpr float kSlideSettle = 0.1f;

constexpr float kJetPause = 0.5f;
constexpr float kJetRiseSeconds = 0.33f;

constexpr float kFishSpeed = 0.6f;
constexpr float kSwell = 0.08f, kSwellSeconds = 2;

}  // namespace

// The bubbles

void CircumSphere::Init(std::vector<Ref<Node>> waypoints, SpritePtr gown) {
  node().SetActive(true);
  pos = std::move(waypoints);
  if (gown) PutOn(std::move(gown));
  for (const Ref<Node>& point : pos) posList.push_back(point->Position());
  // Without waypoints the bubble stays where it is: it gets no path, no growing and no tap
  // handler.
  if (posList.empty()) return;
  // The path is closed, so that a bubble swims on from the last waypoint to the first instead of jumping back there.
  posList.push_back(posList.front());
  Tweens::Path(node(), posList, kBubbleSpeed, PathShape::Smooth)
      .SetSpeedBased()
      .SetEase(Ease::Linear)
      .SetLoops(-1)
      .OnUpdate(this, [this] { WatchWaypoint(); });
  anima();
  if (const Ref<MyCollButton> button = node().Get<MyCollButton>()) {
    button->onTouchClick.Add(this, [] { DontDestory::ShowMakeCharaFakeLoading(&Se_EnterMakeBtn::OpenMakeMermaidUI); });
  }
}

void CircumSphere::WatchWaypoint() {
  // posList repeats its first point at the end, so one is taken off to count the waypoints. With
  // four waypoints it holds five points, and index 3 is followed by 0. The path is not started on
  // an empty list, so the divisor is at least 1.
  const int next = (currentIndex + 1) % static_cast<int>(posList.size() - 1);
  // Only x and y count, so a waypoint at another depth is still reached. ChangePoint then moves
  // the index on, so that with several waypoints the next frame looks for the following one.
  if (glm::distance(Vec2(node().Position()), Vec2(posList[next])) <= kWaypointReach) ChangePoint();
}

void CircumSphere::ChangePoint() {
  // Running past the last waypoint ends a round: the index wraps to 0, the growing starts afresh
  // and a new gown is asked for. If none is given, the bubble keeps the one it wears.
  if (++currentIndex >= static_cast<int>(pos.size())) {
    currentIndex = 0;
    anima();
    if (endEvent) {
      if (SpritePtr gown = endEvent()) PutOn(std::move(gown));
    }
  }
  if (pos.empty()) return;
  // The waypoint's node name carries the drawing order. Only "-1" and "1" change it; at a waypoint
  // with another name the bubble keeps the order it had.
  const std::string& side = pos[currentIndex]->Name();
  const Ref<SortingGroup> group = node().Get<SortingGroup>();
  if (!group) return;
  if (side == "-1") group->sortingOrder = -1;  // behind the whale
  if (side == "1") group->sortingOrder = 1;    // in front of it
}

void CircumSphere::anima() {
  // A round may end before the 7.5 s of growing and shrinking are over, and the old sequence would
  // then fight the new one over the scale.
  grow.Kill();
  node().SetLocalScale(Vec3(kBubbleSmall, kBubbleSmall, 1));
  grow = Sequence(*this)
             .Append(Tweens::Scale(node(), Vec3(1), kGrowSeconds).SetEase(Ease::Linear))
             .Append(Tweens::Scale(node(), Vec3(kBubbleSmall, kBubbleSmall, 1), kShrinkSeconds).SetEase(Ease::Linear));
}

void CircumSphere::PutOn(SpritePtr gown) {
  if (const Ref<Node> cloth = node().Find("Cloth")) cloth->Require<SpriteRenderer>().sprite = std::move(gown);
}

void CircumSphereManager::Start() { StartRoutine(SendBubbles()); }

Task CircumSphereManager::SendBubbles() {
  const Ref<Node> whale = node().Find("鲸鱼");
  if (!bubbleObj || !whale) co_return;
  // The wait comes before the bubble, so three bubbles set off about 1, 2 and 3 seconds after
  // Start. Init gets the first gown directly; endEvent serves the later rounds.
  for (int i = 0; i < instanceCount; ++i) {
    co_await Seconds(kBubbleGap);
    CircumSphere& bubble = bubbleObj->Instantiate(whale).Require<CircumSphere>();
    bubble.Init(pos, ChangeCloths());
    bubble.endEvent = [self = Ref<Self>(this)]() { return self ? self->ChangeCloths() : nullptr; };
  }
}

SpritePtr CircumSphereManager::ChangeCloths() {
  if (cloths.empty()) return nullptr;
  const int count = static_cast<int>(cloths.size());
  // The index moves on before it is used. With three gowns and clothIndex at 0, the calls give
  // gowns 1, 2, 0 and then 1 again.
  if (++clothIndex % count == 0) clothIndex = 0;
  return cloths[clothIndex % count];
}

// The sliding group

void ClickMoveToPos::OnLoaded() {
  Base::OnLoaded();
  // PlayerAnimation takes its column count from the first row and divides by it, so an empty one
  // is refused at loading.
  if (moveObjects.empty() || moveObjects.front().moveObjects.empty()) throw Error("a sliding group needs a first row");
}

void ClickMoveToPos::Start() {
  Base::Start();
  onTouchClick.Add(this, &ClickMoveToPos::MoveToTarget);
}

void ClickMoveToPos::MoveToTarget() {
  // The collider stays off until SetEndAndCollider, so a second tap cannot start another slide
  // over this one.
  this_Coll2D()->SetEnabled(false);
  StartRoutine(PlayerAnimation());
}

Task ClickMoveToPos::PlayerAnimation() {
  const size_t columns = moveObjects.front().moveObjects.size();
  const float step = moveTime / static_cast<float>(columns);
  const bool toEnd = !isEnd;
  for (size_t j = 0; j < columns; ++j) {
    for (MoveObjects& row : moveObjects) {
      // The first row sets the number of columns; a shorter row, or an entry without an object,
      // sits this column out.
      if (j >= row.moveObjects.size() || !row.moveObjects[j].moveObj) continue;
      MoveObject& each = row.moveObjects[j];
      Tweens::LocalMove(*each.moveObj, toEnd ? each.endLocalPos : each.startLocalPos, step);
    }
    // With moveTime 1 and four columns, a step lasts 0.25 s and the next column starts after 0.13
    // s. Steps shorter than the overlap would make the wait negative, hence the floor of 0.
    co_await Seconds(std::max(0.f, step - kSlideOverlap));
  }
  for (MoveObjects& row : moveObjects) {
    for (MoveObject& each : row.moveObjects) {
      if (each.activeObj) each.activeObj->SetActive(!toEnd);
    }
  }
  StartRoutine(SetEndAndCollider(toEnd));
}

Task ClickMoveToPos::SetEndAndCollider(bool value) {
  co_await Seconds(kSlideSettle);
  // isEnd changes together with the return of touch, so the next tap reads the arrangement just
  // reached and slides the other way.
  isEnd = value;
  this_Coll2D()->SetEnabled(true);
}

// The lamp and the fountains

void FD_ClickLight::Start() {
  Base::Start();
  sa = node().Get<Skeleton>();
  onTouchClick.Add(this, &FD_ClickLight::Toggle);
}

void FD_ClickLight::Toggle() {
  // The animation is picked by the state before the tap, the first child by the state after it: a
  // lamp with isOpen true loops "moren" and hides that child.
  if (sa) sa->Loop(isOpen ? "moren" : "kai");
  isOpen = !isOpen;
  if (node().ChildCount() > 0) node().Child(0).SetActive(isOpen);
}

void FD_Penquan::Start() {
  Base::Start();
  if (node().ChildCount() > 0) sa = node().Child(0).Get<Skeleton>();
  onTouchClick.Add(this, &FD_Penquan::Toggle);
}

void FD_Penquan::Toggle() {
  if (!canClickJet) return;
  canClickJet = false;
  if (sa) {
    if (isOpen) {
      sa->Play("xiaoshi");
    } else {
      sa->Play("chuxian");
      sa->Queue("moren", true, 0, kJetRiseSeconds);
    }
  }
  isOpen = !isOpen;
  Tweens::After(*this, kJetPause, [this] { canClickJet = true; });
  // Called after isOpen has changed, because JudgePlaySound reads it to see which jets still run.
  if (collEvent) collEvent();
}

void FountainMasterControl::Start() {
  for (const Ref<FD_Penquan>& fountain : penquans) {
    if (fountain) fountain->collEvent = [this] { JudgePlaySound(); };
  }
  // Judged once here too, so that fountains open from the start are heard before any tap.
  JudgePlaySound();
}

void FountainMasterControl::JudgePlaySound() {
  const bool anyOpen =
      std::ranges::any_of(penquans, [](const Ref<FD_Penquan>& fountain) { return fountain && fountain->isOpen; });
  if (anyOpen) {
    // The water is heard from the start, and whenever a jet comes back after all had gone.
    if (audioId == kNoSound && runningSound != SoundType{}) audioId = PlaySound(runningSound, true);
    return;
  }
  StopSound(audioId);
  // Back to kNoSound, or the next jet to open would find the sound marked as running and stay
  // silent.
  audioId = kNoSound;
}

// Scenery that moves by itself

void FD_Fish::Start() {
  const Ref<Node> end = node().Find("endPos");
  if (!end) return;
  // "endPos" is a child and moves along with the fish, so its x is read once, before the fish sets
  // off.
  Tweens::MoveX(node(), end->Position().x, kFishSpeed).SetSpeedBased().SetEase(Ease::Linear).SetLoops(-1);
}

void FD_Water::Start() {
  // Both x and y are taken from the x scale: at 1, the surface goes to 0.92 in two seconds and
  // back again.
  scaleX = node().LocalScale().x;
  // Flat in depth, as the surface is a picture.
  Tweens::Scale(node(), Vec3(scaleX - kSwell, scaleX - kSwell, 0), kSwellSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Yoyo);
}

// The earring stand

namespace {

void ShowCard(Goods& goods, bool shown) {
  // Other goods may have a node called "di" as well; theirs is left alone.
  if (!Ref(goods).Is<FloorEarring>()) return;
  if (const Ref<Node> card = goods.node().FindDeep("di")) card->SetActive(shown);
}

}  // namespace

void FD_FloorEarringVessel::InitAll() {
  Base::InitAll();
  // Held by this stand, the handler goes with it.
  EventManager::Register(EventID::DoneLoading, this, &FD_FloorEarringVessel::DoneLoading);
}

void FD_FloorEarringVessel::DoneLoading() {
  // Looks at the child nodes directly, so it does not depend on InVessel having run for these
  // earrings.
  for (Node* child : node().Children()) {
    if (!child->Get<FloorEarring>()) continue;
    if (const Ref<Node> card = child->Find("box/di")) card->SetActive(false);
  }
}

void FD_FloorEarringVessel::InVessel(Goods& goods, Vec3 dropPos) {
  ShowCard(goods, false);
  Base::InVessel(goods, dropPos);
}

void FD_FloorEarringVessel::OutVessel(Goods& goods) {
  ShowCard(goods, true);
  Base::OutVessel(goods);
}

}  // namespace tt
