#include "engine/ui/canvas.h"

#include <algorithm>
#include <optional>

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace tt {

DEFINE_TYPE(Canvas);
DEFINE_TYPE(Inlay);
DEFINE_TYPE(OpaqueArea);

namespace {

/// Elements may stand anywhere, so a canvas is never out of view. Each element is tested when it is drawn.
constexpr Rect kEverywhere{Vec2(-1e6f), Vec2(1e6f)};

std::vector<Ref<OpaqueArea>>& ActiveOpaqueAreas() {
  static std::vector<Ref<OpaqueArea>> areas;
  return areas;
}

float AreaOf(const Rect& rect) {
  return rect.min.x < rect.max.x && rect.min.y < rect.max.y ? rect.Width() * rect.Height() : 0;
}

Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

/// Once everything stands where it is drawn: each canvas learns the largest part of it that hides what is under it,
/// and the painter the largest of all, for what its camera draws before the canvas.
void FindWhatIsHidden() {
  const Canvas* largest = nullptr;
  Rect largestArea;
  for (const Ref<OpaqueArea>& area : ActiveOpaqueAreas()) {
    const Ref<Canvas> canvas = area->FindCanvas();
    const Ref<Camera> view = canvas ? canvas->ViewCamera() : nullptr;
    // Only what it hides in view counts, so that a tray slid off the screen never wins over one on it.
    const Rect hidden = view ? Overlap(area->Hides(), view->View()) : Rect{};
    if (AreaOf(hidden) == 0) continue;
    canvas->HideUnder(area->node(), hidden);
    if (AreaOf(hidden) > AreaOf(largestArea)) {
      largest = canvas.get();
      largestArea = hidden;
    }
  }
  if (!largest) return;
  const Vec2 low(largest->node().ToLocal(Vec3(largestArea.min, 0)));
  const Vec2 high(largest->node().ToLocal(Vec3(largestArea.max, 0)));
  ScenePainter::Cover(*largest, {glm::min(low, high), glm::max(low, high)});
}

void PrepareCanvases() {
  for (const Ref<Canvas>& canvas : Canvas::All()) canvas->FitToCamera();
  Arranger::ArrangeAll();
  FindWhatIsHidden();
}

std::vector<Ref<Canvas>>& ActiveCanvases() {
  static std::vector<Ref<Canvas>> canvases = [] {
    World::On(Phase::Layout).Add(Forever(), &PrepareCanvases);
    return std::vector<Ref<Canvas>>();
  }();
  return canvases;
}

template <class F>
void ForEachWidget(const Node& node, F&& visit) {
  // By index, since a widget may add its rectangle.
  for (size_t i = 0; i < node.Components().size(); ++i) {
    Widget* widget = Cast<Widget>(node.Components()[i].get());
    if (widget && widget->IsActive()) visit(*widget);
  }
}

bool BelongsToParentsCanvas(const Node& node) { return node.ActiveSelf() && !node.Get<Canvas>(); }

/// Whether anything below the node may be drawn: a layout that holds only switched-off nodes, as the motion panel's
/// folded column of tabs does, draws nothing.
bool MayDrawBelow(const Node& node) {
  return std::ranges::any_of(node.Children(), [](const Node* child) {
    if (!BelongsToParentsCanvas(*child)) return false;
    bool draws = false;
    ForEachWidget(*child, [&](Widget& widget) { draws = draws || !Cast<Arranger>(&widget); });
    return draws || MayDrawBelow(*child);
  });
}

/// `opaque`, when given, is where the list's cover ends: the element that hides what is painted under it before it.
void PaintTree(const Node& node, DrawList& list, Look look, const Node* opaque) {
  if (&node == opaque) list.SetCover({});
  Mask* mask = nullptr;
  ForEachWidget(node, [&](Widget& widget) {
    widget.Restyle(look);
    if (Mask* found = Cast<Mask>(&widget)) mask = found;
  });
  if (look.tint.a <= 0) return;
  if (!mask || mask->showGraphic) ForEachWidget(node, [&](Widget& widget) { widget.Paint(list, look); });

  // A mask with nothing to cut would still cost two passes over its shape.
  if (std::ranges::none_of(node.Children(), [](const Node* child) { return BelongsToParentsCanvas(*child); })) return;
  if (mask && !MayDrawBelow(node)) return;
  // A plain upright rectangle cuts what it holds at its edges, and costs no passes through the stencil.
  const std::optional<Rect> box = mask ? mask->Box(look) : std::nullopt;
  if (box) {
    list.PushClip(*box);
  } else if (mask) {
    list.PushMask([&] { mask->AddShape(list, look); });
  }
  for (const Node* child : node.Children()) {
    if (BelongsToParentsCanvas(*child)) PaintTree(*child, list, look, opaque);
  }
  if (box) {
    list.PopClip();
  } else if (mask) {
    list.PopMask();
  }
}

void HitTree(Node& node, Vec2 point, std::vector<Ref<Node>>& hits) {
  bool open = true;
  bool hit = false;
  ForEachWidget(node, [&](Widget& widget) {
    open = open && widget.LetsTouchIn(point);
    hit = hit || widget.IsHit(point);
  });
  if (!open) return;
  if (hit) hits.emplace_back(node);
  for (Node* child : node.Children()) {
    if (BelongsToParentsCanvas(*child)) HitTree(*child, point, hits);
  }
}

}  // namespace

Canvas::Canvas() {
  sortingLayer = SortingLayer::ui;
  lit = false;
}

std::span<const Ref<Canvas>> Canvas::All() { return ActiveCanvases(); }

Ref<Canvas> Canvas::Outer() const {
  const Ref<Node> parent = node().Parent();
  return parent ? parent->GetAbove<Canvas>() : nullptr;
}

Ref<Camera> Canvas::ViewCamera() const {
  if (camera) return camera;
  const Ref<Canvas> outer = Outer();
  return outer ? outer->ViewCamera() : Camera::Main();
}

Vec2 Canvas::PixelSize() const {
  const Ref<Camera> view = ViewCamera();
  return view ? view->PixelRect().Size() : Screen::Size();
}

float Canvas::ScaleFactor() const {
  const Vec2 ratio = PixelSize() / referenceSize;
  return fit == CanvasFit::Width ? ratio.x : fit == CanvasFit::Height ? ratio.y : std::min(ratio.x, ratio.y);
}

void Canvas::FitToCamera() {
  if (fit == CanvasFit::World || Outer()) return;
  const Vec2 size = PixelSize() / ScaleFactor();
  if (size != rect().SizeOffset()) rect().SetSizeOffset(size);
  const Ref<Camera> view = ViewCamera();
  if (!view) return;

  // Worked out in the parent's space, so that a still camera gives exactly the values already there.
  const Ref<Node> parent = node().Parent();
  const Vec3 world = view->node().Position() + Vec3(0, 0, distance);
  const Vec3 position = parent ? parent->ToLocal(world) : world;
  const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
  if (parentScale.x == 0 || parentScale.y == 0 || parentScale.z == 0) return;
  const Vec3 scale = 2 * view->size / size.y / parentScale;
  if (position != node().LocalPosition()) node().SetLocalPosition(position);
  if (scale != node().LocalScale()) node().SetLocalScale(scale);
}

void Canvas::CollectHits(Vec2 screenPoint, std::vector<Ref<Node>>& hits) const {
  const Ref<Camera> view = ViewCamera();
  if (view && view->PixelRect().Contains(screenPoint)) HitTree(node(), view->ScreenToWorld(screenPoint), hits);
}

Rect Canvas::Bounds() { return kEverywhere; }

void Canvas::Draw(DrawList& list) {
  // A cover given to the painter for a renderer after this canvas goes on; this canvas's own is for what it paints.
  const DrawList::Covers outer = list.CoverAreas();
  const bool hides = opaque.frame == Time::Frame() && outer.count == 0;
  if (hides) list.SetCover(opaque.area);
  PaintTree(node(), list, {}, hides ? opaque.element : nullptr);
  list.SetCovers(outer);
}

void Canvas::HideUnder(const Node& element, const Rect& worldArea) {
  if (opaque.frame == Time::Frame() && AreaOf(opaque.area) >= AreaOf(worldArea)) return;
  opaque = {&element, worldArea, Time::Frame()};
}

void Canvas::OnEnable() {
  ActiveCanvases().emplace_back(this);
  EventSystem::Instance();
  FitToCamera();
}

void Canvas::OnDisable() { std::erase(ActiveCanvases(), Ref(this)); }

Rect OpaqueArea::Hides() {
  const Ref<Canvas> canvas = FindCanvas();
  const Ref<Image> image = node().Get<Image>();
  if (!canvas || !image || !image->IsActive() || image->color.a < 1 || image->material || image->keepAspect ||
      image->fillAmount < 1) {
    return {};
  }
  const Mat4& matrix = node().WorldMatrix();
  if (matrix[0].y != 0 || matrix[1].x != 0) return {};
  // Whatever above it fades, clips or squashes it would leave some of what it hides showing.
  for (const Node* each = &node(); each && each != &canvas->node(); each = each->Parent().get()) {
    for (const auto& component : each->Components()) {
      const CanvasGroup* group = Cast<CanvasGroup>(component.get());
      const bool fades = group && group->IsActive() && group->alpha < 1;
      const bool clipsOrSquashes =
          (Cast<Mask>(component.get()) || Cast<Button>(component.get())) && component->IsActive();
      if (fades || clipsOrSquashes) return {};
    }
  }
  const Rect world = rect().WorldArea();
  const Vec2 perUnit = world.Size() / glm::max(rect().Size(), Vec2(1e-6f));
  const Rect hidden{world.min + inset * perUnit, world.max - inset * perUnit};
  return AreaOf(hidden) > 0 ? hidden : Rect{};
}

void OpaqueArea::OnEnable() { ActiveOpaqueAreas().emplace_back(this); }

void OpaqueArea::OnDisable() { std::erase(ActiveOpaqueAreas(), Ref(this)); }

void Inlay::Paint(DrawList& list, const Look&) {
  if (asInTheWorld) {
    SortAsTheWorld();
    for (const int index : drawOrder) {
      if (adopted[index] && adopted[index]->IsActive()) list.Draw(*adopted[index]);
    }
    return;
  }
  for (const Ref<Renderer>& renderer : adopted) {
    if (renderer && renderer->IsActive()) list.Draw(*renderer);
  }
}

namespace {

const SortingGroup* ActiveGroupOn(const Node& node) {
  for (const auto& component : node.Components()) {
    const auto* group = Cast<SortingGroup>(component.get());
    if (group && group->IsActive()) return group;
  }
  return nullptr;
}

}  // namespace

// As the scene's painter does: a sorting group takes its turn among its siblings where the walk over the tree first
// meets it, before its members, which then take theirs among themselves. Groups deeper than kMaxLevels sort as their
// outer ones.
void Inlay::SortAsTheWorld() {
  places.resize(adopted.size());
  groupFirsts.clear();
  std::array<std::pair<const Node*, const SortingGroup*>, kMaxLevels> holders;
  for (size_t index = 0; index < adopted.size(); ++index) {
    Place& place = places[index];
    place.depth = 0;
    const Renderer* renderer = adopted[index].get();
    if (!renderer) continue;
    int held = 0;
    for (const Node* each = &renderer->node(); each && each != &node(); each = each->Parent().get()) {
      if (const SortingGroup* group = ActiveGroupOn(*each); group && held < kMaxLevels - 1)
        holders[held++] = {each, group};
    }
    const int place2 = 2 * static_cast<int>(index);
    for (int level = held - 1; level >= 0; --level) {
      const Node* holder = holders[level].first;
      auto first = std::ranges::find(groupFirsts, holder, &std::pair<const Node*, int>::first);
      if (first == groupFirsts.end()) first = groupFirsts.insert(groupFirsts.end(), {holder, place2 - 1});
      place.levels[place.depth++] = {SortKey(holders[level].second, *holder), first->second};
    }
    place.levels[place.depth++] = {SortKey(renderer, renderer->node()), place2};
  }
  drawOrder.resize(adopted.size());
  for (size_t index = 0; index < drawOrder.size(); ++index) drawOrder[index] = static_cast<int>(index);
  std::ranges::sort(drawOrder, [this](int a, int b) {
    const Place& x = places[a];
    const Place& y = places[b];
    return std::lexicographical_compare_three_way(x.levels.begin(), x.levels.begin() + x.depth, y.levels.begin(),
                                                  y.levels.begin() + y.depth) < 0;
  });
}

void Inlay::LateUpdate() {
  if (treeVersion != Node::TreeVersion()) Adopt();
}

void Inlay::Adopt() {
  Release();
  treeVersion = Node::TreeVersion();
  adopted = node().GetAllBelow<Renderer>(Search::All);
  std::ranges::stable_sort(adopted, {}, [](const Ref<Renderer>& renderer) { return renderer->sortingOrder; });
  for (const Ref<Renderer>& renderer : adopted) renderer->drawnByOwner = true;
}

void Inlay::Release() {
  for (const Ref<Renderer>& renderer : adopted) {
    if (renderer) renderer->drawnByOwner = false;
  }
  adopted.clear();
}

}  // namespace tt
