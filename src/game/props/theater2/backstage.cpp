/*
 * Gives the backstage props their rules, mostly by deciding what a vessel takes in and what
 * becomes of it there. The wardrobe and the box mask the pictures of what is put in them and
 * unmask them on removal, through the child-added and child-removed events. The box is locked by a
 * click and unlocked by the key, which is put out again at once; the trapdoor likewise keeps
 * nothing.
 */
#include "game/props/theater2/backstage.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/characters/baby.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/goods/goods.h"
#include "game/props/open_close.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Theater2_stage);
DEFINE_TYPE(Baby_linyu);
DEFINE_TYPE(Theater2_YiGui);
DEFINE_TYPE(Theater2_ys);
DEFINE_TYPE(Theater2_BX);
DEFINE_TYPE(Theater2_BXVessel);
DEFINE_TYPE(Theater2_brush);
DEFINE_TYPE(Vessel_brush);
DEFINE_TYPE(theater2_yc);
DEFINE_TYPE(Kux_zhangyu);

namespace {

constexpr std::string_view kHookName = "toushi";
constexpr int kKeyInSparkle = 2013, kUnlockedGlow = 2022;
constexpr float kGlowDelaySeconds = 0.5f;

/// Everything drawn below a node, but not its sparkles.
void SetMask(const Node& below, MaskInteraction mask) {
  for (const Ref<Renderer>& picture : below.GetAllBelow<Renderer>(Search::All))
    if (!picture.Is<ParticleSystem>()) picture->maskInteraction = mask;
}

}  // namespace

// The shower spot

bool Baby_linyu::CanInVessel(Goods& goods) { return goods.node().Get<Ho_Baby>() || Base::CanInVessel(goods); }

// The handlers go first, then each goods still here is given to `OnChildRemoved` by hand. The loop
// runs over a copy, so it holds even if the children change meanwhile.
void Baby_linyu::OnDele() {
  onChildAdded.Remove(this, &Baby_linyu::OnChildAdded);
  onChildRemoved.Remove(this, &Baby_linyu::OnChildRemoved);
  for (const Ref<Node>& child : node().CopyOfChildren())
    if (const Ref<Goods> goods = child->Get<Goods>()) OnChildRemoved(*goods);
}

void Baby_linyu::BackScene(BagBanGoods_Back& goods) { InVessel(goods); }

// The wardrobe

void Theater2_YiGui::Start() {
  EventManager::Register(EventID::Init_Done, this, &Theater2_YiGui::Init_Done);
  Init_Done();
}

void Theater2_YiGui::Init_Done() {
  // `Start` calls this directly and the event may call it again, so the hooks are joined once, but
  // the mask is set each time, for pictures that have come since.
  if (!vesselAddEvent) {
    for (const Ref<Vessel>& hook : node().GetAllBelow<Vessel>(Search::All))
      if (hook->node().Name() == kHookName) HookUp(*hook);
    vesselAddEvent = true;
  }
  SetMask(node(), MaskInteraction::VisibleInsideMask);
}

void Theater2_YiGui::HookUp(Vessel& hook) {
  if (hook.onChildAdded.Has(this, &Theater2_YiGui::ResetSprite)) return;
  hook.onChildAdded.Add(this, &Theater2_YiGui::ResetSprite);
  hook.onChildRemoved.Add(this, &Theater2_YiGui::ResetRemoveSprite);
}

void Theater2_YiGui::Update() {
  const int pieces = std::min<int>(kRailPieces, int(node().Children().size()));
  for (int index = 0; index < pieces; ++index) {
    Node& piece = node().Child(index);
    Vec3 at = piece.LocalPosition();
    at.x += speed * Time::Delta();
    if (at.x > endPosx) at.x = startPosx;
    piece.SetLocalPosition(at);
  }
}

void Theater2_YiGui::ResetSprite(Goods& goods) {
  SetMask(goods.node(), MaskInteraction::VisibleInsideMask);
  // Goods may hold vessels of their own. Those are joined too, so that what is put into them later
  // is masked as well, to any depth.
  for (const Ref<Vessel>& inner : goods.node().GetAllBelow<Vessel>(Search::All)) HookUp(*inner);
}

void Theater2_YiGui::ResetRemoveSprite(Goods& goods) {
  SetMask(goods.node(), MaskInteraction::None);
  // Undoes the joining, or things put into these goods elsewhere would still be masked by the
  // wardrobe.
  for (const Ref<Vessel>& inner : goods.node().GetAllBelow<Vessel>(Search::All)) {
    inner->onChildAdded.Remove(this, &Theater2_YiGui::ResetSprite);
    inner->onChildRemoved.Remove(this, &Theater2_YiGui::ResetRemoveSprite);
  }
}

// The locked box

void Theater2_BX::InitAll() {
  Base::InitAll();
  box = node().GetAbove<OpenCloseShelf>();
  onChildAdded.Add(this, &Theater2_BX::OnChildAdded);
  // After the box's own handler, which opens or closes it while it may.
  if (const Ref<MyCollButton> button = node().Parent()->GetAbove<MyCollButton>())
    button->onTouchClick.Add(this, &Theater2_BX::OnClick);
}

bool Theater2_BX::CanInVessel(Goods& goods) { return goods.node().Get<Theater2_ys>() && Base::CanInVessel(goods); }

// Runs after the box's own click handler, so the click can still open or close it, and only then
// is it locked until the key comes.
void Theater2_BX::OnClick() {
  if (box) box->canUse = false;
}

void Theater2_BX::OnChildAdded(Goods& key) {
  if (!box) return;
  // The sparkle and the glow mark a real unlocking, so the lock is read before it is released
  // below. The delayed glow works from a copy of the position and needn't ask for it half a second
  // later.
  if (!box->canUse) {
    SpawnManager::CreateObject_Temp(kKeyInSparkle, {}, key.pos());
    const Vec3 here = pos();
    ThisDelayCall(this, kGlowDelaySeconds, [here] { SpawnManager::CreateObject_Temp(kUnlockedGlow, {}, here); });
  }
  box->canUse = true;
  box->ChangeState(true, false);
  OutVessel(key);
  // The keyhole would take the key straight back, and open the box again, while the key falls from it.
  canUseVessel = false;
  key.HitVessel(Vec2(pos()));
  canUseVessel = true;
}

void Theater2_BXVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Theater2_BXVessel::OnChildAdd);
  onChildRemoved.Add(this, &Theater2_BXVessel::OnChildRemove);
  MaskAll();
}

void Theater2_BXVessel::Start() { MaskAll(); }

bool Theater2_BXVessel::CanInVessel(Goods& goods) {
  return !goods.node().Get<Theater2_ys>() && Base::CanInVessel(goods);
}

void Theater2_BXVessel::MaskAll() { SetMask(node(), MaskInteraction::VisibleInsideMask); }

void Theater2_BXVessel::OnChildAdd(Goods& goods) { SetMask(goods.node(), MaskInteraction::VisibleInsideMask); }

void Theater2_BXVessel::OnChildRemove(Goods& goods) { SetMask(goods.node(), MaskInteraction::None); }

// The brush holder

bool Vessel_brush::CanInVesselTitle(Goods& goods) {
  return goods.node().Get<Theater2_brush>() && Base::CanInVesselTitle(goods);
}

void Vessel_brush::HowDoInVessel(Goods& goods, Vec3) {
  const Ref<Node> point = goods.node().FindDeep("zpoint");
  // Hangs the brush by its `zpoint`: with that mark at (0, 1.2) the brush goes to (0, -1.2) before
  // sorting, which brings the mark onto the holder's origin. Without a mark the brush's own origin
  // goes there.
  const Vec3 hangAt = point ? -point->LocalPosition() : Vec3(0);
  const Vec3 resting = HitSth::SortingGoods(this, hangAt, goods);
  if (putInEase != Ease::Unset) HitSth::DropAnim_Nomal(goods, resting, this);
}

// The trapdoor

void theater2_yc::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  goods.OutVessel(true);
  goods.DropInGroundLine(Vec2(dropPos));
}

// The ticket octopus

bool Kux_zhangyu::CanInVessel(Goods& goods) {
  const std::string& name = goods.node().Name();
  // The kind is the name up to its first underscore: "shoupiao1_3" gives "shoupiao1". Without one,
  // `find` gives `npos` and the whole name is compared, so "shoupiao10" is refused.
  const std::string_view kind = std::string_view(name).substr(0, name.find('_'));
  return (kind == "shoupiao1" || kind == "shoupiao2") && Base::CanInVessel(goods);
}

}  // namespace tt
