/*
 * Controls when the café's food can be reached. The jar switches its closed lid and the colliders
 * of its inner vessel together from isOpen. A plate's lid takes its size from the place it is put
 * in, and that place blocks or frees the food in the plate's own vessel as the lid comes and goes.
 */
#include "game/props/cafe/cafe_food.h"

#include "engine/physics/collider.h"
#include "game/core/util/my_extension.h"

namespace tt {

DEFINE_TYPE(CDC_CoffeeToy);
DEFINE_TYPE(CDC_Food);
DEFINE_TYPE(CDC_HuiYuGan);
DEFINE_TYPE(CDC_JinYuGan);
DEFINE_TYPE(CDC_CoffeeToyVes);
DEFINE_TYPE(CDC_GuanZiVes);
DEFINE_TYPE(CDC_JinYuVes);
DEFINE_TYPE(CDC_GuanZiToy);
DEFINE_TYPE(CDC_PlateGaiSaveData);
DEFINE_TYPE(CDC_PlateGai);
DEFINE_TYPE(CDC_PlateGaiVes);

namespace {

// A jar that comes back shuts this long after, once whatever was put back into it has settled.
constexpr float kJarShutDelay = 0.4f;
// A lid found on a plate after a rebuild covers the food once the food is back on the plate.
constexpr float kCoverDelay = 0.5f;

}  // namespace

// The jar

void CDC_GuanZiToy::InitAll() {
  Base::InitAll();
  if (!closeObj) closeObj = FindChild(node(), "Closed");
  onTouchClick.Add(this, &CDC_GuanZiToy::ClickFunc);
}

void CDC_GuanZiToy::OnEnable() {
  Base::OnEnable();
  StartRoutine(SwitchSoon(), "switch");
}

Task CDC_GuanZiToy::SwitchSoon() {
  co_await Seconds(kJarShutDelay);
  // isOpen is read after the wait, so a tap in the meantime counts.
  SwitchFunc();
}

void CDC_GuanZiToy::ClickFunc() {
  isOpen = !isOpen;
  SwitchFunc();
}

void CDC_GuanZiToy::SwitchFunc() {
  if (closeObj) closeObj->SetActive(!isOpen);
  if (!ves) return;
  for (const Ref<Collider>& collider : ves->node().GetAllBelow<Collider>(Search::All)) collider->SetEnabled(isOpen);
}

// The lid

void CDC_PlateGai::InitAll() {
  Base::InitAll();
  if (!small) small = FindChild(node(), "small");
  if (!big) big = FindChild(node(), "big");
  onInVessel.Add(this, [this](Vessel& vessel) {
    // Other vessels have no such place, and there the lid keeps the size it had.
    if (const Ref<CDC_PlateGaiVes> place = vessel.node().Get<CDC_PlateGaiVes>()) ShowSize(place->isSmall);
  });
}

void CDC_PlateGai::Init_DoneData() {
  Base::Init_DoneData();
  ShowSize(isSmall);
}

void CDC_PlateGai::ShowSize(bool smallOne) {
  // Recorded as well as shown, because SaveTo writes this field.
  isSmall = smallOne;
  if (small) small->SetActive(smallOne);
  if (big) big->SetActive(!smallOne);
}

// The lid's place

void CDC_PlateGaiVes::InitAll() {
  Base::InitAll();
  // The lid's place is a child of the plate. Without a plate vessel parentVes stays null and
  // covering does nothing.
  if (const Ref<Node> plate = node().Parent()) parentVes = plate->Get<Vessel>();
  onChildAdded.Add(this, [this](Goods& goods) {
    if (goods.node().Get<CDC_PlateGai>()) CoverFood(true);
  });
  onChildRemoved.Add(this, [this](Goods& goods) {
    if (goods.node().Get<CDC_PlateGai>()) CoverFood(false);
  });
}

void CDC_PlateGaiVes::Start() {
  Base::Start();
  StartRoutine(CoverAfterRebuild());
}

bool CDC_PlateGaiVes::CanInVessel(Goods& goods) { return goods.node().Get<CDC_PlateGai>() && Base::CanInVessel(goods); }

void CDC_PlateGaiVes::CoverFood(bool covered) const {
  if (!parentVes) return;
  // Reaches only the food that is there at the time of the call, so a lid added before the food
  // needs the later pass in CoverAfterRebuild.
  for (const Ref<Goods>& food : parentVes->GoodsInside()) {
    if (food) food->SetCanTouch(!covered);
  }
}

Task CDC_PlateGaiVes::CoverAfterRebuild() {
  co_await Seconds(kCoverDelay);
  // Checked after the wait, since the lid may have been taken off by then. No lid or no food means
  // nothing to cover.
  if (!childGoodss.empty() && parentVes && !parentVes->childGoodss.empty()) CoverFood(true);
}

}  // namespace tt
