/*
 * Runs the scene of the floor tower: bubbles about the camera, doors greyed while their floor is
 * not built, swimming fish, chasing lamps and a slowly following backdrop. Bubbles, fish and lamps
 * are endless coroutines, each kept in a Routine member that is stopped before a new one is
 * started, so that two never run at once. Loading events drive the bubbles and release the
 * backdrop, while enabling and disabling drive the lamps. A fish swims and rests by turns until a
 * tap hands its routine to the trick, which then goes back to swimming.
 */
#include "game/places/sele_furn_room/sele_furn_room.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/entity/effect.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/floors/floor_panel.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(SeleFurnRoomSaveData);
DEFINE_TYPE(SeF_Tower);
DEFINE_TYPE(SeleFurnRoom);
DEFINE_TYPE(SeF_FloorDoor);
DEFINE_TYPE(SeF_FishSwim);
DEFINE_TYPE(SeF_LightFlash);
DEFINE_TYPE(MoveBg_SeF);

namespace {

// The place's own rising bubble, from its block of ids.
constexpr int kBubbleId = 30600;
constexpr int kFewestBubbles = 3, kMostBubbles = 6;
constexpr float kBubbleGap[2] = {0.1f, 1};
constexpr float kWaveGap[2] = {2, 4};
// Bubbles rise in front of the tower or just behind its nearest layer.
constexpr int kBubbleOrders[2] = {1, 4};

constexpr float kBobHeight = 0.1f;
constexpr float kBobSeconds[2] = {0.7f, 1.2f};
constexpr float kBobDelay = 0.3f;
constexpr float kRestSeconds[2] = {2, 5};

}  // namespace

// ---- the place

void SeleFurnRoom::InitAll() {
  Base::InitAll();
  towers = node().GetAllBelow<SeF_Tower>(Search::All);
  EventManager::Register(EventID::DoneLoading, this, &SeleFurnRoom::OnDoneLoading);
  EventManager::Register(EventID::StartLoading, this, &SeleFurnRoom::OnStartLoading);
}

void SeleFurnRoom::Init_DoneData() {
  Base::Init_DoneData();
  onShow();
}

void SeleFurnRoom::OnDele() {
  Base::OnDele();
  EventManager::UnRegister(EventID::DoneLoading, this);
  EventManager::UnRegister(EventID::StartLoading, this);
  bubbles.Stop();
}

void SeleFurnRoom::OnDoneLoading() {
  // A second end of loading without a start between them would otherwise leave two streams of
  // bubbles running.
  bubbles.Stop();
  bubbles = StartRoutine(RiseBubbles());
}

void SeleFurnRoom::OnStartLoading() { bubbles.Stop(); }

Task SeleFurnRoom::RiseBubbles() {
  for (;;) {
    for (int count = 0; count < Random::Range(kFewestBubbles, kMostBubbles + 1); ++count) {
      // Across as well as up, the spread is the half height: the bubbles gather about the middle of a wide screen.
      const float reach = SceneProperty::HalfScreenHeight_World() + 1;
      // The camera is read anew for each bubble, so a wave keeps up with a camera that moves
      // during it.
      const Vec3 camera = SceneProperty::camPos();
      // With a half height of 5 the reach is 6, so some bubbles appear up to one unit beyond the
      // top or bottom edge of the view.
      const Vec3 at{camera.x + Random::Range(-reach, reach), camera.y + Random::Range(-reach, reach), 0};
      const GoData bubble = SpawnManager::CreateObject_Temp(kBubbleId, node(), at);
      // The upper end of an integer range is left out: Range(0, 2) gives 0 or 1, the two valid
      // indices.
      if (const Ref<Effect> effect = bubble.Get<Effect>()) effect->SetSortingOrder(kBubbleOrders[Random::Range(0, 2)]);
      co_await Seconds(Random::Range(kBubbleGap[0], kBubbleGap[1]));
    }
    co_await Seconds(Random::Range(kWaveGap[0], kWaveGap[1]));
  }
}

// ---- the doors

void SeF_FloorDoor::Start() {
  constexpr Color kShut{0.7f, 0.7f, 0.75f, 1};
  // The flag is set before Base::Start so that the base already finds it there. The grey replaces
  // each sprite's colour outright, including any tint it had.
  if (!IsFloorBuilt(roomType)) {
    isComingSoon = true;
    for (const Ref<SpriteRenderer>& picture : node().GetAllBelow<SpriteRenderer>()) picture->color = kShut;
  }
  Base::Start();
}

// ---- the fish

void SeF_FishSwim::InitAll() {
  Base::InitAll();
  baseTf = node().Find("base");
  skAnim = node().GetBelow<Skeleton>(Search::All);
  swimBasePos = node().LocalPosition();
  onTouchClick.Add(this, &SeF_FishSwim::OnClick);
  // The animation playing at the start is remembered, because DoTrick queues it again after a
  // trick.
  if (skAnim) defAnimName = skAnim->CurrentName();
  SwitchToward(nowToward);
  PlaySwim(swimBasePos);
}

void SeF_FishSwim::OnDele() {
  Base::OnDele();
  StopSwim();
  StopTweens();
}

void SeF_FishSwim::SwitchToward(int toward) {
  if (toward != 1 && toward != -1) return;
  nowToward = toward;
  if (baseTf) baseTf->SetLocalScale({static_cast<float>(toward), 1, 1});
}

void SeF_FishSwim::PlaySwim(Vec3 basePos) {
  swimBasePos = basePos;
  swimCoro.Stop();
  swimCoro = StartRoutine(Swim());
}

void SeF_FishSwim::StopSwim() { swimCoro.Stop(); }

// The tweens run apart from the routine that started them, so stopping the routine alone would
// leave the fish gliding or bobbing.
void SeF_FishSwim::StopTweens() {
  idleTween.Kill();
  move_Tween.Kill();
}

Vec3 SeF_FishSwim::GetNextPoint_Local() const {
  const Ref<Node> parent = node().Parent();
  const auto local = [&](const Ref<Node>& mark) {
    // A missing mark counts as lying at home: without ltPoint and with a range of 4, x runs from
    // home to 4 right of it.
    if (!mark) return Vec2(swimBasePos);
    return parent ? Vec2(parent->ToLocal(mark->Position())) : Vec2(mark->Position());
  };
  const Vec2 topLeft = local(ltPoint), bottomRight = local(rdPoint);
  const Vec2 base(swimBasePos);

  float x = base.x + Random::Range(-swimRange.x, swimRange.x);
  // With home at x 0, a range of 4 and the left mark at -3, the range would reach -4, so x is
  // drawn from -3 to 1 instead of -4 to 4. The right mark mirrors this, and y follows the same
  // pattern, testing the bottom first.
  if (base.x - swimRange.x < topLeft.x) {
    x = topLeft.x + Random::Range(0.f, swimRange.x);
  } else if (base.x + swimRange.x > bottomRight.x) {
    x = bottomRight.x - Random::Range(0.f, swimRange.x);
  }
  float y = base.y + Random::Range(-swimRange.y, swimRange.y);
  if (base.y - swimRange.y < bottomRight.y) {
    y = bottomRight.y + Random::Range(0.f, swimRange.y);
  } else if (base.y + swimRange.y > topLeft.y) {
    y = topLeft.y - Random::Range(0.f, swimRange.y);
  }
  return {x, y, swimBasePos.z};
}

Task SeF_FishSwim::Swim() {
  for (;;) {
    const Vec3 from = node().LocalPosition(), target = GetNextPoint_Local();
    SwitchToward(from.x < target.x ? 1 : -1);
    // The bob and the move both drive the local height, so the bob must end before the next leg
    // begins.
    idleTween.Kill();
    const float speed = Random::Range(swimSpeedRange.x, swimSpeedRange.y);
    // A distance of 3 at speed 1 takes 3 seconds. A speed of zero gives no travel time instead of
    // a division by zero.
    const float seconds = speed > 0 ? glm::distance(Vec2(from), Vec2(target)) / speed : 0;
    move_Tween = Tweens::LocalMove(node(), target, seconds).SetEase(Ease::InOutSine);
    co_await Seconds(seconds);

    idleTween = Tweens::LocalMoveY(node(), node().LocalPosition().y + kBobHeight,
                                   Random::Range(kBobSeconds[0], kBobSeconds[1]));
    idleTween.SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo).SetDelay(Random::Range(0.f, kBobDelay));
    co_await Seconds(Random::Range(kRestSeconds[0], kRestSeconds[1]));
  }
}

void SeF_FishSwim::OnClick() {
  if (clickAnimName.empty()) return;
  // The same routine also carries a trick under way, so a tap in the middle of one starts it over.
  StopSwim();
  StopTweens();
  if (clickSoundType != SoundType{}) PlaySound(clickSoundType);
  swimCoro = StartRoutine(DoTrick());
}

Task SeF_FishSwim::DoTrick() {
  if (skAnim) {
    const Ref<TrackEntry> trick = skAnim->Play(clickAnimName);
    if (!defAnimName.empty()) skAnim->Queue(defAnimName, true);
    co_await *trick;
  }
  // Swimming goes on inside this routine, so StopSwim still ends it. The home spot is unchanged,
  // and the first leg starts from where the trick left the fish.
  co_await Swim();
}

// ---- the chasing lights

void SeF_LightFlash::OnEnable() {
  chase.Stop();
  chase = StartRoutine(Chase());
}

void SeF_LightFlash::OnDisable() { chase.Stop(); }

void SeF_LightFlash::ShowAll(bool lit) {
  for (const Ref<Node>& lamp : defTfs) {
    if (lamp) lamp->SetActive(!lit);
  }
  for (const Ref<Node>& lamp : lightTfs) {
    if (lamp) lamp->SetActive(lit);
  }
}

// With 3 lamps, steps 0 to 2 light one lamp each, step 3 lights all and step 4 none. `step` must
// lie between 0 and StepCount() - 1, since it indexes lightTfs directly; defTfs may be shorter.
void SeF_LightFlash::ShowStep(int step) {
  const int lamps = static_cast<int>(lightTfs.size());
  if (step == lamps) return ShowAll(true);
  if (step != lamps + 1) {
    ShowAll(false);
    if (lightTfs[step]) lightTfs[step]->SetActive(true);
    if (step < static_cast<int>(defTfs.size()) && defTfs[step]) defTfs[step]->SetActive(false);
    return;
  }
  ShowAll(false);
}

Task SeF_LightFlash::Chase() {
  // StepCount is at least 2, so the remainder is defined even with no lamps. Three lamps at the
  // default spacing of 0.2 make a cycle of one second.
  for (int step = 0;; step = (step + 1) % StepCount()) {
    ShowStep(step);
    co_await Seconds(spacing);
  }
}

// ---- the far layer

void MoveBg_SeF::Start() {
  roomType = MyGlobal::activeRoomType();
  startPos_World = Vec2(node().LocalPosition());
  EventManager::Register(EventID::DoneLoading, this, &MoveBg_SeF::OnDoneLoading);
}

void MoveBg_SeF::OnDoneLoading(const Args& args) {
  // The end of another place's loading is ignored; until its own place is ready the layer stays
  // where it was put.
  if (args.GetOr(0, RoomNameType::None) == roomType) isInit = true;
}

void MoveBg_SeF::LateUpdate() {
  if (!isInit) return;
  // With the camera 10 units right of leftCamPos_World and a speed of 0.2, the layer stands 2
  // units right of its start. Working from the fixed start each time keeps rounding errors from
  // adding up.
  const Vec2 moved = startPos_World + (Vec2(SceneProperty::camPos()) - leftCamPos_World) * moveSpeed;
  const Vec3 now = node().Position();
  node().SetPosition({moved.x, justX ? now.y : moved.y, now.z});
}

}  // namespace tt
