/*
 * Moves a strip of entries round without end, and lets goods stick where they are dropped on a
 * board. At each frame and each drag, `Check` lets an entry drift or sends it round, keeping `top`
 * and `buttom` as the ends to join on to; during a drag, `Drag` then places it by the finger's
 * distance since the press. `Press` and `Release` stop and restart the drift and must come in
 * pairs, as `MoveCam` is switched off between them.
 */
#include "game/props/theater/stickers.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/goods/goods.h"
#include "game/touch/move_cam.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(TevTieZhi);
DEFINE_TYPE(TevTiezhiItem);
DEFINE_TYPE(TevTieZhiToy);
DEFINE_TYPE(TevMoudle);
DEFINE_TYPE(TevTiezhiVessel);

namespace {

/// A drag moves the strip a hundredth of a unit for each pixel.
constexpr float kUnitsPerPixel = 0.01f;

float LocalY(const Ref<Node>& node) { return node ? node->LocalPosition().y : 0; }

template <class Better>
Ref<TevTiezhiItem> Extreme(const std::vector<Ref<TevTiezhiItem>>& entries, Better better) {
  Ref<TevTiezhiItem> found;
  for (const Ref<TevTiezhiItem>& entry : entries) {
    if (entry && (!found || better(entry->node().Position().y, found->node().Position().y))) found = entry;
  }
  return found;
}

void SetTouchable(const Ref<Collider>& area, bool on) {
  if (area) area->SetEnabled(on);
}

}  // namespace

// The strip

void TevTieZhi::Start() {
  Base::Start();
  canMove = false;
  onTouchDown.Add(this, &TevTieZhi::Press);
  onTouchUp.Add(this, &TevTieZhi::Release);
}

void TevTieZhi::Update() {
  for (const Ref<TevTiezhiItem>& entry : ups) {
    if (entry) entry->Check();
  }
}

void TevTieZhi::OnTouchDrag() {
  const float pixels = touchPos.y - mousepos.y;
  for (const Ref<TevTiezhiItem>& entry : ups) {
    if (!entry) continue;
    entry->Check();
    entry->Drag(pixels);
  }
}

void TevTieZhi::Press() {
  MoveCam::Instance().canUse = false;
  mousepos = touchPos;
  speed = 0;
}

void TevTieZhi::Release() {
  MoveCam::Instance().canUse = true;
  speed = kDriftSpeed;
  mousepos = Vec2(0);
  for (const Ref<TevTiezhiItem>& entry : ups) {
    if (entry) entry->MouseUp();
  }
}

// An entry

void TevTiezhiItem::Start() {
  if (!thiscoll) thiscoll = node().Get<Collider>();
  // One that starts below the visible part comes up untouchable, as one that has gone round does.
  if (tieZhi && tieZhi->down) SetTouchable(thiscoll, node().LocalPosition().y >= LocalY(tieZhi->down));
}

void TevTiezhiItem::Check() {
  if (!tieZhi || !tieZhi->up) return;
  TevTieZhi& strip = *tieZhi;
  const float y = node().LocalPosition().y;
  // An entry that reaches `up` is put 2 units below `buttom` and takes over that role. The jump
  // comes before the new `top` is looked for, or this entry could still be found as the highest.
  if (y >= LocalY(strip.up)) {
    if (!strip.buttom) return;
    Jump(strip.buttom->node().LocalPosition() - Vec3(0, TevTieZhi::kSpacing, 0));
    strip.buttom = this;
    strip.top = Extreme(strip.ups, std::greater<>());
    SetTouchable(thiscoll, false);
  } else if (y > strip.lowest) {
    if (strip.down && y >= LocalY(strip.down)) SetTouchable(thiscoll, true);
    node().SetLocalPosition(node().LocalPosition() + Vec3(0, strip.speed, 0));
  } else {
    if (!strip.top) return;
    Jump(strip.top->node().LocalPosition() + Vec3(0, TevTieZhi::kSpacing, 0));
    strip.top = this;
    strip.buttom = Extreme(strip.ups, std::less<>());
    SetTouchable(thiscoll, true);
  }
}

void TevTiezhiItem::Jump(Vec3 to) {
  node().SetLocalPosition(to);
  // A drag under way goes on from here without a step.
  oldpos = to;
  // Cancels the pixels dragged so far. After a jump at 150 pixels `mydis` is -150, so a drag that
  // has reached 160 puts the entry 10 pixels, or 0.1 units, above the place it jumped to.
  mydis = -thisdis;
}

void TevTiezhiItem::Drag(float pixels) {
  if (!begingrag) {
    oldpos = node().LocalPosition();
    begingrag = true;
  }
  thisdis = pixels;
  node().SetLocalPosition(oldpos + Vec3(0, (mydis + pixels) * kUnitsPerPixel, 0));
}

void TevTiezhiItem::MouseUp() {
  begingrag = false;
  mydis = thisdis = 0;
}

// The board

bool TevTiezhiVessel::CanInVessel(Goods& goods) {
  if (!goods.node().Get<TevTieZhiToy>() && !goods.node().Get<TevMoudle>()) return false;
  const Ref<Collider> area = goods.this_Coll2D();
  if (!area) return false;
  const Rect bounds = area->Bounds();
  // Bounding rectangles are compared, so two stickers whose empty corners cross are refused too.
  // The goods itself is skipped, so that it can be put down again over its old place.
  for (const Ref<Goods>& stuck : childGoodss) {
    if (!stuck || stuck.get() == &goods) continue;
    const Ref<Collider> other = stuck->this_Coll2D();
    if (other && other->Bounds().Overlaps(bounds)) return false;
  }
  return Base::CanInVessel(goods);
}

void TevTiezhiVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  putInEase = Ease::Unset;
  // A move still running would pull the goods off the place set next. Only x and y come from the
  // drop; z is kept, and `SortingGoods` has the last word on the local position.
  goods.KillMoveTweens();
  goods.SetPos(Vec3(Vec2(dropPos), goods.pos().z));
  goods.SetLocalPos(HitSth::SortingGoods(this, goods.localPos(), goods));
}

}  // namespace tt
