/*
 * Gives three goods their own answer to the vessel that they are in or dropped on. The book and
 * the wings share one pattern: InitAll finds the picture or skeleton and subscribes to one kind of
 * vessel, and Init_DoneData sets the same state from parentVessel. The last one looks for a
 * matching rail first and leaves any other drop to its base.
 */
#include "game/goods/small_goods.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel_choice.h"

namespace tt {

DEFINE_TYPE(BookToy);
DEFINE_TYPE(CharaWing);
DEFINE_TYPE(Toy_CustomPointHitSpecial);

namespace {

bool IsOfKind(Ref<Vessel> vessel, _MyTitleEnum kind) { return vessel && vessel->Mytitle == kind; }

/// Calls `tell` with true whenever the goods enters a vessel of that kind, and with false when it leaves one.
void WatchVessels(Goods& goods, _MyTitleEnum kind, const std::function<void(bool)>& tell) {
  for (const bool isEntering : {true, false}) {
    (isEntering ? goods.onInVessel : goods.onOutVessel).Add(&goods, [=](Vessel& vessel) {
      if (IsOfKind(vessel, kind)) tell(isEntering);
    });
  }
}

}  // namespace

void BookToy::InitAll() {
  Base::InitAll();
  bookSR = node().GetBelow<SpriteRenderer>();
  // Whatever the picture shows now is kept as the closed look, so the book must not have been
  // opened before this.
  closeBookSpr = bookSR->sprite;
  const BoxCollider& box = node().Require<BoxCollider>();
  startBounds = Rect::FromCenter(box.offset, box.size);
  WatchVessels(*this, _MyTitleEnum::characters_hand, [this](bool isHeld) { OpenCloseBook(isHeld); });
}

void BookToy::Init_DoneData() {
  Base::Init_DoneData();
  OpenCloseBook(IsOfKind(parentVessel, _MyTitleEnum::characters_hand));
}

void BookToy::OpenCloseBook(bool isOpen) {
  bookSR->sprite = isOpen ? openBookSpr : closeBookSpr;
  const Rect area = isOpen ? bookSR->LocalBounds() : startBounds;
  BoxCollider& box = node().Require<BoxCollider>();
  box.size = area.Size();
  box.offset = area.Center();
  // The picture's bounds are in its own space, so a picture on a child adds that child's position:
  // one at (0, 1) raises the box by 1. The closed area was taken from the box itself and needs no
  // shift.
  if (isOpen && &bookSR->node() != &node()) box.offset += Vec2(bookSR->node().LocalPosition());
}

void CharaWing::OnLoaded() {
  Base::OnLoaded();
  if (node().Find("Point")) return;
  Log::Error("子物体需要有Point点");
  Node::Create("Point", node()).SetAsFirstSibling();
}

void CharaWing::InitAll() {
  Base::InitAll();
  skAnim = node().GetBelow<Skeleton>();
  WatchVessels(*this, _MyTitleEnum::characters_Wing, [this](bool isWorn) { Flap(isWorn); });
}

void CharaWing::Init_DoneData() {
  Base::Init_DoneData();
  Flap(IsOfKind(parentVessel, _MyTitleEnum::characters_Wing));
}

void CharaWing::Flap(bool isFlapping) {
  if (!skAnim) return;
  // The first animation is played whatever its name, so the skeleton must have at least one.
  isFlapping ? skAnim->Loop(skAnim->Data().Animations().front().name) : skAnim->PlayRest();
}

Node& Toy_CustomPointHitSpecial::OriginPoint() {
  const Ref<Node> point = node().Find("originPoint");
  return point ? *point : node();
}

void Toy_CustomPointHitSpecial::HitVessel() {
  const Vec2 origin = MyGlobal::Fit_InScene(*this, OriginPoint().Position());
  for (const VesselHit& hit : VesselsUnder(*this, origin)) {
    const Ref<CustomPointSpecialVessel> rail = hit.vessel.As<CustomPointSpecialVessel>();
    if (!rail || !rail->CanInVessel(static_cast<ICustomOrigin&>(*this))) continue;
    // The first rail that fits wins, in the order of VesselsUnder. One marked onlyInclude must
    // hold the point itself.
    if (hit.HoldsThePoint() || (hit.isAboveGround && !rail->onlyInclude)) return rail->InVessel(*this);
  }
  Base::HitVessel();
}

}  // namespace tt
