#include "game/design/spray/spray_manager.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/core/active_place.h"
#include "game/core/events/event_manager.h"
#include "game/goods/goods.h"

namespace tt {

DEFINE_TYPE(PatternPaint);
DEFINE_TYPE(SprayManager);
DEFINE_TYPE(SprayBackdropVessel);

namespace {

/// A stencil lifted off gives back this much more than its own rectangle, so that no rim of its cut is left behind.
constexpr int kUncutMargin = 2;

std::string FileOf(const std::string& name) {
  return std::string(SaveStore::kSprayedSceneryFolder) + "/" + name + ".png";
}

Ref<PatternPaint> StencilOf(Goods& goods) { return goods.node().GetBelow<PatternPaint>(); }

}  // namespace

// The stencil

void PatternPaint::Start() {
  surface = std::make_unique<SprayPaint>(node(), nullptr);
  // The spray lands only on the stencil itself, never on the air around its shape.
  surface->PaintOnlyOnPicture();
  EventManager::Register(EventID::Init_Done, this, &PatternPaint::InitDoneDate);
  EventManager::Register(EventID::StartLoading, this, &PatternPaint::OnStartLoading);
  if (ActivePlace::Get().built) InitDoneDate();
}

void PatternPaint::OnDestroy() {
  EventManager::UnRegister(EventID::Init_Done, this);
  EventManager::UnRegister(EventID::StartLoading, this);
  surface.reset();
}

void PatternPaint::SetColor(Color color) {
  if (surface) surface->SetColor(color);
}

void PatternPaint::DrawBrush(Vec3 worldPos, const SpritePtr& pattern, float scale, bool isPaint) {
  if (!surface) return;
  if (pattern != brush) surface->SetBrush(brush = pattern);
  // An erasing stroke has set the eraser's colour, of alpha 0, already; paint keeps its colour.
  if (!isPaint && !surface->Erasing()) surface->SetColor(Color(1, 1, 1, 0));
  surface->StampAt(worldPos, scale);
}

void PatternPaint::Flush() {
  if (surface) surface->Flush();
}

Rect PatternPaint::MaskBounds() const {
  const Ref<SpriteRenderer> look = node().Get<SpriteRenderer>();
  return look ? look->Bounds() : Rect{};
}

std::string PatternPaint::FileName() const {
  const Ref<Node> stencil = node().Parent();
  return FileOf(stencil ? stencil->Name() : node().Name());
}

void PatternPaint::InitDoneDate() {
  if (loaded || !surface) return;
  loaded = true;
  surface->LoadKept(FileName(), true);
}

void PatternPaint::OnStartLoading() {
  EventManager::UnRegister(EventID::Init_Done, this);
  EventManager::UnRegister(EventID::StartLoading, this);
  if (surface) surface->Keep(FileName());
}

// The backdrop

void SprayManager::Start() {
  curPaintTex = paintPattern;
  surface = std::make_unique<SprayPaint>(node(), paintPattern);
  surface->num = num;
  surface->brushFactor = kPaintScale;
  // Every stamp of the backdrop's stroke lands on the stencils lying on it too.
  surface->OnStamp = [this](Vec3 at, float scale) {
    for (const Ref<PatternPaint>& item : items)
      if (item) item->DrawBrush(at, curPaintTex, scale, isPaint);
  };
  InitHollow();
  for (const Ref<PatternPaint>& item : items)
    if (item && item->mask) surface->CutOut(item->mask->Read(), item->MaskBounds());
  EventManager::Register(EventID::Init_Done, this, &SprayManager::InitDoneDate);
  EventManager::Register(EventID::StartLoading, this, &SprayManager::OnStartLoading);
  if (ActivePlace::Get().built) InitDoneDate();
}

void SprayManager::OnDestroy() {
  EventManager::UnRegister(EventID::Init_Done, this);
  EventManager::UnRegister(EventID::StartLoading, this);
  surface.reset();
}

void SprayManager::InitHollow() {
  for (const Ref<SpriteRenderer>& hollow : hollows)
    if (hollow && hollow->sprite) surface->CutOut(hollow->sprite->Read(), hollow->Bounds());
}

std::string SprayManager::FileName() const { return FileOf(node().Name()); }

void SprayManager::InitDoneDate() {
  if (loaded || !surface) return;
  loaded = true;
  // A picture kept at another size, from a backdrop since redrawn, is stretched over it.
  surface->LoadKept(FileName(), true);
}

void SprayManager::OnStartLoading() {
  EventManager::UnRegister(EventID::Init_Done, this);
  EventManager::UnRegister(EventID::StartLoading, this);
  Finish();
  if (surface) surface->Keep(FileName());
}

void SprayManager::ChangeColor(Color color, Ref<Node> tmppoint, bool state) {
  point = tmppoint;
  begin = true;
  isPaint = color.a != 0;
  curPaintTex = !isPaint && clear ? clear : state || !normal ? paintPattern : normal;
  for (const Ref<PatternPaint>& item : items)
    if (item) item->SetColor(color);
  if (!surface) return;
  surface->brushFactor = isPaint ? kPaintScale : kEraseScale;
  surface->SetColor(color);
  surface->SetBrush(curPaintTex);
}

void SprayManager::Finish() {
  begin = false;
  drawing = false;
  point = nullptr;
  if (surface) surface->StopPaint();
}

void SprayManager::FinishFrom(const Node& nozzle) {
  if (point.get() == &nozzle) Finish();
}

void SprayManager::Update() {
  if (!begin || !point || !surface) return;
  const Vec3 at = point->Position();
  const Ref<Collider> area = node().Get<Collider>();
  // Outside the backdrop the stroke waits where it was, and runs on from there when the nozzle comes back.
  if (!area || !area->OverlapPoint(Vec2(at))) return;
  SprayAt(at);
}

void SprayManager::SprayAt(Vec3 worldPos) {
  if (!drawing) {
    drawing = true;
    surface->StartPaint(worldPos);
    return;
  }
  // A nozzle at rest adds nothing: too short a step stamps nothing, and would only shorten the next.
  if (!surface->FarEnough(worldPos)) return;
  surface->OnMove(worldPos);
  // The stencils show the move's stamps at once, as the backdrop does.
  for (const Ref<PatternPaint>& item : items)
    if (item) item->Flush();
}

void SprayManager::AddItem(PatternPaint& pattern) {
  if (std::ranges::count(items, Ref<PatternPaint>(&pattern)) > 0) return;
  items.emplace_back(&pattern);
  if (surface && pattern.mask) surface->CutOut(pattern.mask->Read(), pattern.MaskBounds());
}

void SprayManager::RemoveItem(PatternPaint& pattern) {
  std::erase(items, Ref<PatternPaint>(&pattern));
  if (!surface) return;
  surface->Uncut(pattern.MaskBounds(), kUncutMargin);
  // The backdrop's own cut-outs, and the other stencils', stay cut wherever the lifted one lay.
  InitHollow();
  for (const Ref<PatternPaint>& item : items)
    if (item && item->mask) surface->CutOut(item->mask->Read(), item->MaskBounds());
}

// What a backdrop holds

void SprayBackdropVessel::Start() {
  Base::Start();
  onChildAdded.Add(this, [this](Goods& goods) {
    const Ref<SprayManager> backdrop = node().Get<SprayManager>();
    if (const Ref<PatternPaint> stencil = StencilOf(goods); backdrop && stencil) backdrop->AddItem(*stencil);
  });
  onChildRemoved.Add(this, [this](Goods& goods) {
    const Ref<SprayManager> backdrop = node().Get<SprayManager>();
    if (const Ref<PatternPaint> stencil = StencilOf(goods); backdrop && stencil) backdrop->RemoveItem(*stencil);
  });
}

bool SprayBackdropVessel::CanInVessel(Goods& goods) { return StencilOf(goods) && Base::CanInVessel(goods); }

}  // namespace tt
