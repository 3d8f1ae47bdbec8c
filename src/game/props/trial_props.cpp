/*
 * Three trial pieces: a figure sized by its place on the floor, a doll that reacts to what its
 * hands are given, and a panel handle that tells a tap from a slide. The doll runs on the events
 * of its hands: an arrival picks a motion by the node name of the goods, and a removal goes back
 * to idle.
 */
#include "game/props/trial_props.h"

#include <map>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas.h"
#include "game/core/util/my_extension.h"
#include "game/vessels/hand_slot.h"

namespace tt {

DEFINE_TYPE(MermaidChara);
DEFINE_TYPE(Test_AnimMermain);
DEFINE_TYPE(Test_BP_OpenBtn);

namespace {

constexpr std::string_view kIdle = "moren", kKettle = "kettle";
constexpr float kClickPixels = 100;

const std::map<std::string_view, std::vector<std::string_view>>& LeftHandMotions() {
  static const std::map<std::string_view, std::vector<std::string_view>> motions{
      {"cake", {"chi", "wen", "wen2", "yihuo"}},
      {"bag", {"bao1", "bao2", "bao3"}},
      {kKettle, {"shuihu1"}},
      {"gift", {"kan1", "liwu1", "liwu2", "liwu3"}}};
  return motions;
}

}  // namespace

void MermaidChara::TouchDown() {
  Base::TouchDown();
  // Killed after the base call, so that a tween started there cannot fight with the scale that
  // dragging sets.
  scaleTween.Kill();
}

void MermaidChara::TouchUp() {
  Base::TouchUp();
  scaleTween.Kill();
}

void MermaidChara::OnTouchDragMoving() {
  Base::OnTouchDragMoving();
  // Taken from defScale each time, so the shrinking does not add up: with 1 and a state of 0.2 it
  // stays 0.8 however often this runs.
  SetLocalScale(defScale - InterExtension::UpdatePerspectiveState(pos()));
}

void Test_AnimMermain::InitAll() {
  Base::InitAll();
  ListSlots();
  skAnim = node().GetBelow<Skeleton>();
  lHandVessel = FindChild<CharaHandVessel>(node(), "LHandFollower");
  rHandVessel = FindChild<CharaHandVessel>(node(), "RHandFollower");
  lHandVessel->onChildAdded.Add(this, &Test_AnimMermain::OnInLeftHand);
  rHandVessel->onChildAdded.Add(this, &Test_AnimMermain::OnInRightHand);
  for (const Ref<CharaHandVessel>& hand : {lHandVessel, rHandVessel}) {
    hand->onChildRemoved.Add(this, [this] { skAnim->Loop(kIdle); });
  }
}

void Test_AnimMermain::OnInLeftHand(Goods& goods) {
  const auto motions = LeftHandMotions().find(goods.node().Name());
  if (motions != LeftHandMotions().end()) PlayOneOf(motions->second);
}

void Test_AnimMermain::OnInRightHand(Goods& goods) {
  // Tested before the table, which lists the kettle too: it stays in the right hand, while other
  // listed goods move to the left.
  if (goods.node().Name() == kKettle) return PlayOneOf({"shuihu2", "shuihu3"});
  if (!LeftHandMotions().contains(goods.node().Name())) return;
  // Out before in, as a removal loops the idle motion and would otherwise cut off what the left
  // hand starts.
  rHandVessel->OutVessel(goods);
  lHandVessel->InVessel(goods, CharaHandVessel::kInHandScale, false);
}

void Test_AnimMermain::PlayOneOf(const std::vector<std::string_view>& animNames) {
  skAnim->Play(Random::Pick(animNames));
  skAnim->Queue(kIdle, true);
}

void Test_BP_OpenBtn::OnPointerDown(const PointerEvent& event) {
  canClick = true;
  if (canUse) startScreenPos = event.position;
}

void Test_BP_OpenBtn::OnPointerUp(const PointerEvent& event) {
  // Going from (0, 0) to (60, 80) is 100 pixels, which is already no tap.
  canClick = canClick && glm::distance(startScreenPos, event.position) < kClickPixels;
}

void Test_BP_OpenBtn::OnPointerClick(const PointerEvent& event) {
  if (canUse && canClick) onMouseClick(event);
  if (isPassEventNext) PassEvent(event, PointerMessage::Click);
}

void Test_BP_OpenBtn::OnDrag(const PointerEvent& event) {
  SetPosY(node(), node().GetAbove<Canvas>()->ViewCamera()->ScreenToWorld(event.position).y);
}

}  // namespace tt
