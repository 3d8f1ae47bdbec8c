/*
 * Moves the hand that brings the tools, and gives the tools the moves they have in common.
 * ShowShouGroupFun shows a slot and slides the hand in; its arrival starts the idle wiggle. A tool
 * that is taken calls HideHandGroup, which stops the wiggle, slides the hand out and hides the
 * slots. Slide, wiggle and upright turn are tweens on the same node, so each kills what runs there
 * before it starts. A tool let go too soon falls through DropOut, and BackToRest puts it into its
 * slot for the next round.
 */
#include "game/places/hospital/treatment/treatment_tool.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "game/core/entity/effect.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/places/hospital/treatment/hospital_mini_game.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(HandGroupTool);
DEFINE_TYPE(MouthHitTar);
DEFINE_TYPE(HeadHitTar);
DEFINE_TYPE(TreatmentToolBase);

namespace {

constexpr float kSlideInSeconds = 0.5f, kSlideOutSeconds = 0.3f;
constexpr float kFirstWiggle = 2, kWiggleEvery = 3;
constexpr float kWiggleDegrees = 10, kWiggleSeconds = 1, kUprightSeconds = 0.3f;
constexpr int kWiggleSwings = 4;

}  // namespace

// The hand

void HandGroupTool::OnCreate() {
  if (node().ChildCount() == 0) return;
  for (const Ref<Node>& slot : node().Child(0).CopyOfChildren()) {
    slot->SetActive(false);
    // Keyed by the node's name, which ShowShouGroupFun looks up with EnumName: a slot named
    // otherwise is never shown.
    toolDic[slot->Name()] = slot;
  }
}

void HandGroupTool::Start() {
  MiNiEvent::SetShouGroupHint().Add(this, &HandGroupTool::SetShouGroupHint);
  MiNiEvent::HideHandGroup().Add(this, &HandGroupTool::HideHandGroupCallBack);
}

void HandGroupTool::OnDestroy() {
  UnRepeatingCheckFun();
  Tweens::Kill(node());
  MiNiEvent::SetShouGroupHint().Remove(this, &HandGroupTool::SetShouGroupHint);
  MiNiEvent::HideHandGroup().Remove(this, &HandGroupTool::HideHandGroupCallBack);
}

void HandGroupTool::InitHandFun() {
  Tweens::Kill(node());
  Vec3 at = node().LocalPosition();
  at.x = hideX;
  node().SetLocalPosition(at);
  node().SetLocalAngles(Vec3(0));
  for (const auto& [name, slot] : toolDic) {
    if (slot) slot->SetActive(false);
  }
}

void HandGroupTool::ShowShouGroupFun(StepType toolName, Action callback) {
  const std::string name = EnumName(toolName);
  if (const auto slot = toolDic.find(name); slot != toolDic.end() && slot->second) {
    slot->second->SetActive(true);
    SetToolsTouch(false);
  } else {
    Log::Error("显示道具失败:{}", name);
  }
  // The hand comes in even if no slot was found, and the callback still runs. Killing first keeps
  // a slide out that is still under way from pulling against this one.
  Tweens::Kill(node());
  Tweens::LocalMoveX(node(), showX, kSlideInSeconds).OnComplete(this, [this, callback] {
    MiNiEvent::SetShouGroupHint()(true);
    if (callback) callback();
    SetToolsTouch(true);
  });
}

void HandGroupTool::HideShouGroupFun(Action callback) {
  UnRepeatingCheckFun();
  Tweens::Kill(node());
  Tweens::LocalMoveX(node(), hideX, kSlideOutSeconds).OnComplete(this, [this, callback] {
    for (const auto& [name, slot] : toolDic) {
      if (slot) slot->SetActive(false);
    }
    if (callback) callback();
  });
}

void HandGroupTool::SetToolsTouch(bool can) {
  for (const Ref<TouchItem>& tool : node().GetAllBelow<TouchItem>()) tool->SetCanTouch(can);
}

void HandGroupTool::SetShouGroupHint(bool isShow) {
  if (isShow) {
    RepeatingCheckFun();
  } else {
    UnRepeatingCheckFun();
  }
}

void HandGroupTool::RepeatingCheckFun() {
  // However often the hint is asked for, a single wiggle routine runs; the flag is cleared again
  // in UnRepeatingCheckFun.
  if (std::exchange(isShowing, true)) return;
  wiggling = StartRoutine(Wiggle());
}

void HandGroupTool::UnRepeatingCheckFun() {
  if (!std::exchange(isShowing, false)) return;
  wiggling.Stop();
  Tweens::Kill(node());
  Tweens::LocalRotate(node(), Vec3(0), kUprightSeconds);
}

Task HandGroupTool::Wiggle() {
  co_await Seconds(kFirstWiggle);
  while (true) {
    ShowGroupHintFun();
    co_await Seconds(kWiggleEvery);
  }
}

void HandGroupTool::ShowGroupHintFun() {
  Tweens::Kill(node());
  // A punch swings about the angle it starts from, so a tilt left by an interrupted wiggle is
  // taken out first.
  node().SetAngles(Vec3(0));
  Tweens::PunchRotation(node(), {0, 0, kWiggleDegrees}, kWiggleSeconds, kWiggleSwings);
}

// What the tools share

Tween TreatTool::DropOut(Node& tool, float minSeconds) {
  // From y = 7 the fall is 20 units and takes 1 second, from y = -3 half a second. Tools that go
  // back pass kMinDropSeconds, which is longer than the hand's slide out of 0.3 seconds: even one
  // dropped as soon as it was taken lands after the hand has hidden its slots.
  const float seconds = std::max(std::abs(tool.Position().y - kDropToY) * kDropSecondsPerUnit, minSeconds);
  return Tweens::MoveY(tool, kDropToY, seconds);
}

Ref<Collider> TreatTool::HitBox(const Node& tool) {
  if (const Ref<Node> box = tool.Find("hitBox")) {
    if (const Ref<Collider> own = box->Get<Collider>()) return own;
  }
  return tool.Get<Collider>();
}

void TreatTool::LeaveHand(Node& tool, const Node& game) { tool.SetParent(game.Parent(), Keep::World); }

// Spawned under the screen, which stands in the place, so that it shows over the screen's sorting group.
void TreatTool::Sparkle(Vec3 at) {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  Ref<Node> screen;
  if (place) {
    if (const Ref<HospitalMiniGameTool> tool = place->GetBelow<HospitalMiniGameTool>()) screen = tool->node();
  }
  // Without an open screen the sparkle goes under the place itself.
  const GoData made = SpawnManager::CreatEffect(EffectBaseIdType::buLing, screen ? screen : place, at);
  if (const auto effect = made.entityBase.As<Effect>()) effect->SetSortingOrder(kSparkleOrder);
}

void TreatTool::Finish(TouchItem& tool) {
  tool.SetCanTouch(false);
  TouchFrame::RemoveTouchItem_Up(tool, true);
}

// The tools that go back to their slots

void TreatmentToolBase::OnCreate() {
  Base::OnCreate();
  rootParent = node().Parent();
}

void TreatmentToolBase::OnDestroy() {
  Tweens::Kill(node());
  Base::OnDestroy();
}

void TreatmentToolBase::InitToolFun() {
  isUsed = false;
  BackToRest();
  SetLocalAngle(Vec3(0));
}

void TreatmentToolBase::BackToRest() {
  // Changing the parent with Keep::Local does not place the tool, so its position is set
  // afterwards. The angle is left alone here; InitToolFun resets that too.
  if (rootParent) node().SetParent(rootParent, Keep::Local);
  SetLocalPos(rootPos);
}

}  // namespace tt
