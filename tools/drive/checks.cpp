/*
 * Supplies the checks that can be made on a scene, and the colour test for painted pixels. A check
 * takes its arguments from Words and returns a Verdict: whether it holds, and a text telling what
 * was found instead of just yes or no. Some are given a node to look at, while others, such as
 * Count and EventsSent, work from the driver or the audio output. A name that cannot be resolved
 * throws, which keeps a misspelling apart from a check that fails. LoggedError also changes the
 * driver, as it removes the errors it matches.
 */
#include "drive/checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "drive/targets.h"
#include "engine/audio/audio_output.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/widget.h"

namespace tt {

// How far each channel of a painted pixel may be from the colour asked for, out of 255.
constexpr int kColorTolerance = 40;
// The least alpha, out of 255, at which a pixel counts as painted.
constexpr int kSolid = 128;

// The pixel's channels are premultiplied, so each is divided by alpha before it is compared: 64 at
// alpha 128 becomes 127, which equals a wanted channel of 0.5. Alpha has to be tested first, as it
// also keeps the division from meeting a zero.
bool IsPaintedIn(const Rgba& pixel, Color wanted) {
  const auto near = [&](uint8_t premultiplied, float channel) {
    return std::abs(premultiplied * 255 / pixel.a - static_cast<int>(channel * 255)) <= kColorTolerance;
  };
  return pixel.a >= kSolid && near(pixel.r, wanted.r) && near(pixel.g, wanted.g) && near(pixel.b, wanted.b);
}

namespace {

// The distances that Near and At allow unless the words say "within".
constexpr float kNearDistance = 0.5f;
constexpr float kAtDistance = 0.05f;

// Tells whether the node is one of those the next word matches or, with orAbove, whether one of
// its ancestors is. A null node gives false, but a name that matches nothing throws even then, so
// the name is looked up first.
bool IsAmong(Driver& driver, Ref<Node> node, Words& words, bool orAbove) {
  const std::string name = words.Next("a target");
  const std::vector<Ref<Node>> wanted = MatchTargets(driver, name);
  if (wanted.empty()) throw NoSuchTarget("there is no object '{}'", name);
  for (; node; node = orAbove ? node->Parent() : nullptr) {
    if (std::ranges::count(wanted, node)) return true;
  }
  return false;
}

// Looks at the direct parent only, so a grandparent does not count, and a root fails for any
// target.
Verdict Parent(Driver& driver, Node& node, Words& words) {
  return {IsAmong(driver, node.Parent(), words, false), "it is " + node.Path()};
}
DRIVE_CHECK("parent", Parent);

// Climbs from the parent to the root. Starting at the parent means that a node is not inside
// itself.
Verdict Inside(Driver& driver, Node& node, Words& words) {
  return {IsAmong(driver, node.Parent(), words, true), "it is " + node.Path()};
}
DRIVE_CHECK("inside", Inside);

Verdict Active(Driver&, Node& node, Words&) {
  return {node.ActiveInHierarchy(), node.Path() + (node.ActiveInHierarchy() ? " is active" : " is inactive")};
}
DRIVE_CHECK("active", Active);

// A node without this component is not faded out by it, so Visible can ask about each kind in
// turn.
template <class Tinted>
bool IsFadedOut(const Node& node) {
  const Ref<Tinted> tinted = node.Get<Tinted>();
  return tinted && tinted->color.a <= 0;
}

// The tests run from the broadest reason to the narrowest, and the first that fails is the one
// reported. One faded component is enough to call the node transparent, even if it has another
// that is not.
Verdict Visible(Driver&, Node& node, Words&) {
  if (!node.ActiveInHierarchy()) return {false, node.Path() + " is inactive"};
  if (!ShownBounds(node)) return {false, node.Path() + " shows nothing"};
  if (IsFadedOut<SpriteRenderer>(node) || IsFadedOut<Skeleton>(node) || IsFadedOut<Graphic>(node)) {
    return {false, node.Path() + " is transparent"};
  }
  return {true, node.Path() + " is visible"};
}
DRIVE_CHECK("visible", Visible);

std::string Whereabouts(Node& node) {
  return fmt::format("it is at {:.2f},{:.2f}", node.Position().x, node.Position().y);
}

Verdict OnScreen(Driver&, Node& node, Words&) {
  // A node that shows nothing is judged by its position, as a rectangle without size. Otherwise
  // any overlap with the view will do, in contrast to WhollyOnScreen.
  const Rect bounds = ShownBounds(node).value_or(Rect{node.Position(), node.Position()});
  return {node.ActiveInHierarchy() && CameraOf(node).View().Overlaps(bounds), Whereabouts(node)};
}
DRIVE_CHECK("onscreen", OnScreen);

// All of what it shows, not just some: a prop cut off at the view's edge on arrival fails this.
Verdict WhollyOnScreen(Driver&, Node& node, Words&) {
  const Rect view = CameraOf(node).View();
  const std::optional<Rect> shown = ShownBounds(node);
  // Two opposite corners inside the view put the whole rectangle inside it. The test of shown must
  // come before the corners are read, and the return below must come before the message, which
  // reads them too.
  const bool whole = node.ActiveInHierarchy() && shown && view.Contains(shown->min) && view.Contains(shown->max);
  if (!shown) return {false, fmt::format("{} shows nothing", node.Path())};
  return {whole, fmt::format(
                     "{} shows x {:.2f} to {:.2f}, y {:.2f} to {:.2f}; the view x {:.2f} to {:.2f}, y {:.2f} to {:.2f}",
                     node.Path(), shown->min.x, shown->max.x, shown->min.y, shown->max.y, view.min.x, view.max.x,
                     view.min.y, view.max.y)};
}
DRIVE_CHECK("wholly-onscreen", WhollyOnScreen);

/// Round what it shows, in screen pixels.
std::optional<Rect> OnScreenBounds(Node& node) {
  const std::optional<Rect> shown = ShownBounds(node);
  if (!shown || !node.ActiveInHierarchy()) return {};
  const Camera& camera = CameraOf(node);
  const Vec2 corner = camera.WorldToScreen(shown->min);
  // Growing a rectangle from one corner to the other keeps min below max, even if the projection
  // turns an axis round.
  return Rect{corner, corner}.Including(camera.WorldToScreen(shown->max));
}

// Works in screen pixels, so that nodes seen by different cameras can be compared. If either is
// inactive or shows nothing, the two count as clear of each other.
Verdict Overlaps(Driver& driver, Node& node, Words& words) {
  Node& other = FindTarget(driver, words.Next("a target"));
  const std::optional<Rect> mine = OnScreenBounds(node), theirs = OnScreenBounds(other);
  const bool overlaps = mine && theirs && mine->Overlaps(*theirs);
  return {overlaps, fmt::format("{} {} {}", node.Path(), overlaps ? "overlaps" : "is clear of", other.Path())};
}
DRIVE_CHECK("overlaps", Overlaps);

// Of something that stands in another, as a toy floating in a tub behind its side: whether any of it shows over that.
Verdict RisesAbove(Driver& driver, Node& node, Words& words) {
  Node& other = FindTarget(driver, words.Next("a target"));
  const std::optional<Rect> mine = ShownBounds(node), theirs = ShownBounds(other);
  if (!mine || !theirs) return {false, fmt::format("{} or {} shows nothing", node.Path(), other.Path())};
  // Only the tops matter, and equal tops do not count as rising above.
  return {mine->max.y > theirs->max.y,
          fmt::format("its top is at {:.2f}, and that of {} at {:.2f}", mine->max.y, other.Path(), theirs->max.y)};
}
DRIVE_CHECK("rises-above", RisesAbove);

// Measures in x and y only, leaving depth out, and a node exactly at the limit still passes. At
// 0,0 with a target at 3,4 the distance is 5, so "within 5" holds and "within 4" does not.
Verdict CloseTo(Driver& driver, Node& node, Words& words, float distance) {
  const std::string word = words.Next("a target");
  const Spot spot(driver, word);
  // A plain word for an object means the object's own position. With a '+' in the word, or with no
  // object behind it, the spot's InWorld is used.
  const Vec2 other = spot.Object() && word.find('+') == word.npos ? Vec2(spot.Object()->Position()) : spot.InWorld();
  if (words.Accept("within")) distance = words.Number("a distance");
  const float apart = glm::distance(Vec2(node.Position()), other);
  return {apart <= distance, fmt::format("{}, {:.2f} away", Whereabouts(node), apart)};
}

Verdict At(Driver& driver, Node& node, Words& words) { return CloseTo(driver, node, words, kAtDistance); }
DRIVE_CHECK("at", At);

Verdict Near(Driver& driver, Node& node, Words& words) { return CloseTo(driver, node, words, kNearDistance); }
DRIVE_CHECK("near", Near);

Verdict X(Driver&, Node& node, Words& words) { return Compare(node.Position().x, words); }
DRIVE_CHECK("x", X);

Verdict Y(Driver&, Node& node, Words& words) { return Compare(node.Position().y, words); }
DRIVE_CHECK("y", Y);

Verdict Z(Driver&, Node& node, Words& words) { return Compare(node.Position().z, words); }
DRIVE_CHECK("z", Z);

// Compares the difference from 0 that DeltaAngle gives, not the raw z angle.
Verdict Angle(Driver&, Node& node, Words& words) { return Compare(DeltaAngle(0, node.Angles().z), words); }
DRIVE_CHECK("angle", Angle);

// Judges by x alone, so an uneven scale in y goes unnoticed.
Verdict Scale(Driver&, Node& node, Words& words) { return Compare(node.LocalScale().x, words); }
DRIVE_CHECK("scale", Scale);

// The render layer, which cameras choose by: of it, or the highest of any below it, so that one part of a prop left on
// another camera's layer is caught.
Verdict Layer(Driver&, Node& node, Words& words) {
  int highest = 0;
  node.Visit([&](Node& each) { highest = std::max(highest, each.Layer()); });
  return Compare(highest, words);
}
DRIVE_CHECK("layer", Layer);

Verdict Children(Driver&, Node& node, Words& words) { return Compare(node.ChildCount(), words); }
DRIVE_CHECK("children", Children);

Verdict Over(Driver& driver, Node& node, Words& words) {
  const bool isOver = IsDrawnOver(node, FindTarget(driver, words.Next("a target")));
  return {isOver, isOver ? "it is drawn in front" : "it is drawn behind"};
}
DRIVE_CHECK("over", Over);

Verdict Has(Driver&, Node& node, Words& words) {
  const std::string name = words.Next("a class");
  const TypeInfo* type = TypeInfo::Find(name);
  // An unknown class is an error and not a plain "no", or else a misspelt name would pass for a
  // missing component.
  if (!type) throw Error("there is no class '{}'", name);
  const bool has = static_cast<bool>(node.Get(*type));
  return {has, fmt::format("it has {} {}", has ? "a" : "no", name)};
}
DRIVE_CHECK("has", Has);

Verdict Animation(Driver&, Node& node, Words& words) {
  constexpr int kTracksLookedAt = 8;
  const std::string wanted = words.Next("an animation");
  const std::vector<Ref<Skeleton>> skeletons = node.GetAllBelow<Skeleton>(Search::All);
  if (skeletons.empty()) throw Error("{} has no skeleton", node.Path());
  std::vector<std::string_view> playing;
  for (int track = 0; track < kTracksLookedAt; ++track) {
    // Prefers what the default search finds and falls back on the first of the full search, which
    // the throw above has shown to exist.
    const Skeleton& skeleton = *(node.GetBelow<Skeleton>() ? node.GetBelow<Skeleton>() : skeletons[0]);
    if (!skeleton.CurrentName(track).empty()) playing.push_back(skeleton.CurrentName(track));
  }
  const auto fits = [&](std::string_view name) {
    // A trailing star matches by the start: "walk*" fits "walk" and "walk_fast". A star alone fits
    // any name, but still fails when no track is playing.
    return wanted.ends_with('*') ? name.starts_with(wanted.substr(0, wanted.size() - 1)) : name == wanted;
  };
  return {std::ranges::any_of(playing, fits), fmt::format("it plays [{}]", fmt::join(playing, ", "))};
}
DRIVE_CHECK("animation", Animation);

Verdict Wears(Driver&, Node& node, Words& words) {
  const std::string wanted = words.Next("a skin or an accessory");
  const Ref<Skeleton> skeleton = node.GetBelow<Skeleton>(Search::All);
  if (!skeleton) throw Error("{} has no skeleton", node.Path());
  std::set<std::string_view> shown, pictures;
  for (Slot& slot : skeleton->Slots()) {
    // An empty slot or one with zero alpha shows nothing, so what it holds is not worn.
    if (!slot.Shown() || slot.color.a == 0) continue;
    const std::string_view name = slot.Shown()->name;
    // Cuts off the last part: "default/crown" goes into shown as "default" and into pictures
    // whole. A name without a slash is kept as it is, since rfind then gives npos. The sets keep a
    // skin that fills many slots from being listed more than once.
    shown.insert(name.substr(0, name.rfind('/')));
    pictures.insert(name);
  }
  // "yuwei/*" matches by the start, as an animation's name does; a whole name, "default/crown", asks for one picture:
  // what code puts in a slot, as a pet's garments.
  const auto fits = [&](std::string_view name) {
    return wanted.ends_with('*') ? name.starts_with(wanted.substr(0, wanted.size() - 1)) : name == wanted;
  };
  const bool isShown = std::ranges::any_of(shown, fits) || pictures.contains(wanted);
  return {isShown, fmt::format("it shows [{}]", fmt::join(shown, ", "))};
}
DRIVE_CHECK("wears", Wears);

Verdict Tint(Driver&, Node& node, Words& words) {
  const std::string slot = words.Next("a slot"), wanted = words.Next("a colour");
  const Ref<Skeleton> skeleton = node.GetBelow<Skeleton>(Search::All);
  if (!skeleton) throw Error("{} has no skeleton", node.Path());
  const Color tint = skeleton->GetSlot(slot).TintTop();
  // The colours must be equal, with no use of kColorTolerance. The message rounds to two decimals
  // and leaves alpha out, so a colour that fails can read like the one wanted.
  return {Color::FromHex(wanted) == tint, fmt::format("it is {:.2f}, {:.2f}, {:.2f}", tint.r, tint.g, tint.b)};
}
DRIVE_CHECK("tint", Tint);

// Counts the matches that are active or, after the word "onscreen", those that pass OnScreen. No
// match counts as 0 and is not an error. That word must be taken before Compare reads the rest,
// and OnScreen gets the words only because its signature asks for them.
Verdict Count(Driver& driver, Words& words) {
  const std::vector<Ref<Node>> found = MatchTargets(driver, words.Next("a target"));
  const bool inViewOnly = words.Accept("onscreen");
  return Compare(std::ranges::count_if(found,
                                       [&](const Ref<Node>& node) {
                                         return inViewOnly ? OnScreen(driver, *node, words).holds
                                                           : node->ActiveInHierarchy();
                                       }),
                 words);
}
DRIVE_CHECK("count", Count);

Verdict Sound(Driver&, Words& words) {
  std::vector<std::string_view> played;
  for (const PlayedSound& sound : AudioOutput::Played()) played.push_back(sound.name);
  // Without a name, any sound at all will do.
  const bool wasPlayed = words.IsDone() ? !played.empty() : std::ranges::count(played, words.Next("a sound")) > 0;
  return {wasPlayed, fmt::format("the sounds played were [{}]", fmt::join(played, ", "))};
}
DRIVE_CHECK("sound", Sound);

// Searches the lines without removing them, so the same line can satisfy several checks.
Verdict Logged(Driver& driver, Words& words) {
  const std::string part = words.Rest("a part of the line");
  const auto has = [&](const std::string& line) { return line.find(part) != std::string::npos; };
  return {std::ranges::any_of(driver.logged, has), fmt::format("the log has [{}]", fmt::join(driver.logged, "; "))};
}
DRIVE_CHECK("log", Logged);

/// The named events were each sent once, in this order, whatever else came between them.
Verdict EventsSent(Driver& driver, Words& words) {
  std::vector<EventID> wanted;
  while (!words.IsDone()) {
    const std::string name = words.Next("an event");
    const std::optional<EventID> event = ParseEnum<EventID>(name);
    if (!event) throw Error("there is no event '{}'", name);
    wanted.push_back(*event);
  }
  std::vector<EventID> named;
  // Leaves out events that were not asked about, then compares the whole lists. If A and B are
  // wanted, A C B passes, while B A and A B A both fail.
  std::ranges::copy_if(driver.sent, std::back_inserter(named),
                       [&](EventID event) { return std::ranges::count(wanted, event) > 0; });
  std::vector<std::string> names;
  for (const EventID event : named) names.push_back(EnumName(event));
  return {named == wanted, fmt::format("they were sent as [{}]", fmt::join(names, ", "))};
}
DRIVE_CHECK("events", EventsSent);

Verdict LoggedError(Driver& driver, Words& words) {
  const std::string part = words.Rest("a part of the error");
  // The text is made before the errors are erased, so it still lists those that matched.
  const std::string found = fmt::format("the errors were [{}]", fmt::join(driver.errors, "; "));
  // Every error containing the part is removed, so a second check for the same one fails unless it
  // has occurred again.
  return {std::erase_if(driver.errors, [&](const auto& error) { return error.find(part) != error.npos; }) > 0, found};
}
DRIVE_CHECK("error", LoggedError);

}  // namespace
}  // namespace tt
