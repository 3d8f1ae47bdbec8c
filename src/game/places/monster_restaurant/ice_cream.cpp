/*
 * Fills the machine with tumbling balls, lets one out for each accepted turn of the key and steers
 * it to a cup. The fill routine spawns a ball under `qiuGroup`, `InitBallFun` gives it its look
 * and body, the sensor reports it into `ballList`, and `DropBallFun` hands it to its own
 * `DropFun`, whose flight ends in a vessel or in a plain drop. `needDrop` carries the turn across
 * frames: the ball goes at once if one is waiting, otherwise when the next one reaches the sensor.
 * Filling begins with the Init_Done event, and each release starts it again.
 */
#include "game/places/monster_restaurant/ice_cream.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/places/monster_restaurant/ice_cream_show.h"
#include "game/props/dining_props.h"
#include "game/services/analytics.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Qob_IceCreamBallSaveData);
DEFINE_TYPE(Qob_IceCreamBall);
DEFINE_TYPE(Qob_IceCreamBallVessel);
DEFINE_TYPE(Qob_IceCupFood);
DEFINE_TYPE(Qob_IceCupVessel);
DEFINE_TYPE(Qob_IceCreamShelfVessel);
DEFINE_TYPE(Qob_IceBallTriggerTool);
DEFINE_TYPE(IceCreamTool);

namespace {

constexpr float kFlightSeconds = 0.3f;
/// Slippery enough that a pile never jams between the walls of the glass, and the balls always roll to the gate.
constexpr float kBallGrip = 0.02f;
/// Between two new balls.
constexpr double kMakingGap = 1;
/// On the rail: seconds a unit, and how high it still sorts itself among the rail's things.
constexpr float kRideSecondsPerUnit = 0.4f;
constexpr float kRideSortAbove = 0.3f;
/// A cup hops this far aside, give or take, when it is put out of its vessel.
constexpr float kHopLeast = 0.5f, kHopMost = 1.5f, kHopHeight = 1, kHopSeconds = 0.3f;
/// A cup that holds this many balls is full.
constexpr int kCupFull = 2;
constexpr const char* kPiece = "MonsterRestaurantPiece5";

}  // namespace

// Colours

int IceCream::BallIndex(int colour, int face) {
  if (colour < 1 || colour > kColourCount || face < 1 || face > kFaceCount) {
    Log::Error("获取冰激凌球信息出错，颜色：{}表情：{}", colour, face);
    return 0;
  }
  // Both numbers count from 1, so the twelve valid pairs fill 0 to 11: colour 2 with face 3 gives
  // 1 * 3 + 2 = 5.
  return (colour - 1) * kFaceCount + (face - 1);
}

std::optional<Color> IceCream::FoodColour(int colour) {
  switch (colour) {
    case 1:
      return Color(1, 0, 0, 1);
    case 2:
      return Color(1, 0.92156863f, 0.015686275f, 1);
    case 3:
      return Color(0, 0, 1, 1);
    case 4:
      return Color(0, 1, 0, 1);
    default:
      return std::nullopt;
  }
}

std::vector<int> IceCream::ColoursToMake(const std::vector<int>& history, int count) {
  constexpr int kGreen = 4;
  // An empty history gives five greens whatever `count` is; the last one then serves for every
  // further ball.
  if (history.empty()) return std::vector<int>(5, kGreen);
  std::vector<int> colours;
  const int newest = static_cast<int>(history.size()) - 1;
  // Past the oldest potion the index stays at 0. With history {1, 3} and a count of 4 the list is
  // {3, 1, 1, 1}; as it is used from the end, the 1s are made first and the newest colour, 3, is
  // the one left over to repeat.
  for (int i = 0; i < count; ++i) colours.push_back(history[static_cast<size_t>(std::max(0, newest - i))]);
  return colours;
}

// The ball

Qob_IceCreamBall::Qob_IceCreamBall() { canRebuild = false; }

void Qob_IceCreamBall::SaveTo(Qob_IceCreamBallSaveData& data) const {
  data.saveColor = saveColor;
  data.savebq = savebq;
}

void Qob_IceCreamBall::LoadFrom(const Qob_IceCreamBallSaveData& data) {
  saveColor = data.saveColor;
  savebq = data.savebq;
}

void Qob_IceCreamBall::InitAll() {
  Base::InitAll();
  // A ball picked up from the rail must leave its ride, or the tween would go on pulling it and
  // `PlayMove` would bin it at the end of the path.
  onTouchDown.Add(this, [this] { StopRide(); });
}

// `LoadFrom` writes the two numbers without touching the picture, so a loaded ball relies on this
// call for its look; `InitBallFun` refreshes the look itself.
void Qob_IceCreamBall::Init_DoneData() {
  Base::Init_DoneData();
  ShowLook();
}

void Qob_IceCreamBall::OnDele() {
  StopRide();
  Base::OnDele();
}

// Searched for once and then cached. The first match under the children, taken in order, wins; the
// result is null when there is none, so callers check it.
Ref<Qob_IceCreamBallVessel> Qob_IceCreamBall::BallVessel() {
  if (!ballVessel) {
    for (Node* child : node().Children()) {
      if ((ballVessel = child->GetBelow<Qob_IceCreamBallVessel>(Search::All))) break;
    }
  }
  return ballVessel;
}

// Each ball writes its colour into its own copy of the food's row: written into a row that all balls shared, the
// colour of the newest would be every ball's.
void Qob_IceCreamBall::ShowLook() {
  // An unknown colour leaves the food's row as it was, though `BallIndex` still gives the first
  // picture.
  if (const std::optional<Color> colour = IceCream::FoodColour(saveColor)) foodInfo_.color = *colour;
  if (!ballSpr) {
    if (const Ref<Node> picture = node().Find("ball/pic")) ballSpr = picture->Get<SpriteRenderer>();
  }
  const size_t index = static_cast<size_t>(IceCream::BallIndex(saveColor, savebq));
  if (ballSpr && index < ballPics.size()) ballSpr->sprite = ballPics[index];
}

void Qob_IceCreamBall::InitBallFun(int colour, int face) {
  saveColor = colour;
  savebq = face;
  ShowLook();
  // Held still by the lock, which no save records, rather than by the touch switch, which one would.
  LockTouch();
  if (const Ref<Qob_IceCreamBallVessel> own = BallVessel()) {
    // Inside the machine the ball's own place must neither push other balls about nor take one in;
    // `DropFun` opens it to balls again.
    if (const Ref<Collider> collider = own->this_Coll2D()) collider->SetTrigger(true);
    own->SetVesselCanUse(false);
  }
  RigidBody& body = node().GetOrAdd<RigidBody>();
  body.type = BodyType::Dynamic;
  body.layer = IceCream::kBallLayer;
  // (1 << 6) - 1 is 63, bits 0 to 5, so the body passes through the six layers below its own.
  body.excludeLayers = IceCream::kBelowBallLayer;
  body.friction = kBallGrip;
  body.RefreshShape();
  // This reference is also the mark of being in the machine: `IsInMachine` is true for as long as
  // it is set.
  theRig = body;
}

// Turns a physics body back into a food: its place opens, the body goes, and a tween takes over
// the movement. The place must be open by the time the ball lies in a cup, or no second ball could
// be stacked on it.
void Qob_IceCreamBall::DropFun(Vec3 target, Ref<Vessel> vessel) {
  if (const Ref<Qob_IceCreamBallVessel> own = BallVessel()) own->SetVesselCanUse(true);
  if (theRig) {
    theRig->SetEnabled(false);  // out of the world now, not at the end of the frame
    theRig->DestroyComponent();
  }
  // Cleared at once, so that `DropBallFun` weeds this ball out of its list should the sensor
  // report it again.
  theRig = {};
  KillMoveTweens();
  const Ref<Node> parent = node().Parent();
  // `target` is a world position but the tween moves in the parent's space, so the ball must
  // already hang under its final parent for the flight; `DropBallFun` moves it there first.
  const Vec3 local = parent ? parent->ToLocal(target) : target;
  rotateTween = Tweens::LocalRotate(node(), Vec3(0), kFlightSeconds);
  move_Tween = Tweens::LocalMove(node(), local, kFlightSeconds).OnComplete(this, [this, vessel] {
    // Saving and touch come back on landing, not at release, so for the 0.3 seconds of flight
    // nobody can pull the ball off its path.
    saveEntity().canBeSaved = true;
    UnlockTouch();
    // A ball let out while the one before was still in the air may find its place taken by it: it lands on that
    // ball instead, if the cup has room.
    Ref<Vessel> place = vessel;
    if (place && !place->CanInVessel(*this)) {
      const Ref<Qob_IceCupFood> cup = place->node().GetAbove<Qob_IceCupFood>();
      // The cup is searched afresh here, which finds the place on top of the ball that landed
      // first.
      place = cup ? Ref<Vessel>(cup->GetBallVessel()) : Ref<Vessel>();
    }
    if (place && place->CanInVessel(*this)) {
      place->InVessel(*this);
    } else {
      // Reached when no cup was waiting at release, or when neither the given place nor another in
      // its cup accepts the ball.
      HitVessel();
    }
  });
}

void Qob_IceCreamBall::StartMove(Vec3 firstPoint) {
  // `firstPoint` stands for entry 0 of `posS`. `PlayMove` raises the index before reading, so with
  // three points the ride goes to `firstPoint`, `posS[1]` and `posS[2]`, and then ends.
  posIndex = 0;
  // A positive turn about z is anticlockwise, which is how a ball rolls to the left; to the right
  // the sign flips.
  RollTo(firstPoint, firstPoint.x < pos().x ? 1.f : -1.f);
}

void Qob_IceCreamBall::PlayMove() {
  RotT.Kill();
  if (++posIndex >= static_cast<int>(posS.size())) {
    // Past the last point the ball has ridden off the rail and is removed.
    SpawnManager::MyDestory(Ref<Node>(node()), false);
    return;
  }
  const Vec3 next = posS[static_cast<size_t>(posIndex)];
  RollTo(next, next.x < pos().x ? 1.f : -1.f);
}

void Qob_IceCreamBall::RollTo(Vec3 point, float spin) {
  MoveT.Kill();
  const Vec2 way = Vec2(point) - Vec2(pos());
  // The length is the sum of both axes, not the straight line: 3 across and 1 down take 4 * 0.4 =
  // 1.6 seconds.
  const float seconds = (std::abs(way.x) + std::abs(way.y)) * kRideSecondsPerUnit;
  MoveT = Tweens::Move(node(), point, seconds)
              .SetEase(Ease::Linear)
              .OnUpdate(this,
                        [this, spin] {
                          if (node().ChildCount() > 0) {
                            Node& picture = node().Child(0);
                            Vec3 angles = picture.LocalAngles();
                            // Scaled by the frame time, so the spin doesn't depend on the frame
                            // rate: at 180 degrees a second, a frame of 1/60 second adds 3. The
                            // first child turns rather than the node, which keeps the ball's own
                            // angle as it was.
                            angles.z += Time::Delta() * spin * static_cast<float>(speed);
                            picture.SetLocalAngles(angles);
                          }
                          const Ref<Node> parent = node().Parent();
                          if (pos().y > kRideSortAbove && parent) {
                            const Vec3 at = node().LocalPosition();
                            HitSth::SortingGoods(node().GetAbove<Vessel>(),
                                                 {at.x, at.y + parent->LocalPosition().y, at.z}, *this);
                          }
                        })
              .OnComplete(this, [this] { PlayMove(); });
}

void Qob_IceCreamBall::StopRide() {
  MoveT.Kill();
  RotT.Kill();
}

// Ball places and cups

Qob_IceCreamBallVessel::Qob_IceCreamBallVessel() {
  // One place takes one ball. A pile grows because each ball brings a place of its own, not
  // because a place takes more.
  pointCount = 1;
  canOverride = false;
  onlyInclude = false;
  zBaseType = InVesselZBaseType::baseChild0Z;
  Mytitle = _MyTitleEnum::food;
  maxCount = 1;
}

void Qob_IceCreamBallVessel::InitAll() {
  Base::InitAll();
  // Balls may arrive at any angle after tumbling or rolling; set upright, their faces and the
  // places on them line up.
  onChildAdded.Add(this, [](Goods& goods) { goods.node().SetLocalAngles(Vec3(0)); });
}

bool Qob_IceCreamBallVessel::CanInVessel(Goods& goods) {
  // The algae balls of the tank upstairs stack here too; they are known by name, since their class lives with the tank.
  static const TypeInfo* const algaeBall = TypeInfo::Find("Kux_HaiZaoQ");
  const bool isBall = goods.node().Get<Qob_IceCreamBall>() || goods.node().Get<Qob_NormolIceBall>() ||
                      (algaeBall && goods.node().Get(*algaeBall));
  return isBall && Base::CanInVessel(goods);
}

// With one ball in the cup, the cup's own place is taken and the place on that ball is returned.
// Balls are not counted here; the limit of two belongs to `GetIceCupFoodFun`.
Ref<Qob_IceCreamBallVessel> Qob_IceCupFood::GetBallVessel() const {
  for (const Ref<Qob_IceCreamBallVessel>& place : node().GetAllBelow<Qob_IceCreamBallVessel>(Search::All)) {
    if (place->childGoodss.empty()) return place;
  }
  return {};
}

// Balls stacked on balls count too, as the search goes all the way down. The other two kinds that
// a ball place accepts are not counted.
int Qob_IceCupFood::GetIceCreamNum() const {
  return static_cast<int>(node().GetAllBelow<Qob_IceCreamBall>(Search::All).size());
}

void Qob_IceCupFood::PutOutVesselFun() {
  const Vec3 aside = node().LocalPosition() + Vec3(Random::Range(kHopLeast, kHopMost), 0, 0);
  // The cup leaves its vessel when the hop ends, not when it starts.
  move_Tween =
      Tweens::LocalJump(node(), aside, kHopHeight, 1, kHopSeconds).OnComplete(this, [this] { OutVessel(true); });
}

Qob_IceCupVessel::Qob_IceCupVessel() {
  canOverride = false;
  maxCount = 1;
  pointCount = 1;
  onlyInclude = false;
}

bool Qob_IceCupVessel::CanInVessel(Goods& goods) {
  const Ref<Qob_IceCupFood> cup = goods.node().Get<Qob_IceCupFood>();
  return cup && cup->GetIceCreamNum() <= 1 && Base::CanInVessel(goods);
}

Ref<Qob_IceCupFood> Qob_IceCreamShelfVessel::GetIceCupFoodFun() const {
  std::vector<Ref<Qob_IceCupFood>> cups;
  for (const Ref<Goods>& goods : childGoodss) {
    if (!goods) continue;
    const Ref<Qob_IceCupFood> cup = goods->node().Get<Qob_IceCupFood>();
    if (cup && cup->GetIceCreamNum() < kCupFull) cups.push_back(cup);
  }
  // Distance is measured from the shelf's own origin. The sort is stable, so of two cups at -0.5
  // and 0.5 the one that comes first in `childGoodss` wins.
  std::ranges::stable_sort(cups, {},
                           [](const Ref<Qob_IceCupFood>& cup) { return std::abs(cup->node().LocalPosition().x); });
  return cups.empty() ? Ref<Qob_IceCupFood>() : cups.front();
}

// The sensor

void Qob_IceBallTriggerTool::OnEnable() {
  Base::OnEnable();
  if (const Ref<RigidBody> body = node().Get<RigidBody>()) {
    // Added on enable and removed on disable, so that a sensor switched off and on again doesn't
    // report each ball twice.
    body->onContact.Add(this, [this](const Contact& contact) {
      if (const Ref<Qob_IceCreamBall> ball = contact.other->node().Get<Qob_IceCreamBall>()) onTriggerEnter(*ball);
    });
  }
}

void Qob_IceBallTriggerTool::OnDisable() {
  if (const Ref<RigidBody> body = node().Get<RigidBody>()) body->onContact.RemoveAll(this);
  Base::OnDisable();
}

// The machine

void IceCreamTool::InitAll() {
  Base::InitAll();
  if (theTrigger) theTrigger->onTriggerEnter.Add(this, &IceCreamTool::OnHitIceBall);
  if (closeObj) closeObj->SetActive(false);
  if (kaiGuanBtn) kaiGuanBtn->onTouchClick.Add(this, &IceCreamTool::TurnKey);
  EventManager::Register(EventID::Init_Done, this, &IceCreamTool::Init_DoneCallBack);
  if (iceTableVessel) {
    iceTableVessel->onChildAdded.Add(this, [this](Goods& goods) {
      if (goods.node().Get<Qob_IceCupFood>()) PlayOpenObj("kaiguan");
    });
    iceTableVessel->onChildRemoved.Add(this, [this] {
      // Asks for a cup with room rather than for any cup, so a shelf left with full cups goes idle
      // as well.
      if (!iceTableVessel->GetIceCupFoodFun()) PlayOpenObj("kaiguanIdle");
    });
  }
}

void IceCreamTool::OnDele() {
  theCreateCor.Stop();
  EventManager::UnRegister(EventID::Init_Done, this);
  Base::OnDele();
}

// A routine stops while its floor is asleep, as it is while she is upstairs: the machine takes up filling itself again
// when she comes back down, or it would stay short of balls until the key is next turned.
void IceCreamTool::OnEnable() {
  Base::OnEnable();
  // Before Init_Done the colours have not been read from the potions, so nothing is made yet. A
  // routine still running is left alone, since a restart would make its first ball at once and cut
  // the gap short.
  if (isReady && !theCreateCor && BallsInside() < maxBallNum) ComplementIceBallFun();
}

void IceCreamTool::Init_DoneCallBack() {
  isReady = true;
  // Must come before the filling, or the first balls would take their colours from the default
  // list.
  ResetCreateListFun();
  ComplementIceBallFun();
  if (iceTableVessel && iceTableVessel->GetIceCupFoodFun()) PlayOpenObj("kaiguan");
}

void IceCreamTool::PlayOpenObj(const char* animation) {
  if (!openObj) return;
  const Ref<Skeleton> skeleton = openObj->GetBelow<Skeleton>();
  if (skeleton && skeleton->HasAnimation(animation)) skeleton->Loop(animation);
}

void IceCreamTool::ResetCreateListFun() {
  const Ref<RoomBase_HG2> restaurant = node().GetAbove<RoomBase_HG2>();
  // The fill routine reads `createList` afresh for each ball, so a fill under way takes up the new
  // colours from its next ball on.
  createList = IceCream::ColoursToMake(restaurant ? restaurant->bqjqiuqiu : std::vector<int>{}, maxBallNum);
  // `front()` needs at least one colour, which holds for an empty history or for a `maxBallNum` of
  // 1 or more.
  if (theTool) theTool->ShowBallFun(createList.front());
}

void IceCreamTool::SwitchFun(bool open) {
  isOpen = open;
  if (openObj) openObj->SetActive(!open);
  if (closeObj) closeObj->SetActive(open);
  if (zhakou) zhakou->SetActive(!open);
}

void IceCreamTool::OnHitIceBall(Qob_IceCreamBall& ball) {
  // The same ball can touch the sensor repeatedly while it waits; listed twice, it would stand in
  // the queue twice.
  if (std::ranges::find(ballList, Ref<Qob_IceCreamBall>(ball)) == ballList.end()) ballList.emplace_back(ball);
  // A turn still owed is paid by this ball and the gate stays open; otherwise this is the next
  // ball in line, and the gate shuts in front of it.
  if (needDrop) {
    DropBallFun();
  } else {
    SwitchFun(false);
  }
}

void IceCreamTool::TurnKey() {
  MyFlurry::LogEvent("海怪冰淇淋发条的点击次数");
  // The gate stands open until another ball reaches the sensor; turns before that are logged and
  // do nothing more.
  if (isOpen) return;
  if (theTool) theTool->UpdateBallFun();
  if (kaiGuanBtn) DontDestory::CollectFurniturePiece(kPiece, kaiGuanBtn->node().Position());
  needDrop = true;
  SwitchFun(true);
  DropBallFun();
}

void IceCreamTool::DropBallFun() {
  std::erase_if(ballList, [](const Ref<Qob_IceCreamBall>& ball) { return !ball || !ball->IsInMachine(); });
  // Returns with `needDrop` still set, which is how the turn waits for the next ball at the
  // sensor.
  if (ballList.empty()) return;
  needDrop = false;
  Qob_IceCreamBall& ball = *ballList.front();
  // Leaving `qiuGroup` lowers `BallsInside`, so the fill at the end of this method finds one ball
  // missing. Keeping the world position stops the ball from jumping.
  if (qiuGroup) ball.node().SetParent(qiuGroup->Parent(), Keep::World);
  const Ref<Qob_IceCupFood> cup = iceTableVessel ? iceTableVessel->GetIceCupFoodFun() : Ref<Qob_IceCupFood>();
  const Ref<Vessel> place = cup ? Ref<Vessel>(cup->GetBallVessel()) : Ref<Vessel>();
  ball.DropFun(targetPos ? targetPos->Position() : ball.pos(), place);
  ballList.erase(ballList.begin());
  ComplementIceBallFun();
}

int IceCreamTool::BallsInside() const { return qiuGroup ? qiuGroup->ChildCount() : 0; }

void IceCreamTool::ComplementIceBallFun() {
  // Two routines at once would each make up the same shortage and overfill the machine.
  theCreateCor.Stop();
  theCreateCor = StartRoutine(ComplementIceBall());
}

Task IceCreamTool::ComplementIceBall() {
  // Counted once at the start: 8 of 9 inside gives one new ball. A full machine gives 0, and the
  // loop is skipped.
  const int count = maxBallNum - BallsInside();
  for (int i = 0; i < count; ++i) {
    const int colour = createList.back();
    if (createList.size() > 1) createList.pop_back();  // the last colour left is used for ever
    CreateOneIceBall(colour);
    co_await Seconds(kMakingGap);
  }
}

void IceCreamTool::CreateOneIceBall(int colour) {
  Log::Info("创建冰激凌球");
  if (!qiuGroup || !createPos) return;
  const GoData made = SpawnManager::CreateObject_Temp(ballId, qiuGroup, createPos->Position());
  const Ref<Qob_IceCreamBall> ball = made.Get<Qob_IceCreamBall>();
  if (!ball) return Log::Error("冰激凌球 {} is no ball", ballId);
  // Faces run from 1 to 3, as `BallIndex` requires; the bound passed is one past the last.
  ball->InitBallFun(colour, Random::Range(1, IceCream::kFaceCount + 1));
}

}  // namespace tt
