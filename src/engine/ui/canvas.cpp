#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace tt {

DEFINE_TYPE(Canvas);
DEFINE_TYPE(Inlay);

namespace {

/// Elements may stand anywhere, so a canvas is never out of view. Each element is tested when it is drawn.
constexpr Rect kEverywhere{Vec2(-1e6f), Vec2(1e6f)};

void PrepareCanvases() {
  for (const Ref<Canvas>& canvas : Canvas::All()) canvas->FitToCamera();
  Arranger::ArrangeAll();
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

void PaintTree(const Node& node, DrawList& list, Look look) {
  Mask* mask = nullptr;
  ForEachWidget(node, [&](Widget& widget) {
    widget.Restyle(look);
    if (Mask* found = Cast<Mask>(&widget)) mask = found;
  });
  if (look.tint.a <= 0) return;
  if (!mask || mask->showGraphic) ForEachWidget(node, [&](Widget& widget) { widget.Paint(list, look); });

  // A mask with nothing to cut would still cost two passes over its shape.
  if (mask && !MayDrawBelow(node)) return;
  if (mask) list.PushMask([&] { mask->AddShape(list, look); });
  for (const Node* child : node.Children()) {
    if (BelongsToParentsCanvas(*child)) PaintTree(*child, list, look);
  }
  if (mask) list.PopMask();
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

void Canvas::Draw(DrawList& list) { PaintTree(node(), list, {}); }

void Canvas::OnEnable() {
  ActiveCanvases().emplace_back(this);
  EventSystem::Instance();
  FitToCamera();
}

void Canvas::OnDisable() { std::erase(ActiveCanvases(), Ref(this)); }

void Inlay::Paint(DrawList& list, const Look&) {
  for (const Ref<Renderer>& renderer : adopted) {
    if (renderer && renderer->IsActive()) list.Draw(*renderer);
  }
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
