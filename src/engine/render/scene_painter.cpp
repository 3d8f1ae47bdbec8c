/*
 * Paints one camera's view by gathering turns, sorting them and drawing them group by group. The
 * tree's renderers, masks, lights and groups are kept as a flat list, which each Paint walks to
 * fill the turns, masks, lights and covers afresh. Painting may stop part way through the Default
 * layer; PaintRest then goes on from the turns and position that Paint left, so it must follow a
 * Paint that returned true. Local lights are added after the Default layer, and the later layers
 * are painted over them unlit.
 */
#include "engine/render/scene_painter.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/shaders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace tt {
namespace {

/// The covers given for this frame. Their renderers are only ever compared with those met in the tree, never followed.
struct GivenCovers {
  std::array<std::pair<const Renderer*, Rect>, ScenePainter::kMostGiven> covers{};
  size_t count = 0;
  // Entries count only while this equals the current frame, so old ones need no clearing when a
  // frame ends.
  int64_t frame = -1;
} given;

/// The renderer's cover for this frame, in its own plane: one given, or else what it draws opaque of itself.
Rect CoverOf(Renderer& renderer) {
  // A given cover takes the place of the renderer's own opaque area, even where it is smaller. If
  // one renderer was given several, the first counts.
  if (given.frame == Time::Frame()) {
    for (const auto& [coverer, area] : std::span(given.covers).first(given.count)) {
      if (coverer == &renderer) return area;
    }
  }
  return renderer.OpaqueArea();
}

float AreaOf(const Rect& rect) { return rect.Width() * rect.Height(); }

const SortingGroup* FirstActiveGroup(const Node& node) {
  for (const auto& component : node.Components()) {
    const SortingGroup* group = Cast<SortingGroup>(component.get());
    if (group && group->IsActive()) return group;
  }
  return nullptr;
}

}  // namespace

ScenePainter::ScenePainter() : lightMaterial(kLightShader) { covers.reserve(DrawList::kMostCovers); }

void ScenePainter::Cover(const Renderer& renderer, const Rect& localArea) {
  if (given.frame != Time::Frame()) given = {.frame = Time::Frame()};
  const bool hasArea = localArea.Width() > 0 && localArea.Height() > 0;
  // Areas without extent take no room, and covers beyond the array's size are dropped, which only
  // means that less is left undrawn.
  if (hasArea && given.count < given.covers.size()) given.covers[given.count++] = {&renderer, localArea};
}

void ScenePainter::ApplyCovers() {
  DrawList::Covers areas;
  for (const MetCover& cover : covers) areas.areas[areas.count++] = cover.area;
  list->SetCovers(areas);
}

bool ScenePainter::Paint(DrawList& drawList, int cameraLayers, float handOverArea) {
  list = &drawList;
  layerMask = cameraLayers;
  turns.clear();
  // Group 0 has no turn of its own, and every walk up the parents ends at it.
  groups.assign(1, Group());
  masks.clear();
  lights.clear();
  // No group has index -1, so the first masked renderer always has the stencil filled.
  maskedGroup = -1;
  covers.clear();
  Gather();
  Sort();
  ApplyCovers();
  globalLight = GlobalLight();
  list->SetLight(globalLight);
  nextTurn = 0;
  return PaintOn(handOverArea);
}

void ScenePainter::PaintRest(DrawList& drawList) {
  list = &drawList;
  ApplyCovers();
  list->SetLight(globalLight);
  // The stencil was cleared, so the masks must be drawn again even if the next renderer belongs to
  // the same group as the last.
  maskedGroup = -1;
  PaintOn(std::numeric_limits<float>::infinity());
}

bool ScenePainter::PaintOn(float handOverArea) {
  // Sorting puts the members of group 0 first, so they are the first `turnCount` turns; members of
  // inner groups lie behind them and are reached through their group's turn.
  const std::span<const Turn> outermost = std::span(turns).first(groups[0].turnCount);
  while (nextTurn < outermost.size() && outermost[nextTurn].key.layer == SortingLayer::Default) {
    Paint(outermost[nextTurn++]);
    // Asked only while a turn is left, so true always means that there is more to paint. An
    // outermost group is never split, since it is painted whole before this is asked.
    if (nextTurn < outermost.size() && list->CoveredArea() >= handOverArea) return true;
  }
  // What follows is not lit, and the last renderer may have left its mask interaction set; neither
  // may carry over to the lights and later layers.
  list->SetLight(Color::White());
  list->SetMaskInteraction(MaskInteraction::None);
  // Without a turn in the Default layer there is nothing for the lights to fall on. After a
  // hand-over `nextTurn` is above 0, so PaintRest still adds them.
  if (nextTurn > 0) AddLocalLights(globalLight);
  for (; nextTurn < outermost.size(); ++nextTurn) Paint(outermost[nextTurn]);
  return false;
}

void ScenePainter::Remember(const Node& node) {
  const auto group = std::ranges::find_if(node.Components(), [](const auto& c) { return Cast<SortingGroup>(c.get()); });
  const bool groups = group != node.Components().end();
  // Entered before the node's own components, so that a renderer on the same node becomes a member
  // of the group. It is entered even when inactive, as Open decides that each time.
  if (groups) met.push_back({Met::Kind::Group, &node, group->get()});
  for (const auto& owned : node.Components()) {
    Component* component = owned.get();
    if (Cast<Renderer>(component)) {
      met.push_back({Met::Kind::Renderer, nullptr, component});
    } else if (Cast<SpriteMask>(component)) {
      met.push_back({Met::Kind::Mask, nullptr, component});
    } else if (Cast<Light>(component)) {
      met.push_back({Met::Kind::Light, nullptr, component});
    }
  }
  for (const Node* child : node.Children()) Remember(*child);
  if (groups) met.push_back({Met::Kind::GroupEnd, nullptr, nullptr});
}

/// Goes down what the tree holds as a walk over its active nodes would, parents first. Whatever is on an inactive node
/// is itself inactive, so only being active is asked.
void ScenePainter::Gather() {
  // The entries hold bare pointers into the tree, so they are used again only while its version
  // stands.
  if (!remembered || metTreeVersion != Node::TreeVersion()) {
    met.clear();
    // Inactive nodes too: being switched on or off leaves the tree's shape as it was.
    for (const Node* root : World::Roots()) Remember(*root);
    metTreeVersion = Node::TreeVersion();
    remembered = true;
  }
  outerGroups.clear();
  int group = 0;
  for (const Met& each : met) {
    if (each.kind == Met::Kind::Group) {
      // Pushed even when Open returns the same group because none is active, so that each GroupEnd
      // has its entry to pop.
      outerGroups.push_back(group);
      group = Open(each, group);
    } else if (each.kind == Met::Kind::GroupEnd) {
      group = outerGroups.back();
      outerGroups.pop_back();
    } else if (each.component->IsActive()) {
      Gather(each, group);
    }
  }
}

/// The group that the node's first active sorting group opens inside `group`, or `group` itself if it has none. The
/// first of its groups is remembered; only while that one is switched off are the others looked for.
int ScenePainter::Open(const Met& met, int group) {
  const Node& node = *met.node;
  if (!node.ActiveInHierarchy()) return group;
  const auto* opened = static_cast<const SortingGroup*>(met.component);
  if (!opened->IsActive()) opened = FirstActiveGroup(node);
  if (!opened) return group;
  const int inner = static_cast<int>(groups.size());
  groups.push_back({.parent = group});
  // The turn belongs to the enclosing group, which gives the inner one a single place there. Turns
  // are added in the tree's order, so their number so far serves as the tree place. The camera's
  // layers are not asked here, only of the members.
  turns.push_back({group, SortKey(opened, node), static_cast<int>(turns.size()), nullptr, inner});
  return inner;
}

void ScenePainter::Gather(const Met& met, int group) {
  Component& component = *met.component;
  const Node& node = component.node();
  // The shift binds before the `&`: with a mask of 5, layer 2 gives 1 and passes, layer 1 gives 0
  // and does not.
  if (!(layerMask >> node.Layer() & 1)) return;
  if (met.kind == Met::Kind::Renderer) {
    auto* renderer = static_cast<Renderer*>(&component);
    bool inView = false;
    // `inView` starts out false, so a renderer is left out unless its bounds are found to overlap
    // the view.
    if (!renderer->drawnByOwner) Guarded(renderer, [&] { inView = renderer->Bounds().Overlaps(list->View()); });
    if (inView) turns.push_back({group, SortKey(renderer, node), static_cast<int>(turns.size()), renderer, 0});
    if (inView) NoteCover(*renderer);
  } else if (met.kind == Met::Kind::Mask) {
    const auto* mask = static_cast<const SpriteMask*>(&component);
    if (!mask->Bounds().Overlaps(list->View())) return;
    masks.push_back({mask, group});
    groups[group].hasMasks = true;
  } else {
    lights.push_back(static_cast<const Light*>(&component));
  }
}

/// Keeps the largest covers in view, those of renderers that stand upright in the world.
void ScenePainter::NoteCover(Renderer& renderer) {
  const Rect local = CoverOf(renderer);
  if (local.Width() <= 0 || local.Height() <= 0) return;
  const Mat4& matrix = renderer.node().WorldMatrix();
  // The area of a renderer turned or slanted in the plane is no upright box, so a Rect could not
  // state it exactly and might leave out something visible.
  if (matrix[0].y != 0 || matrix[1].x != 0) return;
  const MetCover met{&renderer, local.Transformed(matrix)};
  if (covers.size() < DrawList::kMostCovers) return covers.push_back(met);
  const auto least = std::ranges::min_element(covers, {}, [](const MetCover& c) { return AreaOf(c.area); });
  // With the list full, a cover of 6 replaces a least one of 4, while one of 4 or less is dropped.
  if (AreaOf(least->area) < AreaOf(met.area)) *least = met;
}

void ScenePainter::Sort() {
  // Sorting by group first brings each group's members together in one stretch. std::sort does not
  // keep equals in order, so the tree place settles ties.
  std::sort(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) {
    if (a.group != b.group) return a.group < b.group;
    const auto order = a.key <=> b.key;
    return order != 0 ? order < 0 : a.treePlace < b.treePlace;
  });
  for (size_t i = 0; i < turns.size(); ++i) {
    Group& group = groups[turns[i].group];
    // Turns of groups 0, 0, 1, 1, 1 give group 0 first turn 0 and count 2, group 1 first turn 2
    // and count 3.
    if (group.turnCount++ == 0) group.firstTurn = i;
  }
}

void ScenePainter::Paint(const Turn& turn) {
  if (turn.renderer) {
    // A cover leaves out what lies behind its renderer. It must be withdrawn before the renderer
    // is drawn, or it would leave out the renderer itself and what comes over it.
    const auto met = std::ranges::find(covers, turn.renderer, &MetCover::renderer);
    if (met != covers.end()) {
      covers.erase(met);
      ApplyCovers();
    }
    if (PrepareMasks(turn)) list->DrawUnculled(*turn.renderer);
    return;
  }
  const Group& group = groups[turn.opens];
  for (const Turn& member : std::span(turns).subspan(group.firstTurn, group.turnCount)) Paint(member);
}

/// False when the masks hide the renderer altogether.
bool ScenePainter::PrepareMasks(const Turn& turn) {
  const MaskInteraction interaction = turn.renderer->maskInteraction;
  list->SetMaskInteraction(MaskInteraction::None);
  if (interaction == MaskInteraction::None) return true;

  int group = turn.group;
  while (group != 0 && !groups[group].hasMasks) group = groups[group].parent;
  // The climb ended at the scene without finding a mask: nothing is inside one, so only what shows
  // outside masks is drawn, and needs no stencil.
  if (!groups[group].hasMasks) return interaction == MaskInteraction::VisibleOutsideMask;
  // The stencil is filled again only when the group changes, so successive renderers of one group
  // share it.
  if (std::exchange(maskedGroup, group) != group) {
    list->SetSpriteMask([&] {
      for (const Mask& mask : masks) {
        // Masks of the group and of those around it count. For group 3 inside 1, those of 3, 1 and
        // 0 are added, but not those of a group 2 beside them.
        if (IsWithin(group, mask.group)) mask.shape->AddShape(*list);
      }
    });
  }
  list->SetMaskInteraction(interaction);
  return true;
}

bool ScenePainter::IsWithin(int group, int outer) const {
  while (group != outer && group != 0) group = groups[group].parent;
  return group == outer;
}

Color ScenePainter::GlobalLight() const {
  const Light* brightest = nullptr;
  for (const Light* light : lights) {
    // Among equally intense lights the first in the tree stays.
    if (light->kind == LightKind::Global && (!brightest || light->intensity > brightest->intensity)) brightest = light;
  }
  return brightest ? Lerp(brightest->darkColor, brightest->color, brightest->intensity) : Color::White();
}

/// The picture holds colour x global light by now; multiplying it by 1 + local / global makes that colour x both.
void ScenePainter::AddLocalLights(Color globalLight) {
  constexpr float kDarkest = 0.01f;
  for (const Light* light : lights) {
    if (light->kind != LightKind::Local || light->intensity <= 0) continue;
    // With global light 0.5 and local 0.25 the gain is 0.5, and colour x 0.5 x 1.5 is colour x
    // 0.75, the sum of both. The floor keeps a black global light from dividing by zero.
    auto gain = [&](float local, float global) { return local * light->intensity / std::max(global, kDarkest); };
    const Color color{gain(light->color.r, globalLight.r), gain(light->color.g, globalLight.g),
                      gain(light->color.b, globalLight.b), 1};
    list->AddTexture(Texture::Glow(), light->node().WorldMatrix(), {Vec2(-light->radius), Vec2(light->radius)}, color,
                     &lightMaterial);
  }
}

}  // namespace tt
