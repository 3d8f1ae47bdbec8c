/*
 * Turns the words of a script into nodes of the scene, and nodes into points that a finger can
 * touch. A name goes through MatchTargets, which splits off an index, to MatchPath, which walks
 * the trees and tests nodes from the last piece of the path upward. FindTarget insists on a single
 * result. Spot builds on it and asks for the touch point again at each use, because objects move.
 */
#include "drive/targets.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas.h"
#include "game/core/entity/entity_base.h"
#include "game/places/full_dress_shop/shop_props.h"
#include "game/places/hub/background_life.h"
#include "game/places/sele_furn_room/sele_furn_room.h"
#include "game/props/ambient.h"
#include "game/props/cruiser.h"
#include "game/props/parallax.h"
#include "game/shell/scenery.h"
#include "game/touch/touch_frame.h"
#include "game/touch/touch_sign.h"

namespace tt {
namespace {

constexpr std::string_view kPoolName = "[unusedCachePar]";
constexpr size_t kMostListed = 6;

// An alias comes first, so it hides a node that bears the same name. It is compared only with
// nodes that the walk meets, so an object below the pool root is not found through its alias
// either.
bool Fits(const Driver& driver, const Node& node, std::string_view word) {
  if (const auto alias = driver.aliases.find(std::string(word)); alias != driver.aliases.end()) {
    return alias->second.get() == &node;
  }
  if (word.starts_with("id:")) {
    const Ref<IEntityBase> entity = node.Get<IEntityBase>();
    // The sign of the saved id is dropped: `id:12` fits a baseId of 12 or -12, and `id:-12` fits
    // neither.
    return entity && entity->IsLive() && ParseNumber<int>(word.substr(3)) == std::abs(entity->saveEntity().id().baseId);
  }
  if (word.starts_with("class:")) {
    const TypeInfo* type = TypeInfo::Find(word.substr(6));
    // A plain Error and not a NoSuchTarget, so that a misspelt class is not taken for a mere
    // absence.
    if (!type) throw Error("there is no {}", word);
    return static_cast<bool>(node.Get(*type));
  }
  return word.ends_with('*') ? node.Name().starts_with(word.substr(0, word.size() - 1)) : node.Name() == word;
}

// Loosely, a path may leave out nodes on the way.
bool FitsPath(const Driver& driver, const Node& node, std::span<const std::string_view> path, bool loosely) {
  if (!Fits(driver, node, path.back())) return false;
  if (path.size() == 1) return true;
  // With `a/b`, a node that fits `b` needs a parent that fits `a`. Strictly, the loop ends after
  // that parent; loosely, it goes on to the root, and the recursion tries each ancestor that fits
  // as the next start.
  for (Ref<Node> above = node.Parent(); above; above = loosely ? above->Parent() : nullptr) {
    if (FitsPath(driver, *above, path.first(path.size() - 1), loosely)) return true;
  }
  return false;
}

std::vector<Ref<Node>> MatchPath(const Driver& driver, std::string_view name) {
  const std::vector<std::string_view> path = Split(name, '/');
  std::vector<Ref<Node>> found;
  // Four passes, and the first to find something wins: active strictly, active loosely, all
  // strictly, all loosely. An active node that fits loosely thus beats an inactive one that fits
  // exactly.
  for (const Search search : {Search::ActiveOnly, Search::All}) {
    for (const bool loosely : {false, true}) {
      const auto collect = [&](Node& node) {
        if (FitsPath(driver, node, path, loosely)) found.emplace_back(node);
      };
      for (Node* root : World::Roots()) {
        if (root->Name() != kPoolName && (search == Search::All || root->ActiveSelf())) root->Visit(collect, search);
      }
      if (!found.empty()) return found;
    }
  }
  return found;
}

std::optional<Vec2> ParsePoint(std::string_view text) {
  // The order matters: TakeUntil cuts the x off the front of `text`, and y is read from what is
  // left.
  const std::optional<float> x = ParseNumber<float>(TakeUntil(text, ',')), y = ParseNumber<float>(text);
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

}  // namespace

std::vector<Ref<Node>> MatchTargets(const Driver& driver, const std::string& name) {
  const size_t open = name.rfind('[');
  // Brackets that hold no whole number stay part of the name.
  const std::optional<int> index = name.ends_with(']') && open != std::string::npos
                                       ? ParseNumber<int>(name.substr(open + 1, name.size() - open - 2))
                                       : std::nullopt;
  const std::vector<Ref<Node>> found = MatchPath(driver, index ? name.substr(0, open) : name);
  if (!index) return found;
  // A negative index counts from the end: of 5 found, `[-1]` is 4, the last. One out of range
  // gives an empty list, which FindTarget reports as no such object.
  const int at = *index < 0 ? *index + static_cast<int>(found.size()) : *index;
  return at >= 0 && at < std::ssize(found) ? std::vector{found[at]} : std::vector<Ref<Node>>();
}

Node& FindTarget(const Driver& driver, const std::string& name) {
  const std::vector<Ref<Node>> found = MatchTargets(driver, name);
  if (found.empty()) throw NoSuchTarget("there is no object '{}'", name);
  if (found.size() == 1) return *found[0];
  std::vector<std::string> paths;
  for (size_t i = 0; i < std::min(found.size(), kMostListed); ++i) paths.push_back(found[i]->Path());
  throw Error("'{}' fits {} objects; give more of the path, or {}[0]: {}", name, found.size(), name,
              fmt::join(paths, ", "));
}

std::optional<Rect> ShownBounds(Node& node) {
  std::optional<Rect> all;
  const auto add = [&](const Rect& bounds) {
    // Empty boxes are left out, or one that shows nothing would stretch the result to wherever it
    // stands.
    if (bounds.Width() > 0 && bounds.Height() > 0)
      all = all.value_or(bounds).Including(bounds.min).Including(bounds.max);
  };
  for (const Ref<Renderer>& renderer : node.GetAllBelow<Renderer>()) {
    if (!renderer->IsActive()) continue;
    const Ref<Skeleton> skeleton = renderer.As<Skeleton>();
    add(skeleton ? skeleton->PosedBounds() : renderer->Bounds());
  }
  for (const Ref<Graphic>& graphic : node.GetAllBelow<Graphic>()) {
    if (graphic->IsActive()) add(graphic->rect().WorldArea());
  }
  return all;
}

Vec2 TouchPointOf(Node& node) {
  const Ref<ITouchItem> item = node.Get<ITouchItem>();
  // The centre of the bounds may lie outside a bent or hollow shape, so the closest point of the
  // collider is taken. A touch item without a collider goes on to its rectangle, and its node's
  // own collider is not asked.
  if (const Ref<Collider> collider = item ? item->this_Coll2D() : node.Get<Collider>())
    return collider->ClosestPoint(collider->Bounds().Center());
  if (const Ref<UiRect> rect = node.Get<UiRect>()) return rect->WorldArea().Center();
  if (const std::optional<Rect> shown = ShownBounds(node)) return shown->Center();
  return node.Position();
}

Ref<ITouchItem> TakerAt(Vec2 screenPoint) {
  const TouchHits hits = TouchFrame::ItemsAt(screenPoint);
  for (const Ref<ITouchItem>& hit : hits) {
    if (!hit || hit->HasFinger() || hit->IsHitUI(screenPoint) || !hit->canTouch) continue;
    // The first hit that can be touched settles it. Its callback gets the whole list and may name
    // another item, or none, and later hits are not tried.
    return hit->decideCanTriggerTouch ? hit->decideCanTriggerTouch(hits) : hit;
  }
  return {};
}

std::optional<Vec2> TakingPointOf(Node& node) {
  // Fine enough to find the uncovered end of a pencil lying under another.
  constexpr int kSteps = 12;
  const Ref<ITouchItem> item = node.Get<ITouchItem>();
  const Ref<Collider> collider = item ? item->this_Coll2D() : Ref<Collider>();
  // From here on `item` is not null, so an empty answer from TakerAt cannot count as a match
  // below.
  if (!collider) return std::nullopt;
  const Camera& camera = CameraOf(node);
  const Vec2 middle = TouchPointOf(node);
  if (TakerAt(camera.WorldToScreen(middle)) == item) return camera.WorldToScreen(middle);
  const Rect bounds = collider->Bounds();
  std::optional<Vec2> nearest;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      // A grid of 13 by 13 points over the bounds, edges included: a collider 2.4 wide is tried
      // every 0.2.
      const Vec2 point = bounds.min + (bounds.max - bounds.min) * Vec2(i, j) / static_cast<float>(kSteps);
      // A point that is not its own closest point lies outside the collider, though inside its
      // bounds.
      if (collider->ClosestPoint(point) != point || TakerAt(camera.WorldToScreen(point)) != item) continue;
      if (!nearest || glm::distance(point, middle) < glm::distance(*nearest, middle)) nearest = point;
    }
  }
  if (!nearest) return std::nullopt;
  return camera.WorldToScreen(*nearest);
}

bool WandersByItself(Node& node) {
  return node.GetAbove<Swimmer>() || node.GetAbove<Cruiser>() || node.GetAbove<Qob_BgSwimFish>() ||
         node.GetAbove<SeF_FishSwim>() || node.GetAbove<CircumSphere>() || node.GetAbove<SunTfMove>() ||
         node.GetAbove<Ho_DolphinSwim>();
}

Camera& MainCamera() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) throw Error("there is no camera");
  return *camera;
}

Camera& CameraOf(Node& node) {
  if (const Ref<Canvas> canvas = node.GetAbove<Canvas>(); canvas && canvas->ViewCamera()) return *canvas->ViewCamera();
  for (const Ref<Camera>& camera : Camera::All()) {
    // Cameras with a target are passed over. An object that none of the others sees falls to the
    // main camera.
    if (!camera->target && camera->Sees(node)) return *camera;
  }
  return MainCamera();
}

Spot::Spot(const Driver& driver, std::string word) {
  constexpr std::string_view kScreenPrefix = "screen:";
  isScreenPoint = word.starts_with(kScreenPrefix);
  if (const std::optional<Vec2> bare = ParsePoint(word.substr(isScreenPoint ? kScreenPrefix.size() : 0))) {
    point = *bare;
    return;
  }
  // `shell+0.5,-1` is the object `shell` with an offset. A plus that no point follows stays in the
  // name.
  if (const size_t plus = word.rfind('+'); plus != std::string::npos && ParsePoint(word.substr(plus + 1))) {
    offset = *ParsePoint(word.substr(plus + 1));
    word.resize(plus);
  }
  object = FindTarget(driver, word);
  // Called for its side effect: it fills `point`, so the spot has a last known place even if the
  // object goes before the first use.
  InWorld();
}

Vec2 Spot::InWorld() const {
  // This and OnScreen call each other, but never in a circle: for a screen point OnScreen answers
  // without asking here.
  if (isScreenPoint) return MainCamera().ScreenToWorld(OnScreen());
  if (object) point = TouchPointOf(*object) + offset;
  return point;
}

Vec2 Spot::OnScreen() const {
  // Screen points are fractions of the screen: `screen:0.5,0.5` is its middle.
  if (isScreenPoint) return point * Screen::Size();
  return (object ? CameraOf(*object) : MainCamera()).WorldToScreen(InWorld());
}

bool IsOnScreenLayer(Node& object) {
  for (Ref<Node> node = object; node; node = node->Parent()) {
    const Ref<Canvas> canvas = node->Get<Canvas>();
    if (node->Get<Camera>() || (canvas && canvas->fit != CanvasFit::World)) return true;
  }
  return false;
}

bool Spot::IsPinned() const {
  if (!object) return isScreenPoint;
  return IsOnScreenLayer(*object) || &CameraOf(*object) != &MainCamera();
}

}  // namespace tt
