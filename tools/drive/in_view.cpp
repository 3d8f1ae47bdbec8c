// What a player sees wherever the view comes to rest: nothing that can be touched lies under a button fixed to the
// screen, no bubble is cut by the screen's edge, and somebody arriving lands on open floor.

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "drive/checks.h"
#include "drive/places.h"
#include "drive/targets.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/characters/character_data.h"
#include "game/characters/humanoid.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/characters/roles_switcher.h"
#include "game/core/active_place.h"
#include "game/places/make_mermaid_room/creation_machine.h"
#include "game/props/home/play_entrances.h"
#include "game/shell/fish_bus_stop.h"
#include "game/shell/room_base.h"
#include "game/touch/ground_line.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"
#include "game/touch/touch_item.h"
#include "game/vessels/vessel.h"
#include "game/vessels/vessel_choice.h"

namespace tt {
namespace {

/// Views nearer than this are one.
constexpr float kSameStop = 0.5f;

void AddStop(std::vector<float>& stops, float x) {
  if (std::ranges::none_of(stops, [&](float stop) { return std::abs(stop - x) < kSameStop; })) stops.push_back(x);
}

/// Against each end of the camera's travel nothing can be brought out from under a button by looking further.
void AddEnds(std::vector<float>& stops) {
  for (const float end : {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}) {
    AddStop(stops, MoveCam::GetClampXFun(end));
  }
}

/// Where the view rests of itself: where she came in, against each end, and where a ride of the place (a lift) leaves
/// it, with the place opened as the ride opens it, and so against the ends that this opens. The first is the view that
/// she came in to.
std::vector<float> CameraStops() {
  std::vector<float> stops{MainCamera().node().Position().x};
  if (!CanPan()) return stops;
  AddEnds(stops);
  if (const Ref<RoomBase> place = RoomBase::Instance()) {
    const std::vector<float> rides = place->OpenForRides();
    for (const float x : rides) AddStop(stops, x);
    if (!rides.empty()) AddEnds(stops);
  }
  return stops;
}

/// `along COMMAND...`: runs the command with the view at each stop in turn, `{}` standing for the stop's number, and
/// then goes back to the first. A place with rides is left opened as they open it. It fails once all have run, with
/// what failed at each.
void Along(Driver& driver, Words& words) {
  const std::string line = words.Rest("a command");
  const std::vector<float> stops = CameraStops();
  std::vector<std::string> failures;
  for (size_t i = 0; i < stops.size(); ++i) {
    LookAt(driver, stops[i]);
    std::string each = line;
    for (size_t at; (at = each.find("{}")) != std::string::npos;) each.replace(at, 2, std::to_string(i));
    try {
      driver.Run(Words(each));
    } catch (const Error& error) {
      failures.push_back(fmt::format("with the view at x = {:.2f}: {}", stops[i], error.what()));
    }
  }
  LookAt(driver, stops.front());
  if (!failures.empty()) throw Error("{}", fmt::join(failures, "\n  "));
}
DRIVE_COMMAND("along", Acts, Along);

bool IsFixedToScreen(Node& element) {
  for (Ref<Node> node = element; node; node = node->Parent()) {
    if (const Ref<Canvas> canvas = node->Get<Canvas>()) return canvas->fit != CanvasFit::World;
  }
  return false;
}

/// What a finger at that point presses in place of anything in the world: the front-most element of a panel that
/// stays put on the screen. Empty where there is none.
Ref<Node> FixedButtonAt(Vec2 screenPoint) {
  for (const Ref<Node>& element : EventSystem::RaycastAll(screenPoint)) {
    if (IsFixedToScreen(*element)) return element;
  }
  return {};
}

/// The things of the place that a finger could take now, on the screen or, with `anywhere`, wherever the view may
/// bring them: not shut away or switched off, and staying where they are.
std::vector<Ref<ITouchItem>> TouchableInView(bool anywhere = false) {
  std::vector<Ref<ITouchItem>> found;
  const Ref<Node> place = ActivePlace::Get().root;
  if (!place) return found;
  const Rect screen{Vec2(0), Screen::Size()};
  place->Visit(
      [&](Node& node) {
        const Ref<ITouchItem> item = node.Get<ITouchItem>();
        if (!item || !item->canTouch || WandersByItself(node)) return;
        const Vec2 point = CameraOf(node).WorldToScreen(TouchPointOf(node));
        if ((anywhere || screen.Contains(point)) && std::ranges::count(TouchFrame::ItemsAt(point), item))
          found.push_back(item);
      },
      Search::ActiveOnly);
  return found;
}

Verdict ClearOfButtons(Driver&, Words&) {
  std::vector<std::string> hidden;
  for (const Ref<ITouchItem>& item : TouchableInView()) {
    Node& node = item->TouchNode();
    const Vec2 middle = CameraOf(node).WorldToScreen(TouchPointOf(node));
    if (const Ref<Node> button = FixedButtonAt(middle)) hidden.push_back(node.Path() + " lies under " + button->Path());
  }
  return {hidden.empty(), hidden.empty() ? "nothing is" : fmt::format("{}", fmt::join(hidden, "; "))};
}
DRIVE_CHECK("clear-of-buttons", ClearOfButtons);

/// Each of the player's characters in the view, with her bubble as it stands once it is up: wholly on the screen, or
/// wholly off it with her.
Verdict BubblesOnScreen(Driver&, Words&) {
  const Rect view = MainCamera().View();
  std::vector<std::string> cut;
  for (const Ref<Orc>& orc : OrcRoster::InPlace()) {
    if (!orc->node().ActiveInHierarchy()) continue;
    const Rect bubble = orc->BubbleArea();
    const bool isInside = view.Contains(bubble.min) && view.Contains(bubble.max);
    if (view.Overlaps(bubble) && !isInside) {
      cut.push_back(fmt::format("{} has hers at {:.2f},{:.2f} to {:.2f},{:.2f}", orc->node().Path(), bubble.min.x,
                                bubble.min.y, bubble.max.x, bubble.max.y));
    }
  }
  return {cut.empty(), cut.empty() ? "every bubble is whole" : fmt::format("{}", fmt::join(cut, "; "))};
}
DRIVE_CHECK("bubbles-onscreen", BubblesOnScreen);

/// Whoever would be dropped in now: the chosen character, or any that stands in the place.
Ref<Orc> Arrival() {
  if (const Ref<Orc> chosen = OrcRoster::GetOrc(CharacterData::currentId)) return chosen;
  const std::vector<Ref<Orc>> here = OrcRoster::InPlace();
  return here.empty() ? nullptr : here.front();
}

/// What stops a fall from that point short of the floor, or takes the landing out of a view of that middle; empty
/// where she lands in plain sight on the floor.
std::string LandingFault(Orc& orc, Vec2 drop, float viewMiddle) {
  if (const Ref<Vessel> caught = CatchOnTheWayDown(orc, drop))
    return "meets " + caught->node().Path() + " on the way down";
  const Camera& camera = MainCamera();
  const float floor = MyGroundLine::PointFromGround(drop);
  const Vec2 shift{viewMiddle - camera.node().Position().x, 0};
  const Rect view{camera.View().min + shift, camera.View().max + shift};
  if (!view.Contains({drop.x, floor})) return fmt::format("lands out of sight, at y = {:.2f}", floor);
  return {};
}

/// Where a finger finds her, from her feet, as her collider lays it out; about a child's where she has none yet.
Rect BodyFromFeet(Orc& orc) {
  constexpr Rect kChildBody{{-0.8f, 0}, {0.8f, 3.4f}};
  const Ref<Collider> collider = orc.this_Coll2D();
  if (!collider || !orc.node().ActiveInHierarchy()) return kChildBody;
  const Rect bounds = collider->Bounds();
  const Vec2 feet = orc.pos();
  return {bounds.min - feet, bounds.max - feet};
}

/// Somebody who has come into view, standing with her feet there, and how she came.
struct Standing {
  Vec2 feet;
  std::string how;
};

/// What a finger could take in the place that she would stand in front of, where she stands: its middle is within
/// her, above her feet. What stands on the floor nearer than she does is drawn in front of her, and so is not hidden.
/// Characters are left out, as they walk off; she stands in front of whoever is there only for as long as they stay.
std::vector<std::string> CoveredBy(Orc& orc, const std::vector<Standing>& standings) {
  const Rect body = BodyFromFeet(orc);
  std::vector<std::string> covered;
  for (const Ref<ITouchItem>& item : TouchableInView(true)) {
    Node& node = item->TouchNode();
    if (node.GetAbove<Humanoid>()) continue;
    const Vec2 middle = TouchPointOf(node);
    const auto hides = [&](const Standing& standing) {
      return Rect{standing.feet + body.min, standing.feet + body.max}.Contains(middle);
    };
    if (const auto found = std::ranges::find_if(standings, hides); found != standings.end()) {
      covered.push_back(fmt::format("{}, at x = {:.2f}, once she {} at x = {:.2f}", node.Path(), middle.x, found->how,
                                    found->feet.x));
    }
  }
  return covered;
}

/// The middle of the view now, then every middle that it can come to rest at, a unit apart, from one end of its travel
/// to the other: a place is come back to with the view where it was left.
std::vector<float> ViewMiddles() {
  constexpr float kViewStep = 1;
  std::vector<float> middles{MainCamera().node().Position().x};
  if (!CanPan()) return middles;
  const float left = MoveCam::GetClampXFun(-std::numeric_limits<float>::max());
  const float right = MoveCam::GetClampXFun(std::numeric_limits<float>::max());
  for (float x = left; x < right; x += kViewStep) middles.push_back(x);
  middles.push_back(right);
  return middles;
}

/// The band into which an arrival may be dropped, either side of the middle of the view, leads her to open floor: in
/// the view she comes in to as it is laid out, and wherever else the view rests, from where the game lets her fall.
Verdict ArrivalsOnFloor(Driver&, Words&) {
  constexpr float kStep = 0.1f;
  const RoomNameType place = ActivePlace::Get().roomType;
  const Ref<Orc> orc = Arrival();
  if (!MyGlobal::Instance().HasGround() || !orc) return {true, "nobody arrives here"};
  const float reach = RolesSwitcher::ArrivalReach(place);
  const float dropY = MainCamera().node().Position().y + RolesSwitcher::kDropHeight;
  const std::vector<float> middles = ViewMiddles();
  for (const float middle : middles) {
    // The view she comes in to first is laid out so that nobody arriving there need be moved.
    const bool asLaidOut = &middle == &middles.front();
    for (float offset = -reach; offset <= reach + kStep / 2; offset += kStep) {
      const Vec2 wanted = MyGlobal::Fit_InScene(*orc, {middle + offset, dropY});
      const Vec2 drop = asLaidOut ? wanted : RolesSwitcher::ArrivalDrop(*orc, wanted, middle);
      const std::string fault = LandingFault(*orc, drop, middle);
      if (!fault.empty()) {
        return {false,
                fmt::format("with the view at x = {:.2f}, dropped at x = {:.2f}, she {}", middle, drop.x, fault)};
      }
    }
  }
  return {true, "she lands on the floor wherever the view rests"};
}
DRIVE_CHECK("arrivals-on-floor", ArrivalsOnFloor);

/// Where she stands once she has come down from that point: on the floor below it, or nowhere that this check follows
/// where she falls into a vessel on the way.
std::optional<Vec2> FeetBelow(Orc& orc, Vec2 drop) {
  if (CatchOnTheWayDown(orc, drop)) return std::nullopt;
  return Vec2(drop.x, MyGroundLine::PointFromGround(drop));
}

/// Wherever one arriving lands, with the view as it was laid out to come in to, or as a bus leaves it.
void AddArrivals(Orc& orc, std::vector<Standing>& into) {
  constexpr float kStep = 0.1f;
  const float middle = MainCamera().node().Position().x;
  const float reach = RolesSwitcher::ArrivalReach(ActivePlace::Get().roomType);
  const float dropY = MainCamera().node().Position().y + RolesSwitcher::kDropHeight;
  for (float offset = -reach; offset <= reach + kStep / 2; offset += kStep) {
    const Vec2 drop = MyGlobal::Fit_InScene(orc, {middle + offset, dropY});
    if (const std::optional<Vec2> feet = FeetBelow(orc, drop)) into.push_back({*feet, "arrives"});
  }
}

/// Where the view rests for somebody to be called in: where one comes in, against either end, and at the bus stop,
/// where the view is left for whoever comes by bus.
std::vector<float> CallingViews() {
  std::vector<float> views{MainCamera().node().Position().x};
  if (!CanPan()) return views;
  AddEnds(views);
  const Ref<RoomBase> place = RoomBase::Instance();
  if (place && place->thePos) AddStop(views, MoveCam::GetClampXFun(place->thePos->StopNode().Position().x));
  return views;
}

/// Wherever a friend called in with the portrait lands, with the view where it rests: from a spot that would catch
/// her she falls from the nearest one that leads to the floor, as the game lets her.
void AddCalledIn(Orc& orc, std::vector<Standing>& into) {
  constexpr float kStep = 0.1f;
  // She is called in alone, whoever's home it is.
  const float reach = RolesSwitcher::ArrivalReach(RoomNameType::None);
  const float dropY = MainCamera().node().Position().y + RolesSwitcher::kDropHeight;
  for (const float middle : CallingViews()) {
    for (float offset = -reach; offset <= reach + kStep / 2; offset += kStep) {
      const Vec2 wanted = MyGlobal::Fit_InScene(orc, {middle + offset, dropY});
      const Vec2 drop = RolesSwitcher::ArrivalDrop(orc, wanted, middle);
      if (const std::optional<Vec2> feet = FeetBelow(orc, drop)) {
        into.push_back({*feet, fmt::format("is called in with the view at x = {:.2f}", middle)});
      }
    }
  }
}

/// Where she stands once a panel over the place gives her back: the spot in front of a wardrobe that the dressing
/// panel leaves her on, and the patch in front of the creation machine that the made land on when the maker closes.
void AddBackFromPanels(std::vector<Standing>& into) {
  const Ref<Node> place = ActivePlace::Get().root;
  if (!place) return;
  for (const Ref<DressupPopEntrance>& wardrobe : place->GetAllBelow<DressupPopEntrance>()) {
    if (const Ref<Node> spot = wardrobe->node().Find("charaPoint")) {
      into.push_back({Vec2(spot->Position()), "is back from " + wardrobe->node().Path()});
    }
  }
  constexpr float kStep = 0.1f;
  for (const Ref<TevCreateRoleVessel>& machine : place->GetAllBelow<TevCreateRoleVessel>()) {
    const Rect patch = machine->LandingArea();
    for (float x = patch.min.x; x <= patch.max.x + kStep / 2; x += kStep) {
      const float floor = MyGroundLine::PointFromGround({x, patch.max.y});
      into.push_back({{x, floor}, "lands from " + machine->node().Path()});
    }
  }
}

/// Wherever she comes into view, by arriving, by being called in with the portrait, or back from a panel, she stands
/// in front of nothing that a finger could take there.
Verdict ArrivalsHideNothing(Driver&, Words&) {
  const Ref<Orc> orc = Arrival();
  if (!MyGlobal::Instance().HasGround() || !orc) return {true, "nobody arrives here"};
  std::vector<Standing> standings;
  AddArrivals(*orc, standings);
  AddCalledIn(*orc, standings);
  AddBackFromPanels(standings);
  const std::vector<std::string> covered = CoveredBy(*orc, standings);
  if (covered.empty()) return {true, "she hides nothing"};
  return {false, fmt::format("she would stand in front of {}", fmt::join(covered, "; "))};
}
DRIVE_CHECK("arrivals-hide-nothing", ArrivalsHideNothing);

}  // namespace
}  // namespace tt
