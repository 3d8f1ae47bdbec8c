/*
 * Names and drives the free-cut tool buttons and holds the one current tool that the trays share.
 * A tap on a button is counted, sounded and handed to ChangeTool, which records the tool and then
 * tells the listeners of OnToolChanged. The shower does without the two looks and is worked
 * through StartUse, DoMove, StopUse and StopMove during a drag.
 */
#include "game/styling/free_cut_tools.h"

#include "engine/ui/button.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/ui_rect.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/services/analytics.h"

namespace tt {

namespace {

constexpr float kShowerGlide = 0.2f;

}  // namespace

// The names are literals, so the view kept in evtName stays valid. A number outside the enum gives
// an empty name.
std::string_view ToolEventName(HairFreeCutToolType tool) {
  using enum HairFreeCutToolType;
  switch (tool) {
    case Water:
      return "淋浴";
    case Shampoo:
      return "沐浴露";
    case HairDrier:
      return "吹风机";
    case Scissors:
      return "剪刀";
    case HairClipper:
      return "推子";
    case Rogaine:
      return "生长药水";
    case Comb:
      return "梳子";
    case Comb2:
      return "大梳子";
    case Wave1:
      return "小卷";
    case Wave2:
      return "大卷";
    case Straight:
      return "直发";
    case Braid:
      return "辫子";
    case Color_Single:
      return "染发";
    case Color_Gradient:
      return "漂染";
  }
  return {};
}

// Buttons

FreeCutToolBtn::FreeCutToolBtn(Node& view, HairFreeCutToolType toolType)
    : view(view), toolType(toolType), evtName(ToolEventName(toolType)) {
  // For the shower both looks stay null, which is why its SetSelected must do nothing.
  if (toolType != HairFreeCutToolType::Water) {
    defaultObj = view.Child(0);
    anim = view.Child(1);
    anim->SetActive(false);
    defaultObj->SetActive(true);
  }
  if (const Ref<Button> button = view.Get<Button>()) {
    button->onClick.Add(this, [this] {
      // Counted before ChangeTool, which returns early for the tool already in hand, so repeated
      // taps count too.
      MyFlurry::LogEvent(fmt::format("自由美发{}工具的点击次数", evtName));
      PlaySound(SoundType::dressup_item);
      UIHairFreeCutData::ChangeTool(*this);
    });
  }
}

void FreeCutToolBtn::SetSelected(bool selected) {
  defaultObj->SetActive(!selected);
  anim->SetActive(selected);
}

FreeCutToolShower::FreeCutToolShower(Node& view)
    : FreeCutToolBtn(view, HairFreeCutToolType::Water),
      effect1(view.Find("particles")),
      effect2(view.Find("waterfog")) {}

void FreeCutToolShower::StartUse() {
  for (const Ref<Node>& effect : {effect2, effect1})
    if (effect) effect->SetActive(true);
}

void FreeCutToolShower::StopUse() {
  for (const Ref<Node>& effect : {effect1, effect2})
    if (effect) effect->SetActive(false);
}

void FreeCutToolShower::DoMove(Vec3 worldPoint) {
  UiRect& rect = view->Require<UiRect>();
  // Kept from the very first move: a later drag, begun while the shower is still gliding home,
  // would otherwise take a halfway point for its resting place.
  if (!initPos) initPos = Vec3(rect.AnchoredPosition(), 0);
  view->SetPosition({worldPoint.x, worldPoint.y, view->Position().z});
}

void FreeCutToolShower::StopMove() {
  if (initPos) Tweens::AnchorMove(view->Require<UiRect>(), Vec2(*initPos), kShowerGlide);
}

// The shared state

void UIHairFreeCutData::ChangeTool(FreeCutToolBtn& button) {
  if (button.toolType == CurrentToolType) return;
  CurrentToolType = button.toolType;
  currentTool = button;
  // Fired last, so that listeners already read the new kind and button.
  OnToolChanged()();
}

void UIHairFreeCutData::BindTool(FreeCutToolBtn& button) {
  // With Scissors current, a new panel's scissors replace the reference and no event fires.
  // Another kind goes through ChangeTool, which does fire it.
  if (button.toolType == CurrentToolType) {
    currentTool = button;
  } else {
    ChangeTool(button);
  }
}

FreeCutToolBtn* UIHairFreeCutData::CurrentTool() { return currentTool.get(); }

void UIHairFreeCutData::Reset() {
  // The events keep their listeners; just the tool and the dye go back.
  CurrentToolType = HairFreeCutToolType::Scissors;
  fillColor = gradientColor = Color::White();
  isGradient = false;
  currentTool = nullptr;
}

Event<Color, bool, Color, int>& UIHairFreeCutData::OnColorSelected() {
  // Made at the first call, so static objects in other files can use it whatever their order of
  // construction.
  static Event<Color, bool, Color, int> event;
  return event;
}
Event<Vec3, float>& UIHairFreeCutData::CreateHairChangeEffect() {
  static Event<Vec3, float> event;
  return event;
}
Event<>& UIHairFreeCutData::OnToolChanged() {
  static Event<> event;
  return event;
}
Event<>& UIHairFreeCutData::OnCateChanged() {
  static Event<> event;
  return event;
}
Event<Vec3>& UIHairFreeCutData::OnMoveShower() {
  static Event<Vec3> event;
  return event;
}
Event<std::string>& UIHairFreeCutData::OnHairSampleChosed() {
  static Event<std::string> event;
  return event;
}

}  // namespace tt
