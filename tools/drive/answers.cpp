// `tap-all`: taps every touchable thing of the place in turn, at every stop of the camera along it, and fails naming
// each one that answered with neither a sound, nor a motion, nor a change.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "drive/checks.h"
#include "drive/fields.h"
#include "drive/pictures.h"
#include "drive/places.h"
#include "drive/targets.h"
#include "engine/audio/audio_output.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/device/touches.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/actor.h"
#include "game/characters/character_data.h"
#include "game/characters/humanoid.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/core/active_place.h"
#include "game/core/dont_destory.h"
#include "game/core/entity/entity_base.h"
#include "game/minigames/arcade/mini_game_ctrl.h"
#include "game/minigames/nail/nail_game.h"
#include "game/props/motion_panel.h"
#include "game/shell/game_ui.h"
#include "game/shell/loading.h"
#include "game/shell/room_base.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/travel/rect_move_cam.h"
#include "game/vessels/vessel.h"

namespace tt {
namespace {

// Clear of the fingers that scripts number for themselves, and of the driver's own for `tap`.
constexpr int kFinger = 101;
constexpr int kTapFrames = 3;
// The click comes as the finger lifts.
constexpr int kFramesAfterLifting = 2;
constexpr int kSampleEvery = 3;
// Watched untouched first, to learn what moves by itself.
constexpr int kQuietFrames = 18;
// How long an answer may take to show.
constexpr int kAnswerFrames = 60;
// Neighbouring stops of the camera overlap by the rest of the view.
constexpr float kStopShare = 0.8f;
// How long a panel that a tap opened is given to lead on by itself, as a ride's does to the next place.
constexpr float kLeadingOnSeconds = 2;
// A shut panel slides out before it goes, and covers the place until then.
constexpr float kLongestSlideOut = 2;
// How long a tap may hold the view before its panel comes or the view is given back.
constexpr float kLongestViewHeld = 6;
// How long a panel may take to come in before its way back takes a touch.
constexpr float kLongestComingIn = 3;
// How long a panel may come after its tap, once the pass is over: the sea window's gift after the jellyfish's tumble.
constexpr float kLatestPanelSeconds = 2;
/// A close-up goes behind the loading cover, or a second after its close.
constexpr float kLongestCloseUpLeaving = 10;
constexpr int kMostStops = 64;
constexpr int kMostMisses = 3;
constexpr float kLeastStep = 0.01f;
constexpr float kFarLeft = -1e6f;
constexpr std::string_view kOutOfReach = "nothing, being out of reach when the finger came";

using Snapshot = std::map<std::string, std::string>;

void Flatten(const Value& value, const std::string& key, Snapshot& into) {
  if (value.IsMap()) {
    for (const auto& [name, part] : value.AsMap()) Flatten(part, key + "." + name, into);
  } else if (value.IsList()) {
    for (size_t i = 0; i < value.AsList().size(); ++i) Flatten(value.AsList()[i], fmt::format("{}.{}", key, i), into);
  } else if (value.IsNumber() && !value.IsInt()) {
    // A hundredth of a unit is a pixel: less than that is no motion that a child could see.
    into[key] = fmt::format("{:.2f}", value.AsDouble());
  } else {
    into[key] = ToJson(value);
  }
}

// What a thing does that its fields do not say: the motions it plays and the particles it makes.
void AddPlaying(Node& owner, Snapshot& into) {
  constexpr int kTracks = 4;
  for (const Ref<Skeleton>& skeleton : owner.GetAllBelow<Skeleton>()) {
    const std::string key = skeleton->node().Path() + ".playing";
    for (int track = 0; track < kTracks; ++track) into[key] += fmt::format("{};", skeleton->CurrentName(track));
    const Rect posed = skeleton->PosedBounds();
    into[key + ".pose"] =
        fmt::format("{:.2f},{:.2f},{:.2f},{:.2f}", posed.min.x, posed.min.y, posed.max.x, posed.max.y);
  }
  for (const Ref<ParticleSystem>& particles : owner.GetAllBelow<ParticleSystem>()) {
    into[particles->node().Path() + ".emitting"] = particles->IsEmitting() ? "yes" : "no";
  }
}

// What the whole game shows besides the thing: the place, its panels, and whether a place is being loaded.
void AddGame(Snapshot& into) {
  into["place"] = EnumName(ActivePlace::Get().roomType);
  into["loading"] = Loading::IsShown() ? "yes" : "no";
  for (const Ref<UIBase>& panel : GameUI::uiIns_List()) into["panels"] += panel->node().Name() + ";";
  const Ref<InterAnimBan> motions = World::FindComponent<InterAnimBan>();
  into["motion panel"] = motions && motions->isOpenedBan ? "open" : "shut";
}

Snapshot Take(Node* owner) {
  Snapshot snapshot;
  AddGame(snapshot);
  if (owner) {
    Flatten(Dump(*owner), "", snapshot);
    AddPlaying(*owner, snapshot);
  }
  return snapshot;
}

bool IsPlace(const Node& node) { return static_cast<bool>(node.Get<RoomBase>()); }

// What a tap on a thing may move besides the thing itself: the whole entity that it is part of, or for a button,
// what it is the button of.
Node& OwnerOf(Node& touched) {
  for (Ref<Node> node = touched; node; node = node->Parent()) {
    if (IsPlace(*node)) break;
    if (node->Get<IEntityBase>()) return *node;
  }
  const Ref<Node> parent = touched.Parent();
  const bool showsNothing = !ShownBounds(touched);
  return parent && !IsPlace(*parent) && showsNothing ? *parent : touched;
}

/// A touchable thing as it is found: by the path of its node and which of that path it is, in tree order.
struct Candidate {
  Ref<ITouchItem> item;
  std::string key;
};

// The first under a point of the world that could take a touch passed on to it.
Ref<ITouchItem> FirstAt(Vec2 worldPoint) {
  for (const Ref<ITouchItem>& hit : TouchFrame::ItemsAt(SceneProperty::MainCam()->WorldToScreen(worldPoint))) {
    if (hit && hit->canTouch) return hit;
  }
  return {};
}

// Where a finger would come down on it, or nothing if it is off the screen or something else would take the touch.
// What a camera of its own draws, as the map's buildings, is reached through whatever takes the touch on the screen
// there, which passes it on.
std::optional<Vec2> ReachablePoint(ITouchItem& item) {
  if (!SceneProperty::MainCam()) return std::nullopt;
  Node& node = item.TouchNode();
  const Camera& seenBy = CameraOf(node);
  const Vec2 point = seenBy.WorldToScreen(TouchPointOf(node));
  if (!Rect{Vec2(0), Screen::Size()}.Contains(point)) return std::nullopt;
  const Ref<ITouchItem> taker = TakerAt(point);
  const bool isDrawnApart = &seenBy != SceneProperty::MainCam().get();
  if (taker == Ref(item) || (isDrawnApart && taker && FirstAt(TouchPointOf(node)) == Ref(item))) return point;
  return std::nullopt;
}

// Everything that a finger could reach at this stop of the camera.
std::vector<Candidate> Reachable() {
  std::vector<Candidate> found;
  std::map<std::string, int> seen;
  for (Node* root : World::Roots()) {
    if (!root->ActiveSelf()) continue;
    root->Visit(
        [&](Node& node) {
          const Ref<ITouchItem> item = node.Get<ITouchItem>();
          if (!item || !item->this_Coll2D() || !item->this_Coll2D()->IsActive()) return;
          const std::string key = fmt::format("{}[{}]", node.Path(), seen[node.Path()]++);
          // The panels' buttons, the back button and the drawer are checked elsewhere. What a finger drags the view
          // of a tall place with lies behind everything and answers a drag, not a tap.
          if (IsOnScreenLayer(node) || node.Get<CM_RectMoveCam>()) return;
          if (ReachablePoint(*item)) found.push_back({item, key});
        },
        Search::ActiveOnly);
  }
  return found;
}

/// A picture this big or more, both ways, is one a child would take for something to tap. A burst of sparkles or
/// bubbles that a tap set off is none: it answers the tap before it, and fades as soon as it has.
constexpr float kLargePicture = 1.5f;

/// The pictures of the place in view that are large enough to be tapped for themselves: each drawn by its own node.
std::vector<Ref<Renderer>> LargePicturesInView() {
  std::vector<Ref<Renderer>> found;
  const Ref<Node> place = ActivePlace::Get().root;
  if (!place || !SceneProperty::MainCam()) return found;
  const Rect view = SceneProperty::MainCam()->View();
  for (const Ref<Renderer>& renderer : place->GetAllBelow<Renderer>()) {
    if (!renderer->IsActive() || IsOnScreenLayer(renderer->node()) || renderer->node().GetAbove<Humanoid>() ||
        renderer.As<ParticleSystem>())
      continue;
    const Ref<Skeleton> skeleton = renderer.As<Skeleton>();
    const Rect bounds = skeleton ? skeleton->PosedBounds() : renderer->Bounds();
    if (bounds.Width() >= kLargePicture && bounds.Height() >= kLargePicture && view.Overlaps(bounds))
      found.push_back(renderer);
  }
  return found;
}

/// What answers a tap on the picture, by its own collider or its owner's; none for scenery.
Ref<ITouchItem> TapOwnerOf(Node& picture) {
  for (Ref<Node> node = picture; node && !IsPlace(*node); node = node->Parent()) {
    const Ref<ITouchItem> item = node->Get<ITouchItem>();
    if (item && item->canTouch && item->this_Coll2D() && item->this_Coll2D()->IsActive()) return item;
  }
  return {};
}

bool IsWithin(Node& node, Node& owner) {
  for (Ref<Node> at = node; at; at = at->Parent()) {
    if (at.get() == &owner) return true;
  }
  return false;
}

/// Points across a picture at which a child might tap it: five along its longer side, in three rows.
std::vector<Vec2> TapPointsOn(const Rect& bounds) {
  constexpr int kAlong = 5, kAcross = 3;
  const bool isWide = bounds.Width() >= bounds.Height();
  std::vector<Vec2> points;
  for (int along = 0; along < kAlong; ++along) {
    for (int across = 0; across < kAcross; ++across) {
      const Vec2 share{(along + 0.5f) / kAlong, (across + 0.5f) / kAcross};
      points.push_back(bounds.min + bounds.Size() * (isWide ? share : Vec2(share.y, share.x)));
    }
  }
  return points;
}

/// Whether what takes a tap shows there: by its own pictures, or, for what a baby or a character wears, as a baby's
/// cap, by the wearer's skeleton, which draws it while the thing's own picture is hidden.
bool TakerIsDrawnAt(Node& taker, Vec2 point) {
  if (IsDrawnAt(taker, point)) return true;
  const Ref<Actor> wearer = taker.GetAbove<Actor>();
  return wearer && IsDrawnAt(wearer->node(), point);
}

/// Where a large picture with a tap of its own is drawn but a tap there goes to something else that is not drawn there,
/// whose tap area reaches over it.
std::vector<std::string> PicturesTakenFrom() {
  std::vector<std::string> taken;
  const Rect screen{Vec2(0), Screen::Size()};
  for (const Ref<Renderer>& picture : LargePicturesInView()) {
    const Ref<ITouchItem> owner = TapOwnerOf(picture->node());
    if (!owner || WandersByItself(picture->node())) continue;
    const Ref<Skeleton> skeleton = picture.As<Skeleton>();
    for (const Vec2& point : TapPointsOn(skeleton ? skeleton->PosedBounds() : picture->Bounds())) {
      const Vec2 onScreen = SceneProperty::MainCam()->WorldToScreen(point);
      if (!screen.Contains(onScreen) || !IsDrawnAt(picture->node(), point)) continue;
      const Ref<ITouchItem> taker = TakerAt(onScreen);
      // A character, or what swims about, is in front of it only for a while; what drags a tall place's view lies
      // behind everything.
      if (!taker || taker == owner || IsWithin(taker->TouchNode(), owner->TouchNode()) ||
          IsWithin(owner->TouchNode(), taker->TouchNode()) || taker->TouchNode().GetAbove<Humanoid>() ||
          WandersByItself(taker->TouchNode()) || taker->TouchNode().Get<CM_RectMoveCam>() ||
          TakerIsDrawnAt(taker->TouchNode(), point))
        continue;
      taken.push_back(fmt::format("{} at {:.2f},{:.2f}, taken by {}", picture->node().Path(), point.x, point.y,
                                  taker->TouchNode().Path()));
      break;
    }
  }
  return taken;
}

/// The seats in view that are as large as a picture a child would take for something to sit in, and would take her:
/// the workshop's conch and travel chair, a throne, a bed. What has a tap of its own is tapped already.
std::vector<Ref<Vessel>> LargeSeatsInView(Goods& sitter) {
  std::vector<Ref<Vessel>> found;
  const Ref<Node> place = ActivePlace::Get().root;
  if (!place || !SceneProperty::MainCam()) return found;
  const Rect view = SceneProperty::MainCam()->View();
  for (const Ref<Vessel>& vessel : place->GetAllBelow<Vessel>()) {
    const Ref<Collider> collider = vessel->this_Coll2D();
    if (!vessel->IsActive() || !collider || !collider->IsActive() || vessel->node().GetAbove<Humanoid>()) continue;
    const Rect bounds = collider->Bounds();
    const bool isLarge = bounds.Width() >= kLargePicture && bounds.Height() >= kLargePicture;
    // One that somebody sits in already is left to her.
    const bool isFree = vessel->GoodsInside().empty();
    if (isLarge && isFree && view.Contains(bounds.Center()) && !TapOwnerOf(vessel->node()) &&
        vessel->CanInVessel(sitter))
      found.push_back(vessel);
  }
  return found;
}

class Tapper {
 public:
  explicit Tapper(Driver& driver) : driver(driver) {}

  void TapAll() {
    // A place that a player cannot pan, as the map, which scrolls in its own way, is tapped where it stands.
    const bool pans = CanPan();
    // A tall place is gone along row by row, from the bottom up.
    MoveCam& camera = MoveCam::Instance();
    if (pans && camera.PansUpAndDown()) {
      for (float y = camera.downMax();; y += kStopShare * SceneProperty::MainCam()->View().Height()) {
        rowY = std::min(y, camera.upMax());
        TapRow(pans);
        if (*rowY >= camera.upMax() - kLeastStep) break;
      }
    } else {
      TapRow(pans);
    }
    // What the last taps open a while later is shut too, so that it does not cover the place for what comes next.
    driver.WaitUntil([&] { return HasPanelOfTheTaps(); }, kLatestPanelSeconds);
    if (SceneProperty::MainCam())
      Recover(pans, SceneProperty::MainCam()->View().Center().x, std::vector(GameUI::uiIns_List()));
    std::vector<std::string> faults;
    if (!silent.empty()) {
      faults.push_back(fmt::format("{} of {} touchable things answer a tap with nothing: {}", silent.size(),
                                   tried.size(), fmt::join(silent, ", ")));
    }
    if (!covered.empty()) {
      faults.push_back(fmt::format("{} large pictures do not answer a tap on them, which another tap area takes: {}",
                                   covered.size(), fmt::join(covered, "; ")));
    }
    if (!unseated.empty()) {
      faults.push_back(
          fmt::format("{} large seats take nobody let go over them: {}", unseated.size(), fmt::join(unseated, ", ")));
    }
    if (!faults.empty()) throw Error("{}", fmt::join(faults, "\n  "));
  }

 private:
  void TapRow(bool pans) {
    if (pans) LookAt(driver, kFarLeft, rowY);
    for (int stop = 0; stop < kMostStops && SceneProperty::MainCam(); ++stop) {
      const Rect view = SceneProperty::MainCam()->View();
      const float x = view.Center().x;
      TapAllAt(pans, x);
      // The pictures are looked at as the taps leave them: what a child finds hidden about the place, a piece of a
      // puzzle, has been found by then.
      NoteTakenPictures();
      SeatOnLargeSeats(pans, x);
      if (!pans) break;
      LookAt(driver, x + kStopShare * view.Width(), rowY);
      if (SceneProperty::MainCam()->View().Center().x <= x + kLeastStep) break;
    }
  }

  void TapAllAt(bool pans, float x) {
    for (;;) {
      // A panel that an earlier tap opened late, after its own wait was over, would hide the whole stop.
      ShutPanelsOfTheTaps();
      const std::vector<Candidate> candidates = Reachable();
      const auto untried =
          std::ranges::find_if(candidates, [&](const Candidate& each) { return !tried.contains(each.key); });
      if (untried == candidates.end()) return;
      tried.insert(untried->key);
      const std::vector<Ref<UIBase>> panels = GameUI::uiIns_List();
      const std::optional<std::string> answer = Answer(*untried);
      Log::Debug("{} answers with {}", untried->key, answer.value_or("nothing"));
      if (!answer) silent.push_back(untried->key);
      // One that moves about is tried again where it is found next, a few times.
      if (answer == kOutOfReach && ++missed[untried->key] < kMostMisses) tried.erase(untried->key);
      Recover(pans, x, panels);
    }
  }

  void NoteTakenPictures() {
    for (const std::string& each : PicturesTakenFrom()) {
      if (std::ranges::count(covered, each) == 0) covered.push_back(each);
    }
  }

  // A large seat with no tap of its own, as the workshop's conch and travel chair, answers whoever is put on it: the
  // chosen character is let go over its middle, and must be taken in or answered. She is put back afterwards.
  void SeatOnLargeSeats(bool pans, float x) {
    const Ref<Orc> sitter = OrcRoster::GetOrc(CharacterData::currentId);
    if (!sitter) return;
    for (const Ref<Vessel>& seat : LargeSeatsInView(*sitter)) {
      if (!seatsTried.insert(seat->node().Path()).second) continue;
      const std::vector<Ref<UIBase>> panels = GameUI::uiIns_List();
      const Snapshot before = Take(&seat->node());
      const Vec3 wasAt = sitter->pos();
      const Ref<Vessel> wasIn = sitter->parentVessel;
      sitter->SetPos(Vec3(TouchPointOf(seat->node()), 0));
      sitter->HitVessel();
      const bool answered = driver.WaitUntil(
          [&] {
            // A seat may hand her on to another of the same thing, as a playhouse's roof does to its floor.
            const Ref<Node> thing = seat ? seat->node().Parent() : nullptr;
            return !seat || !sitter || (sitter->parentVessel && IsWithin(sitter->parentVessel->node(), *thing)) ||
                   Changed(before, Take(&seat->node()), {});
          },
          static_cast<float>(kAnswerFrames) / Time::kStepsPerSecond);
      Log::Debug("{} takes a sitter: {}", seat->node().Path(), answered);
      if (!answered) unseated.push_back(seat->node().Path());
      Recover(pans, x, panels);
      if (!sitter || ActivePlace::Get().roomType != home) return;
      sitter->OutVessel(true);
      sitter->SetPos(wasAt);
      wasIn ? wasIn->InVessel(*sitter) : sitter->HitVessel();
      driver.Step(kAnswerFrames);
    }
  }

  // A sound that started since `since` and was not among those heard while nothing was touched.
  static std::optional<std::string> HeardSince(size_t since, const std::set<std::string>& ambient) {
    const std::deque<PlayedSound>& played = AudioOutput::Played();
    for (size_t i = since; i < played.size(); ++i) {
      if (!played[i].loop && !ambient.contains(played[i].name)) return "the sound " + played[i].name;
    }
    return std::nullopt;
  }

  // What changed of what does not change by itself.
  static std::optional<std::string> Changed(const Snapshot& before, const Snapshot& now,
                                            const std::set<std::string>& restless) {
    for (const auto& [key, value] : now) {
      if (restless.contains(key)) continue;
      const auto was = before.find(key);
      if (was == before.end()) return key + " appeared";
      if (was->second != value) return fmt::format("{} from {} to {}", key, was->second, value);
    }
    for (const auto& [key, value] : before) {
      if (!now.contains(key) && !restless.contains(key)) return key + " went";
    }
    return std::nullopt;
  }

  /// How the thing answered, or nothing.
  std::optional<std::string> Answer(const Candidate& candidate) {
    const Ref<Node> owner = OwnerOf(candidate.item->TouchNode());
    // Watched untouched first, so that what moves by itself is not taken for an answer.
    AudioOutput::Played().clear();
    const Snapshot before = Take(owner.get());
    std::set<std::string> restless;
    for (int frame = 0; frame < kQuietFrames; frame += kSampleEvery) {
      driver.Step(kSampleEvery);
      if (!owner) return "it went by itself";
      for (const auto& [key, value] : Take(owner.get())) {
        if (!before.contains(key) || before.at(key) != value) restless.insert(key);
      }
    }
    std::set<std::string> ambient;
    for (const PlayedSound& sound : AudioOutput::Played()) ambient.insert(sound.name);
    size_t heardBefore = AudioOutput::Played().size();
    const Snapshot still = Take(owner.get());
    // It may have moved meanwhile, or gone behind something.
    const std::optional<Vec2> point = candidate.item ? ReachablePoint(*candidate.item) : std::nullopt;
    if (!point) return std::string(kOutOfReach);

    // What passes a tap on also answers for itself as the finger comes down, and that is not this thing's answer.
    const bool isPassedOn = TakerAt(*point) != candidate.item;
    Touches::Press(kFinger, *point);
    driver.Step(kTapFrames);
    // Whatever starts as the finger comes down is its answer, even a sound that was also heard before.
    std::optional<std::string> answer = isPassedOn ? std::nullopt : HeardSince(heardBefore, {});
    if (isPassedOn) heardBefore = AudioOutput::Played().size();
    Touches::Release(kFinger);
    driver.Step(kFramesAfterLifting);
    for (int frame = 0; !answer && frame < kAnswerFrames; frame += kSampleEvery) {
      driver.Step(kSampleEvery);
      // A thing that went away, eaten or put back, has answered.
      if (!owner) return "it went";
      answer = HeardSince(heardBefore, ambient);
      if (!answer) answer = Changed(still, Take(owner.get()), restless);
    }
    return answer;
  }

  // Back to the place as it was before the tap, and on with the rest of it: panels shut, the place itself, and the
  // view where it stood. What a tap sets going may take a while to come out: a bus drives off before its ride's panel
  // comes up, and the maker opens after a loading of its own. A panel that leads on by itself, as the ride does to the
  // next place, is let do so, and the place come back to as from any other door.
  void Recover(bool pans, float x, const std::vector<Ref<UIBase>>& panels) {
    Settle(driver);
    AwaitView(pans);
    const auto hasNewPanel = [&] {
      return std::ranges::any_of(GameUI::uiIns_List(),
                                 [&](const Ref<UIBase>& panel) { return !std::ranges::count(panels, panel); });
    };
    driver.WaitUntil([&] { return !hasNewPanel() || !IsSettled() || ActivePlace::Get().roomType != home; },
                     kLeadingOnSeconds);
    Settle(driver);
    ShutPanelsOfTheTaps();
    if (const Ref<InterAnimBan> motions = World::FindComponent<InterAnimBan>(); motions && motions->isOpenedBan)
      motions->CloseBan();
    LeaveCloseUps();
    Settle(driver);
    if (ActivePlace::Get().roomType != home) {
      DontDestory::LoadScene(home, true);
      Settle(driver);
    }
    AwaitView(pans);
    if (pans) LookAt(driver, x, rowY);
  }

  // What a tap sets going that holds the view meanwhile, as the snow sprite button's flight up to its designer, is let
  // come to its panel or close-up, or give the view back. Once the panel is shut, the view comes back down.
  void AwaitView(bool pans) {
    if (!pans) return;
    driver.WaitUntil(
        [&] {
          return CanPan() || HasPanelOfTheTaps() || NailGame::Instance() || MiniGameCtrl::instance ||
                 ActivePlace::Get().roomType != home;
        },
        kLongestViewHeld);
  }

  // Any panel up now that was not when the pass began was opened by one of its taps, perhaps a while after the tap
  // itself and after its own look for one: the jellyfish's gift comes as its tumble ends, while others are tapped.
  bool HasPanelOfTheTaps() const {
    return std::ranges::any_of(GameUI::uiIns_List(), [&](const Ref<UIBase>& panel) { return !IsStartPanel(panel); });
  }

  bool IsStartPanel(const Ref<UIBase>& panel) const { return std::ranges::count(startPanels, panel) > 0; }

  // Shuts the panels that the taps opened, by their own way back or else as the game hides them, and waits for each
  // to slide away: still sliding out, a panel takes the touches meant for the place under it, and a panel that shut
  // itself is still sliding when it leaves the list.
  void ShutPanelsOfTheTaps() {
    for (const Ref<UIBase>& panel : GameUI::uiIns_List()) {
      if (!IsStartPanel(panel) && !std::ranges::count(opened, panel)) opened.push_back(panel);
    }
    // One that is still coming in holds its way back a moment, and hidden without it, it would not give back
    // what it took, as the snow sprite designer does the view.
    driver.WaitUntil(
        [&] { return !HasPanelOfTheTaps() || HasWayBack(startPanels) || !HasWayBack(startPanels, /*ready=*/false); },
        kLongestComingIn);
    ShutPanels(driver, kFinger, startPanels);
    for (const Ref<UIBase>& panel : std::vector(GameUI::uiIns_List())) {
      if (!IsStartPanel(panel)) GameUI::HideUI(panel);
    }
    const auto isUp = [](const Ref<UIBase>& panel) {
      return panel && panel->IsLive() && panel->node().ActiveInHierarchy();
    };
    driver.WaitUntil([&] { return std::ranges::none_of(opened, isUp); }, kLongestSlideOut);
    std::erase_if(opened, [&](const Ref<UIBase>& panel) { return !isUp(panel); });
  }

  // A close-up that a tap opened over the place, the nail salon from a bubble or a game from its console, is left
  // as a child leaves it, by its own way back, and waited for until it has gone.
  void LeaveCloseUps() {
    if (const Ref<NailGame> salon = NailGame::Instance()) salon->OnBackClicked();
    if (const Ref<MiniGameCtrl> game = MiniGameCtrl::instance) game->CloseMiniGame();
    driver.WaitUntil([] { return !NailGame::Instance() && !MiniGameCtrl::instance; }, kLongestCloseUpLeaving);
  }

  Driver& driver;
  /// The height of the row being tapped, in a place that pans up and down.
  std::optional<float> rowY;
  const RoomNameType home = ActivePlace::Get().roomType;
  /// The panels up when the pass began, left as they are.
  const std::vector<Ref<UIBase>> startPanels = GameUI::uiIns_List();
  /// The panels that the taps opened, seen up, until they have slid away.
  std::vector<Ref<UIBase>> opened;
  std::set<std::string> tried;
  std::map<std::string, int> missed;
  std::vector<std::string> silent;
  std::vector<std::string> covered;
  std::set<std::string> seatsTried;
  std::vector<std::string> unseated;
};

/// `expect pictures-answer`: in the view as it is, no large picture with a tap of its own has its tap taken by another.
Verdict PicturesAnswer(Driver&, Words&) {
  const std::vector<std::string> taken = PicturesTakenFrom();
  return {taken.empty(), taken.empty() ? "each answers for itself" : fmt::format("{}", fmt::join(taken, "; "))};
}
DRIVE_CHECK("pictures-answer", PicturesAnswer);

void TapAll(Driver& driver, Words&) {
  Settle(driver);
  Tapper(driver).TapAll();
}
DRIVE_COMMAND("tap-all", Acts, TapAll);

}  // namespace
}  // namespace tt
