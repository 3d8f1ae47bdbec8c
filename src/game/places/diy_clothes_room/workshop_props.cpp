/*
 * The workshop's props change their look by where they are and when they are touched. A paper
 * shows a drawing once the blackboard has taken it and goes blank when picked up. The jellyfish
 * answers a tap with a random animation. A water toy shows its wet picture from the call that puts
 * it in water until the next touch.
 */
#include "game/places/diy_clothes_room/workshop_props.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(Qob_Paper);
DEFINE_TYPE(Qob_HeiBanVessel);
DEFINE_TYPE(Qob_ShuiMuTool);
DEFINE_TYPE(Qob_WaterToy);

namespace {

Ref<SpriteRenderer> ChildPicture(Node& owner, std::string_view name) {
  const Ref<Node> child = owner.Find(name);
  return child ? child->Get<SpriteRenderer>() : Ref<SpriteRenderer>();
}

void SetAlpha(SpriteRenderer& picture, float alpha) { picture.color.a = alpha; }

}  // namespace

// Paper

Ref<SpriteRenderer> Qob_Paper::Drawing() {
  // Looked up on first use and kept; while the child is missing, each call looks again.
  if (!ctSpr) ctSpr = ChildPicture(node(), "ctSpr");
  return ctSpr;
}

void Qob_Paper::SwitchCTFun(bool isShow) {
  const Ref<SpriteRenderer> drawing = Drawing();
  if (!drawing) return;
  SetAlpha(*drawing, isShow ? 1.0f : 0.0f);
  // A new drawing is picked at each showing, so it can differ from the last. With no sprites to
  // choose from, the renderer keeps the one it has.
  if (isShow && !spArr.empty()) drawing->sprite = spArr[Random::Range(0, static_cast<int>(spArr.size()))];
}

void Qob_Paper::TouchDown() {
  Base::TouchDown();
  SwitchCTFun(false);
}

// The blackboard

void Qob_HeiBanVessel::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &Qob_HeiBanVessel::Arrived);
}

bool Qob_HeiBanVessel::CanInVessel(Goods& goods) { return goods.node().Get<Qob_Paper>() && Base::CanInVessel(goods); }

bool Qob_HeiBanVessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  // Called here directly as well as from the event. If both happen, the paper only draws its
  // picture again.
  Arrived(goods);
  return true;
}

void Qob_HeiBanVessel::Arrived(Goods& goods) {
  if (const Ref<Qob_Paper> paper = goods.node().Get<Qob_Paper>()) paper->SwitchCTFun(true);
}

Vec3 Qob_HeiBanVessel::Clamped(Vec3 local) {
  local.x = std::min(std::max(local.x, kMinX), kMaxX);
  // There is no lower limit: a paper keeps whatever low position the base gives it.
  local.y = std::min(local.y, kMaxY);
  return local;
}

Vec3 Qob_HeiBanVessel::GetEndPosInVessel(Goods& goods, Vec3 dropPos) {
  return Clamped(Base::GetEndPosInVessel(goods, dropPos));
}

// The jellyfish

void Qob_ShuiMuTool::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &Qob_ShuiMuTool::Wobble);
}

void Qob_ShuiMuTool::Wobble() {
  // Counted before the skeleton is looked for, so a tap that plays nothing counts too.
  MyFlurry::LogEvent("设计衣服房间水母的点击次数");
  if (!theSpine) {
    const Ref<Node> child = node().Find("theSpine");
    theSpine = child ? child->Get<Skeleton>() : Ref<Skeleton>();
  }
  if (!theSpine || animaArr.empty()) return;
  theSpine->Play(animaArr[Random::Range(0, static_cast<int>(animaArr.size()))]);
  // Queued behind the random animation, so the jellyfish returns to its looping rest.
  theSpine->Queue("moren", true);
}

// Water toys

Ref<SpriteRenderer> Qob_WaterToy::WaterPic() {
  if (!waterPic) waterPic = ChildPicture(node(), "waterPic");
  return waterPic;
}

void Qob_WaterToy::InitAll() {
  Base::InitAll();
  if (const Ref<SpriteRenderer> wet = WaterPic()) SetAlpha(*wet, 0);
}

void Qob_WaterToy::InWaterFun(MaskInteraction theType) {
  if (const Ref<SpriteRenderer> wet = WaterPic()) SetAlpha(*wet, 1);
  // None leaves the present mask alone; TouchDown is what clears it.
  if (theType != MaskInteraction::None) SetMask(theType);
}

void Qob_WaterToy::TouchDown() {
  Base::TouchDown();
  if (const Ref<SpriteRenderer> wet = WaterPic()) SetAlpha(*wet, 0);
  SetMask(MaskInteraction::None);
}

void Qob_WaterToy::SetMask(MaskInteraction type) {
  for (const Ref<SpriteRenderer>& picture : node().GetAllBelow<SpriteRenderer>(Search::All)) {
    picture->maskInteraction = type;
  }
}

}  // namespace tt
