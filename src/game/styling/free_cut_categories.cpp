/*
 * Runs the tool trays: each makes its buttons once, slides in and out, and keeps its chosen tool
 * for its next showing. A tap goes to UIHairFreeCutData::ChangeTool, and the shown tray hears of
 * it through OnToolChanged and moves the highlight. The washing tray also turns a drag into shower
 * movement and passes the point on through OnMoveShower. The dyeing tray writes the chosen dye
 * into the shared state, with a separate swatch and scroll place for bowl and can.
 */
#include "game/styling/free_cut_categories.h"

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/maker/hair_colors.h"

namespace tt {

DEFINE_TYPE(UIHairFreeCutCateItem);
DEFINE_TYPE(UIHairFreeCutCateXi);
DEFINE_TYPE(UIHairFreeCutCateJian);
DEFINE_TYPE(UIHairFreeCutCateJuan);
DEFINE_TYPE(UIHairColorItem);
DEFINE_TYPE(UIHairFreeCutCateRan);

namespace {

using enum HairFreeCutToolType;

constexpr float kSwatchPop = 0.2f;

}  // namespace

// Every tray

void UIHairFreeCutCateItem::SetUp() {
  // Start and Show both come here, so without the flag the buttons and their click handlers would
  // be made twice.
  if (isSetUp) return;
  isSetUp = true;
  MakeButtons();
  // MakeButtons must add at least one button, since front() of an empty list is undefined. The raw
  // pointer stays good as btns grows, because the vector holds pointers to the buttons.
  current = btns.front().get();
  current->SetSelected(true);
  // A slide that names no part moves the whole tray.
  for (FreeCutSlide& slide : slides) {
    if (!slide.target) slide.target = node();
    slide.target->Require<UiRect>().SetAnchoredPosition(slide.hidden);
  }
}

FreeCutToolBtn& UIHairFreeCutCateItem::AddButton(std::string_view path, HairFreeCutToolType tool) {
  btns.push_back(std::make_unique<FreeCutToolBtn>(node().Child(path), tool));
  return *btns.back();
}

void UIHairFreeCutCateItem::SlideTo(bool shown) {
  // Hide does not call SetUp, so a slide may still have no target here; it is passed over.
  for (const FreeCutSlide& slide : slides)
    if (slide.target)
      Tweens::AnchorMove(slide.target->Require<UiRect>(), shown ? slide.shown : slide.hidden, SlideTime);
}

void UIHairFreeCutCateItem::Show() {
  SetUp();
  // The hand holds this panel's button even when the tool is the one that a panel now gone last held.
  UIHairFreeCutData::BindTool(*current);
  // Added after BindTool, so this tray does not hear the change it has just made itself; its
  // highlight is already right. The member is virtual, so the dyeing tray gets its own override.
  UIHairFreeCutData::OnToolChanged().Add(this, &UIHairFreeCutCateItem::OnToolChanged);
  SlideTo(true);
}

void UIHairFreeCutCateItem::Hide() {
  UIHairFreeCutData::OnToolChanged().Remove(this, &UIHairFreeCutCateItem::OnToolChanged);
  SlideTo(false);
}

void UIHairFreeCutCateItem::OnToolChanged() {
  // Matched by kind. A tool of another tray is not found and leaves this tray's choice as it was;
  // going from Scissors to Comb switches the first button off and the second on.
  const auto chosen = std::ranges::find(btns, UIHairFreeCutData::CurrentToolType, &FreeCutToolBtn::toolType);
  if (chosen == btns.end()) return;
  if (current) current->SetSelected(false);
  current = chosen->get();
  current->SetSelected(true);
}

// Washing

void UIHairFreeCutCateXi::MakeButtons() {
  // Built here and not through AddButton because the shower needs its own class; the cast relies
  // on it being the last one pushed. Standing first, it is the tray's opening choice.
  btns.push_back(std::make_unique<FreeCutToolShower>(node().Child("shower")));
  shower = static_cast<FreeCutToolShower*>(btns.back().get());
  AddButton("desk/shampoo", Shampoo);
  AddButton("desk/hairDrier", HairDrier);
  PointerTrigger& drag = node().Child("shower").GetOrAdd<PointerTrigger>();
  drag.onBeginDrag.Add(this, &UIHairFreeCutCateXi::BeginShower);
  drag.onDrag.Add(this, &UIHairFreeCutCateXi::DragShower);
  drag.onEndDrag.Add(this, &UIHairFreeCutCateXi::EndShower);
}

void UIHairFreeCutCateXi::BeginShower(const PointerEvent& /*event*/) {
  shower->StartUse();
  // Ends a sound still held from an earlier drag before its id is overwritten, or nothing here
  // could stop it later.
  StopSound(showerAudioId);
  showerAudioId = PlaySound(SoundType::cat_shower_tub, true);
  UIHairFreeCutData::ChangeTool(*shower);
}

void UIHairFreeCutCateXi::DragShower(const PointerEvent& event) {
  const Ref<Canvas> canvas = node().GetAbove<Canvas>();
  const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
  if (!camera) return;
  Vec3 point = camera->ScreenToWorld(event.position);
  // Flattened for the listeners; DoMove takes just x and y and keeps the shower's own depth.
  point.z = 0;
  shower->DoMove(point);
  UIHairFreeCutData::OnMoveShower()(point);
}

void UIHairFreeCutCateXi::EndShower() {
  StopSound(showerAudioId);
  showerAudioId = 0;
  shower->StopUse();
  shower->StopMove();
}

// Cutting and styling

void UIHairFreeCutCateJian::MakeButtons() {
  // Also the shared state's initial tool, so on a fresh state Show merely binds this button and no
  // change event fires.
  AddButton("scissors", Scissors);
  AddButton("clipper", HairClipper);
  AddButton("Rogaine", Rogaine);
  AddButton("comb", Comb);
  AddButton("comb2", Comb2);
}

void UIHairFreeCutCateJuan::MakeButtons() {
  AddButton("wave1", Wave1);
  AddButton("wave2", Wave2);
  AddButton("straight", Straight);
  AddButton("braid", Braid);
}

// Dyeing

void UIHairFreeCutCateRan::MakeButtons() {
  AddButton("bowl", Color_Single);
  AddButton("can", Color_Gradient);
  // The dye shows in the bowl and in the can, at rest and in the hand.
  const auto fills = [](Node& tool, std::vector<Ref<Node>>& found) {
    tool.Visit([&](Node& part) {
      if (part.Name() == "fill" || part.Name() == "fill2") found.push_back(part);
    });
  };
  fills(node().Child("bowl"), bowlFills);
  fills(node().Child("can"), canFills);
  sr = node().Child("colors").Require<ScrollView>();
  // One swatch for each colour of the hair palette, the same as the character maker's.
  for (const HairColorItem& colour : HairColorConfig::Instance().configs) {
    Node& view = Instantiate(swatch, sr->content->node());
    UIHairColorItem& item = view.GetOrAdd<UIHairColorItem>();
    item.baseColor = colour.Bottom();
    item.isGradient = colour.isGradient;
    item.color2 = colour.Top();
    if (const Ref<Node> top = view.Find("top")) top->Require<Graphic>().color = item.color2;
    if (const Ref<Node> bottom = view.Find("bottom")) bottom->Require<Graphic>().color = item.baseColor;
    // Taken before the push, so it equals the swatch's place in colorItems: 0 for the first.
    const int index = static_cast<int>(colorItems.size());
    view.SetName(fmt::format("swatch{}", index));
    view.Require<Button>().onClick.Add(this, [&item, index] {
      PlaySound(SoundType::dressup_item);
      UIHairFreeCutData::OnColorSelected()(item.baseColor, item.isGradient, item.color2, index);
    });
    colorItems.push_back(item);
  }
  UIHairFreeCutData::OnColorSelected().Add(this, &UIHairFreeCutCateRan::OnColorSelected);
  Mark(singleIdx);
}

void UIHairFreeCutCateRan::Show() {
  UIHairFreeCutCateItem::Show();
  // The first showing picks swatch 0 by a direct call, so other listeners of the event are not
  // told. The base Show must come first: it makes the bowl current, and OnColorSelected files the
  // choice by the current tool.
  if (!singleSelected && !colorItems.empty()) {
    singleSelected = true;
    const UIHairColorItem& first = *colorItems.front();
    OnColorSelected(first.baseColor, first.isGradient, first.color2, 0);
  }
}

void UIHairFreeCutCateRan::OnColorSelected(Color fill, bool isGradient, Color second, int index) {
  UIHairFreeCutData::fillColor = fill;
  UIHairFreeCutData::isGradient = isGradient;
  UIHairFreeCutData::gradientColor = second;
  // Choosing swatch 3 with the bowl sets singleIdx to 3 and leaves gradientIdx alone; with the can
  // it is the other way round.
  if (UIHairFreeCutData::CurrentToolType == Color_Single) {
    singleIdx = index;
    for (const Ref<Node>& bowlFill : bowlFills) bowlFill->Require<Graphic>().color = fill;
  } else {
    gradientIdx = index;
    for (const Ref<Node>& canFill : canFills) canFill->Require<Graphic>().color = isGradient ? second : fill;
  }
  Mark(index);
}

void UIHairFreeCutCateRan::Mark(int index) {
  for (size_t i = 0; i < colorItems.size(); ++i) colorItems[i]->node().Child(0).SetActive(static_cast<int>(i) == index);
}

void UIHairFreeCutCateRan::OnToolChanged() {
  UIHairFreeCutCateItem::OnToolChanged();
  sr->StopMovement();
  int marked = singleIdx;
  if (UIHairFreeCutData::CurrentToolType == Color_Single) {
    // The list still stands where the other tool left it, so that place is saved for the can
    // before the bowl's own is restored. In the opposite order the can's place would be lost.
    gradientPos = sr->NormalizedPosition().y;
    sr->SetNormalizedPosition({0, singlePos});
  } else if (UIHairFreeCutData::CurrentToolType == Color_Gradient) {
    singlePos = sr->NormalizedPosition().y;
    sr->SetNormalizedPosition({0, gradientPos});
    marked = gradientIdx;
    if (!gradientSelected && !colorItems.empty()) {
      gradientSelected = true;
      const UIHairColorItem& first = *colorItems.front();
      OnColorSelected(first.baseColor, first.isGradient, first.color2, 0);
      marked = 0;
    }
  }
  for (const Ref<UIHairColorItem>& item : colorItems) {
    // An earlier pop may still be running after quick changes; it is ended before the scale
    // restarts from 0.
    Tweens::Kill(item->node());
    item->node().SetLocalScale(Vec3(0));
    Tweens::Scale(item->node(), 1, kSwatchPop);
  }
  Mark(marked);
}

}  // namespace tt
