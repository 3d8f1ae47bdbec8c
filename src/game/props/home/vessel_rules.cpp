/*
 * Gathers small rules about what vessels take and how goods look or behave inside them. Some
 * vessels filter by name or component before the base has its say, and others swap a display look,
 * hand on a sprite mask or lock a whole group of vessels. The mask rule follows vessels nested in
 * the goods too, so what it attaches on entry it has to detach on exit. Work that depends on a
 * loaded place is hung on loading events.
 */
#include "game/props/home/vessel_rules.h"

#include "engine/render/sprite_renderer.h"
#include "game/characters/baby.h"
#include "game/core/events/event_manager.h"
#include "game/props/home/beds.h"
#include "game/shell/loading.h"
#include "game/wardrobe/racks.h"

namespace tt {

DEFINE_TYPE(Furn_PiaofuVessel);
DEFINE_TYPE(Vessel_Furn_bx);
DEFINE_TYPE(Vessel_YaShua);
DEFINE_TYPE(Vessel_RemoveEvent);
DEFINE_TYPE(Vrssel_ResetMask);
DEFINE_TYPE(Palace_VesselUseful);
DEFINE_TYPE(Reset_Parent);
DEFINE_TYPE(UpdateHYYCTool);

namespace {

constexpr std::string_view kFloatingName = "FurnYouLing", kBrushName = "yashua", kClothesName = "clothes";

// The part may stand anywhere in the name, and case counts: "yashua_2" holds "yashua", but
// "YaShua" does not.
bool NameHolds(const Goods& goods, std::string_view part) {
  return goods.node().Name().find(part) != std::string::npos;
}

/// A thing with a display look: a picture of its own, and a first child to show in its place.
Ref<SpriteRenderer> DisplayPicture(Goods& goods) {
  // Goods without children yield nothing, which also protects the Child(0) call in
  // ShowDisplayLook.
  return goods.node().Children().empty() ? nullptr : goods.node().Get<SpriteRenderer>();
}

void ShowDisplayLook(Goods& goods, bool onDisplay) {
  const Ref<SpriteRenderer> picture = DisplayPicture(goods);
  if (!picture) return;
  picture->SetEnabled(!onDisplay);
  goods.node().Child(0).SetActive(onDisplay);
}

/// The active vessels below the goods, itself left out.
std::vector<Ref<Vessel>> VesselsBelow(Goods& goods) {
  std::vector<Ref<Vessel>> vessels = goods.node().GetAllBelow<Vessel>();
  std::erase_if(vessels, [&](const Ref<Vessel>& vessel) { return &vessel->node() == &goods.node(); });
  return vessels;
}

}  // namespace

bool Furn_PiaofuVessel::CanInVessel(Goods& goods) {
  return NameHolds(goods, kFloatingName) && Base::CanInVessel(goods);
}

// A baby is told by its component, so its name does not matter here.
bool Vessel_Furn_bx::CanInVessel(Goods& goods) { return !goods.node().Get<Ho_Baby>() && Base::CanInVessel(goods); }

bool Vessel_YaShua::CanInVessel(Goods& goods) { return NameHolds(goods, kBrushName) && Base::CanInVessel(goods); }

void Vessel_YaShua::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Base::HowDoInVessel(goods, dropPos);
  // A turn still running would override the angle set next. That angle is copied from the vessel's
  // first child, so the vessel must have one.
  goods.rotateTween.Kill();
  goods.SetLocalAngle(node().Child(0).LocalAngles());
}

// The display

void Vessel_RemoveEvent::Start() {
  Base::Start();
  // The only place that turns the display look on. Goods that are taken out get their own picture
  // back and keep it, even if they are returned later.
  for (const Ref<Goods>& goods : node().GetAllBelow<Goods>(Search::All)) ShowDisplayLook(*goods, true);
}

void Vessel_RemoveEvent::InitAll() {
  Base::InitAll();
  onChildRemoved.Add(this, [](Goods& goods) { ShowDisplayLook(goods, false); });
}

// The mask

void Vrssel_ResetMask::InitAll() {
  Base::InitAll();
  vessel = node().Get<Vessel>();
  if (vessel) Listen(*vessel);
  // Goods can be inside before the listeners are attached, so the contents are gone through once
  // the room's entities exist.
  EventManager::Register(EventID::CreatRoomEntity_Done, this, &Vrssel_ResetMask::CheckCharaMask);
}

void Vrssel_ResetMask::OnCollect() {
  Base::OnCollect();
  EventManager::UnRegister(EventID::CreatRoomEntity_Done, this);
  if (vessel) StopListening(*vessel);
}

void Vrssel_ResetMask::OnDele() {
  Base::OnDele();
  EventManager::UnRegister(EventID::CreatRoomEntity_Done, this);
}

void Vrssel_ResetMask::OnEnable() {
  Base::OnEnable();
  // Makes up for a check that was skipped while the node was inactive.
  CheckCharaMask();
}

void Vrssel_ResetMask::CheckCharaMask() {
  vessel = node().Get<Vessel>();
  // The vessel is looked up afresh at each check, and an inactive node is left for OnEnable.
  if (!vessel || !node().ActiveInHierarchy()) return;
  for (const Ref<Goods>& goods : vessel->GoodsInside()) {
    if (goods) SetUseMask(*goods);
  }
}

void Vrssel_ResetMask::Listen(Vessel& held) {
  // Once only, however often it is asked.
  StopListening(held);
  held.onChildAdded.Add(this, &Vrssel_ResetMask::OnChildAdd);
  held.onChildRemoved.Add(this, &Vrssel_ResetMask::OnChildRemove);
}

void Vrssel_ResetMask::StopListening(Vessel& held) {
  held.onChildAdded.Remove(this, &Vrssel_ResetMask::OnChildAdd);
  held.onChildRemoved.Remove(this, &Vrssel_ResetMask::OnChildRemove);
}

void Vrssel_ResetMask::OnChildAdd(Goods& goods) {
  TevHo_Bed::ChangeMask(goods.node(), maskInteraction);
  // Goods may be vessels or carry some, such as a tray with a cup. Listening to those as well
  // means that whatever is later put into the cup gets the mask too, and its own vessels are
  // followed in turn.
  for (const Ref<Vessel>& inner : VesselsBelow(goods)) Listen(*inner);
}

void Vrssel_ResetMask::OnChildRemove(Goods& goods) {
  TevHo_Bed::ChangeMask(goods.node(), MaskInteraction::None);
  // Mirrors OnChildAdd. Without it, a tray carried elsewhere would still mask whatever is put on
  // it.
  for (const Ref<Vessel>& inner : VesselsBelow(goods)) StopListening(*inner);
}

// The lock

void Palace_VesselUseful::SetUsable(bool usable) {
  if (!tran_vesselsRoot) return;
  for (const Ref<Vessel>& vessel : tran_vesselsRoot->GetAllBelow<Vessel>()) {
    vessel->SetVesselCanUse(usable);
    // The contents are switched along with their vessel, so what already stands in a locked one
    // cannot be touched either.
    for (const Ref<Goods>& goods : vessel->GoodsInside()) {
      if (goods) goods->SetCanTouch(usable);
    }
  }
}

// The rest

void Reset_Parent::Start() {
  // A piece taken from the board starts after its place has loaded, when the event has gone by.
  if (!Loading::IsBusy()) return HideUnlessVessel();
  EventManager::Register(EventID::CloseLoading, this, &Reset_Parent::HideUnlessVessel);
}

void Reset_Parent::HideUnlessVessel() {
  // Hides the whole node, children included, unless it carries a vessel itself.
  if (!node().Get<Vessel>()) node().SetActive(false);
}

void UpdateHYYCTool::OnCreate() { EventManager::Register(EventID::DoneLoading, this, &UpdateHYYCTool::LineUp); }

// Hangers take their places in the order in which the search finds them, so a change in the node
// tree's order moves them.
void UpdateHYYCTool::LineUp() {
  size_t index = 0;
  for (const Ref<YijiaVessel>& hanger : node().GetAllBelow<YijiaVessel>(Search::All)) {
    const Ref<Node> clothes = hanger->node().Find(kClothesName);
    // The mask is optional, and a hanger without clothes or without a picture on them is still
    // lined up below.
    if (needMask && clothes) {
      if (const Ref<SpriteRenderer> picture = clothes->Get<SpriteRenderer>()) picture->maskInteraction = yfMaskType;
    }
    // With three places and five hangers, the first three are moved and the last two stay where
    // they are. The hanger's own z is kept, so its depth does not change.
    if (index < posArr.size()) hanger->node().SetLocalPosition({posArr[index], hanger->node().LocalPosition().z});
    ++index;
  }
}

}  // namespace tt
