#include "drive/places.h"
#include "drive/targets.h"
#include "engine/core/time.h"
#include "engine/device/mouse.h"
#include "engine/device/screen.h"
#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "game/places/hub/background_life.h"
#include "game/props/motion_panel.h"
#include "game/touch/move_cam.h"
#include "game/touch/touch_frame.h"
#include "game/touch/ui_hit.h"

namespace tt {
namespace {

// Clear of the fingers that scripts number for themselves.
constexpr int kOwnFinger = 100;
constexpr int kTapFrames = 3;
constexpr int kFramesAfterLifting = 2;
constexpr float kGlideSeconds = 0.3f;
// Nearer the sides than this share of the screen, a carried thing would scroll the view.
constexpr float kSideMargin = 0.12f;
constexpr float kSteeringTolerance = 0.02f;
constexpr int kMostCorrections = 6;
constexpr int kFramesBetweenCorrections = 6;

bool IsWithin(Vec2 screenPoint, float sideMargin) {
  const Vec2 margin(sideMargin * Screen::Width(), 0);
  return Rect{margin, Screen::Size() - margin}.Contains(screenPoint);
}

bool NeedsPanning(const Spot& spot) { return !spot.IsPinned() && !IsWithin(spot.OnScreen(), kSideMargin) && CanPan(); }

const Spot& ReachableSpot(Driver& driver, const Spot& spot) {
  if (NeedsPanning(spot)) LookAt(driver, spot.InWorld().x, spot.InWorld().y);
  if (!IsWithin(spot.OnScreen(), 0)) {
    throw Error("{:.2f},{:.2f} is off the screen, and the view cannot go there", spot.InWorld().x, spot.InWorld().y);
  }
  return spot;
}

Spot ReadSpot(Driver& driver, Words& words) { return Spot(driver, words.Next("a target")); }

/// A player closes the motion panel before reaching for something that lies under it.
void Uncover(Driver& driver, const Spot& spot) {
  constexpr int kClosingFrames = 15;
  const Ref<InterAnimBan> panel = World::FindComponent<InterAnimBan>();
  if (spot.IsPinned() || !panel || !panel->isOpenedBan) return;
  if (!IsPointerHitUI(spot.OnScreen(), panel->node())) return;
  panel->CloseBan();
  for (int frame = 0; frame < kClosingFrames; ++frame) driver.Step();
}

/// A finger reaches for the object named, not for what lies over the middle of it; a point that the script gives is
/// pressed as it stands.
Vec2 PressPointOf(const Spot& spot) {
  const Ref<Node> object = spot.Object();
  if (!object || spot.HasOffset()) return spot.OnScreen();
  return TakingPointOf(*object).value_or(spot.OnScreen());
}

void Press(Driver& driver, int finger, const Spot& spot) {
  if (Touches::Find(finger)) throw Error("finger {} is already down", finger);
  Uncover(driver, ReachableSpot(driver, spot));
  Touches::Press(finger, PressPointOf(spot));
  driver.Step();
}

Vec2 PositionOf(int finger) {
  const Touch* touch = Touches::Find(finger);
  if (!touch || touch->IsOver()) throw Error("finger {} is not down", finger);
  return touch->position;
}

void Glide(Driver& driver, int finger, const std::function<Vec2()>& goal, float seconds) {
  const Vec2 start = PositionOf(finger);
  const int frames = std::max(1, static_cast<int>(std::lround(seconds * Time::kStepsPerSecond)));
  for (int frame = 1; frame <= frames; ++frame) {
    Touches::Move(finger, Lerp(start, goal(), static_cast<float>(frame) / frames));
    driver.Step();
  }
}

void GlideTo(Driver& driver, int finger, const Spot& spot, float seconds) {
  Vec2 lastSeen = spot.OnScreen();
  const auto goal = [&] {
    // A finger that is panning the view takes the goal along with it, and would chase it for ever.
    if (MoveCam::Instance().fingerID != finger) lastSeen = spot.OnScreen();
    return lastSeen;
  };
  Glide(driver, finger, goal, seconds);
}

void Lift(Driver& driver, int finger) {
  Touches::Release(finger);
  driver.Step(kFramesAfterLifting);
}

// A lifted thing rides beside the finger, so the finger is corrected until the thing itself is over the goal.
void SteerCarried(Driver& driver, int finger, Ref<Node> carried, const Spot& goal) {
  for (int i = 0; i < kMostCorrections; ++i) {
    driver.Step(kFramesBetweenCorrections);
    if (!carried) return;
    const Camera& camera = CameraOf(*carried);
    const Vec2 before = camera.WorldToScreen(carried->Position());
    const Vec2 miss = goal.OnScreen() - before;
    if (glm::length(miss) < kSteeringTolerance * camera.PixelRect().Height() / (2 * camera.size)) return;
    const Vec2 from = PositionOf(finger), to = glm::clamp(from + miss, Vec2(0), Screen::Size());
    Glide(
        driver, finger, [&] { return to; }, Time::kStep);
    // What slides along a rail, or has stopped following, cannot be steered.
    driver.Step();
    if (!carried || glm::distance(camera.WorldToScreen(carried->Position()), before) < glm::distance(from, to) / 4) {
      Glide(
          driver, finger, [&] { return from; }, Time::kStep);
      return;
    }
  }
}

void Carry(Driver& driver, int finger, const Spot& from, const Spot& to, float seconds) {
  Press(driver, finger, from);
  const Ref<Node> object = from.Object();
  const Vec2 start = object ? Vec2(object->Position()) : Vec2(0);
  if (NeedsPanning(to)) {
    // Taken to the middle first, so that it is in hand before the view moves.
    const Vec2 middle = Screen::Size() / 2.f;
    const Vec2 waypoint = middle + Vec2(0, PositionOf(finger).y < middle.y ? 1 : -1) * middle / 4.f;
    Glide(
        driver, finger, [&] { return waypoint; }, seconds);
  }
  GlideTo(driver, finger, ReachableSpot(driver, to), seconds);
  const bool followed =
      object && !object->Get<UiRect>() && glm::distance(Vec2(object->Position()), start) > kSteeringTolerance;
  followed ? SteerCarried(driver, finger, object, to) : driver.Step(kFramesBetweenCorrections);
}

/// The first of the place's touchable things that a finger at that point of the screen would meet.
Ref<ITouchItem> FirstTouchableAt(Vec2 screenPoint) {
  for (const Ref<ITouchItem>& hit : TouchFrame::ItemsAt(screenPoint)) {
    if (hit && hit->canTouch) return hit;
  }
  return {};
}

/// A player waits for a fish pottering about the town to have swum from in front of what she means to tap. Whatever
/// else is in front of it is tapped, as a finger would.
void WaitForPassingFish(Driver& driver, const Spot& spot) {
  constexpr int kMostFrames = 4 * Time::kStepsPerSecond;
  const Ref<Node> object = spot.Object();
  if (!object || spot.IsPinned()) return;
  for (int frame = 0; frame < kMostFrames; ++frame) {
    const Ref<ITouchItem> first = FirstTouchableAt(spot.OnScreen());
    if (!first || !first->TouchNode().GetAbove<Qob_BgSwimFish>() || object->GetAbove<Qob_BgSwimFish>()) return;
    driver.Step();
  }
}

void Tap(Driver& driver, Words& words) {
  const Spot spot = ReadSpot(driver, words);
  ReachableSpot(driver, spot);
  WaitForPassingFish(driver, spot);
  Press(driver, kOwnFinger, spot);
  driver.Step(kTapFrames);
  Lift(driver, kOwnFinger);
}
DRIVE_COMMAND("tap", Acts, Tap);

void Hold(Driver& driver, Words& words) {
  Press(driver, kOwnFinger, ReadSpot(driver, words));
  driver.Wait(words.Number("seconds"));
  Lift(driver, kOwnFinger);
}
DRIVE_COMMAND("hold", Acts, Hold);

void CarryAsWritten(Driver& driver, int finger, Words& words) {
  const Spot from = ReadSpot(driver, words);
  words.Accept("to");
  const Spot to = ReadSpot(driver, words);
  Carry(driver, finger, from, to, words.OptionalNumber().value_or(kGlideSeconds));
}

void Drag(Driver& driver, Words& words) {
  CarryAsWritten(driver, kOwnFinger, words);
  if (words.Accept("hold")) driver.Wait(words.Number("seconds"));
  Lift(driver, kOwnFinger);
}
DRIVE_COMMAND("drag", Acts, Drag);

void CarryWithFinger(Driver& driver, Words& words) { CarryAsWritten(driver, words.Whole("a finger"), words); }
DRIVE_COMMAND("carry", Acts, CarryWithFinger);

// The goal is fixed on the screen beforehand: whatever it names may be what the finger is about to move.
void Swipe(Driver& driver, Words& words) {
  Press(driver, kOwnFinger, ReadSpot(driver, words));
  std::vector<Vec2> path;
  std::optional<float> seconds;
  do {
    words.Accept("to");
    path.push_back(ReadSpot(driver, words).OnScreen());
  } while (!(seconds = words.OptionalNumber()) && !words.IsDone());
  for (const Vec2& point : path)
    Glide(
        driver, kOwnFinger, [&] { return point; }, seconds.value_or(kGlideSeconds));
  Lift(driver, kOwnFinger);
}
DRIVE_COMMAND("swipe", Acts, Swipe);

void Down(Driver& driver, Words& words) {
  const int finger = words.Whole("a finger");
  Press(driver, finger, ReadSpot(driver, words));
}
DRIVE_COMMAND("down", Acts, Down);

void RightClick(Driver& driver, Words& words) {
  Mouse::rightPress = ReadSpot(driver, words).OnScreen();
  driver.Step();
  Mouse::rightPress.reset();
}
DRIVE_COMMAND("rightclick", Acts, RightClick);

void Move(Driver& driver, Words& words) {
  const int finger = words.Whole("a finger");
  const Vec2 goal = ReadSpot(driver, words).OnScreen();
  Glide(
      driver, finger, [&] { return goal; }, words.OptionalNumber().value_or(kGlideSeconds));
}
DRIVE_COMMAND("move", Acts, Move);

void Up(Driver& driver, Words& words) {
  const int finger = words.Whole("a finger");
  PositionOf(finger);
  Lift(driver, finger);
}
DRIVE_COMMAND("up", Acts, Up);

}  // namespace
}  // namespace tt
