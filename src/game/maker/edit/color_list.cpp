/*
 * Shows the colours on offer for one part of the character and applies the one tapped. A
 * ColorScrollView fills itself with ItemColorBtn swatches the first time it is enabled, one a
 * frame, while the maker's InitDone is false. A tap on a swatch stores its key in the maker
 * controller, recolours the edited look and then repaints the part's icons in the item list. Eyes
 * go another way: their buttons are already in the scene, and colour and shape are read from the
 * look itself. The view remembers the mark of the chosen swatch, so that one mark at most is lit.
 */
#include "game/maker/edit/color_list.h"

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/enums/sound_type.h"
#include "game/maker/edit/item_btn.h"
#include "game/maker/edit/make_type_btn_panel.h"
#include "game/maker/edit/maker_ui.h"
#include "game/maker/edit/maker_widgets.h"
#include "game/maker/edit/part_list.h"
#include "game/maker/edit/skin_icon.h"
#include "game/maker/hair_colors.h"
#include "game/maker/make_chara_ctrl.h"
#include "game/maker/make_chara_dont_destroy.h"

namespace tt {

DEFINE_TYPE(ColorScrollView);
DEFINE_TYPE(ItemColorBtn);

namespace {

using enum ClothesPartType;

constexpr float kGrowSeconds = 0.3f, kSettleSeconds = 0.1f;
constexpr std::string_view kKeyPrefix = "Color_";

const MakeCharaDataRead& Palettes() { return MakeCharaDataRead::Instance(); }
MakeCharaCtrl& Ctrl() { return MakeCharaCtrl::Instance(); }

/// The maker's key for the part's colour; null for a part without a palette of keys.
std::string* KeyOf(ClothesPartType part) {
  MakeCharaCtrl& ctrl = Ctrl();
  switch (part) {
    case figure:
      return &ctrl.CurFigureColorKeyName;
    case hair_front:
      return &ctrl.CurBangsColorKeyName;
    case hair_middle:
      return &ctrl.CurBraidColorKeyName;
    case hair_back:
      return &ctrl.CurBackwardnessColorKeyName;
    case mustache:
      return &ctrl.CurMustacheColorKeyName;
    case eyebrow:
      return &ctrl.CurBrowColorKeyName;
    case mouth:
      return &ctrl.CurMouthColorKeyName;
    case eyelash:
      return &ctrl.CurEyelashColorKeyName;
    default:
      return nullptr;
  }
}

// The mustache counts as hair here because it shares the hair's table of two-colour gradients.
bool IsHair(ClothesPartType part) {
  return Contains(std::initializer_list<ClothesPartType>{hair_front, hair_middle, hair_back, mustache}, part);
}

int ColorCount(ClothesPartType part) {
  if (IsHair(part)) return static_cast<int>(HairColorConfig::Instance().configs.size());
  switch (part) {
    case eyebrow:
      return static_cast<int>(Palettes().BrowColorData.size());
    case mouth:
      return static_cast<int>(Palettes().MouthColorData.size());
    case figure:
      return static_cast<int>(Palettes().FigureColorData.size());
    case eyelash:
      return static_cast<int>(Palettes().EyelashColorData.size());
    default:
      // No swatches for other parts; Fill then makes none but still sets InitDone.
      return 0;
  }
}

/// The list of that part, as the tab controller knows it.
Ref<ActivateScrollRect> ListOf(ClothesPartType part) {
  const Ref<MakeTypeBtnPanel> panel = MakeTypeBtnPanel::Existing();
  // Without the tab panel there is no list, and the repainting methods then do nothing.
  return panel ? panel->ListOf(part) : Ref<ActivateScrollRect>();
}

// Runs tint on the regular items of the part's list; the baby items are kept in a separate map and
// are not touched.
template <class F>
void ForRegular(ClothesPartType part, F&& tint) {
  if (const Ref<ActivateScrollRect> list = ListOf(part)) {
    for (const auto& [key, button] : list->ChildItems) {
      if (button) tint(*button);
    }
  }
}

}  // namespace

// ColorScrollView

void ColorScrollView::OnCreate() {
  const std::string& name = node().Name();
  // The part is the node's name up to its last underscore, since part names hold underscores
  // themselves: hair_front_x gives hair_front. A name without one is parsed whole, and a name that
  // is no part leaves CurTypeItem as it was.
  CurTypeItem = ParseEnum<ClothesPartType>(std::string_view(name).substr(0, name.rfind('_'))).value_or(CurTypeItem);
  CurContent = node().FindDeep("content");
}

void ColorScrollView::OnEnable() {
  // The swatches stay when the palette closes, so they are made once only.
  if (isInit) return;
  isInit = true;
  if (CurTypeItem == eye) return SetUpEyes();
  // Fill sets it true again at its end.
  Ctrl().InitDone = false;
  // Lasting, so that a palette closed while it fills still lets the maker take taps again.
  Routines::StartLasting(*this, Fill(ColorCount(CurTypeItem)));
}

void ColorScrollView::OnDisable() {
  curTweener.Kill();
  // Left at zero width, the palette opens from nothing next time, even if it was switched off
  // halfway through a tween.
  const Vec3 scale = node().LocalScale();
  node().SetLocalScale({0, scale.y, scale.z});
}

void ColorScrollView::ShowScaleSelf(bool isOpen) {
  // Stops a closing still under way, whose completion would otherwise switch off a palette just
  // reopened.
  curTweener.Kill();
  if (isOpen) {
    node().SetActive(true);
    curTweener = Tweens::ScaleX(node(), 1, kOpenSeconds);
    return;
  }
  // Already out of sight through a parent, it is switched off without a tween.
  if (!node().ActiveInHierarchy()) return node().SetActive(false);
  curTweener = Tweens::ScaleX(node(), 0, kCloseSeconds).OnComplete(this, [this] { node().SetActive(false); });
}

void ColorScrollView::ShowScaleFunc(int val) {
  // Only 1 opens; the same number is the size the swatches then grow or shrink to.
  ShowScaleSelf(val == 1);
  for (const auto& [key, button] : ChildObjs) {
    if (button) button->ShowFunc(val);
  }
}

Task ColorScrollView::Fill(int count) {
  const Ref<MakeTypeBtnPanel> panel = MakeTypeBtnPanel::Existing();
  const Ref<Node> model = panel ? panel->ItemBtnColorObj : Ref<Node>();
  // Model and content are tested on each round because frames pass between rounds and either may
  // go meanwhile. If there is no panel the loop is skipped, and InitDone is still set below.
  for (int i = 0; i < count && model && CurContent; ++i) {
    // Keys count from zero, so three colours give Color_0 to Color_2; the tables must use the same
    // keys.
    const std::string key = fmt::format("{}{}", kKeyPrefix, i);
    Node& made = Duplicate(*model, CurContent);
    made.SetName(key);
    made.SetActive(true);
    ItemColorBtn& button = made.Require<ItemColorBtn>();
    // Set before the swatch can be marked, as SetObjActive keeps the chosen mark on the view.
    button.colorScrollView = this;
    button.SetItemColor(key, CurTypeItem);
    const std::string* current = KeyOf(CurTypeItem);
    // For the other parts no swatch is marked while filling; they wait for Choose or a tap.
    if (current && *current == key && (IsHair(CurTypeItem) || CurTypeItem == eyelash)) {
      button.SetObjActive(true);
    }
    ChildObjs[key] = button;
    co_await EndOfFrame();
  }
  isFilled = true;
  Ctrl().InitDone = true;
}

void ColorScrollView::Choose(const std::string& colorKey) {
  if (const Ref<ItemColorBtn>* button = ChildObjs.Find(colorKey); button && *button)
    return (*button)->SetObjActive(true);
  // A key without a swatch, such as one not filled in yet, leaves no colour marked.
  if (CurSelectedColorItemBtn) CurSelectedColorItemBtn->SetActive(false);
}

void ColorScrollView::SetUpEyes() {
  eyeBgTf = node().FindDeep("bg");
  eyeBtnTf = node().FindDeep("btns");
  UpdateEyeColor();
  if (eyeBtnTf) {
    for (int i = 0; i < std::min(eyeBtnTf->ChildCount(), kEyeColors); ++i) {
      if (const Ref<Button> button = eyeBtnTf->Child(i).Get<Button>()) {
        // Eye colours count from 1 and children from 0, so the first button sets colour 1.
        button->onClick.Add(this, [this, i] { TapEyeColor(i + 1); });
      }
    }
  }
  Ctrl().InitDone = true;
}

void ColorScrollView::UpdateEyeColor() {
  const MakeCharaData* look = MakerUi::EditedLook();
  if (!look || !eyeBtnTf) return;
  const EyeInfo eye = look->GetEyeInfo();
  if (eyeBgTf) {
    // Shapes count from 1 too: shape 3 shows child 2 and hides the rest.
    for (int i = 0; i < eyeBgTf->ChildCount(); ++i) eyeBgTf->Child(i).SetActive(i == eye.shape - 1);
  }
  for (int i = 0; i < std::min(eyeBtnTf->ChildCount(), kEyeColors); ++i) {
    Node& button = eyeBtnTf->Child(i);
    // The button's first child is its mark.
    if (button.ChildCount() > 0) button.Child(0).SetActive(eye.color == i + 1);
  }
}

void ColorScrollView::TapEyeColor(int color) {
  MakeCharaData* look = MakerUi::EditedLook();
  if (!look || !MakerUi::IsReady()) return;
  MakerUi::Play(SoundType::makeup_color);
  // The look must change before the skin is combined from it, and before UpdateEyeColor reads the
  // mark's place back from it.
  look->ChangeEyeColor(color);
  MakeCharaDontDestroy::UpdateCombinedSkin(*look);
  look->isDefault = false;
  UpdateEyeColor();
}

void ColorScrollView::UpdateAllHairColor(ClothesPartType typeItem) {
  const Ref<ActivateScrollRect> list = ListOf(typeItem);
  if (!list) return;
  // A baby's items are all repainted; the regular list below skips inactive items and the styles
  // that take no colour.
  if (MakerUi::IsEditingBaby()) {
    for (const auto& [key, button] : list->BabyChildItems) {
      if (button) button->UpdateHairColor(typeItem);
    }
    return;
  }
  for (const auto& [key, button] : list->ChildItems) {
    if (button && button->node().ActiveSelf() && !Contains(MakeCharaDontDestroy::NoColorHair, key)) {
      button->UpdateHairColor(typeItem);
    }
  }
}

void ColorScrollView::UpdateAllMustacheColor() {
  ForRegular(mustache, [](ItemBtn& button) { button.UpdateMustacheColor(mustache); });
}

void ColorScrollView::UpdateAllBrowColor() {
  ForRegular(eyebrow, [](ItemBtn& button) { button.UpdateBrowColor(eyebrow); });
}

void ColorScrollView::UpdateAllEyelashColor() {
  ForRegular(eyelash, [](ItemBtn& button) { button.UpdateEyelashColor(eyelash); });
}

void ColorScrollView::UpdateAllMouthColor() {
  // There is nothing to repaint for a baby, as ForRegular reaches the regular items only.
  if (MakerUi::IsEditingBaby()) return;
  ForRegular(mouth, [](ItemBtn& button) { button.UpdateMouthColor(mouth); });
}

// ItemColorBtn

void ItemColorBtn::OnCreate() {
  Selected = node().Find("Selected");
  if (!colorScrollView) colorScrollView = node().GetAbove<ColorScrollView>();
  if (const Ref<Button> button = node().Get<Button>()) button->onClick.Add(this, &ItemColorBtn::Click);
  // Starts at nothing so that ShowFunc has something to grow from; OnDisable goes back to the same
  // state.
  MakerUi::SetSize(node(), 0);
}

void ItemColorBtn::OnEnable() { ShowFunc(1); }

void ItemColorBtn::OnDisable() {
  CurTween.Kill();
  MakerUi::SetSize(node(), 0);
}

void ItemColorBtn::SetItemColor(std::string colorKeyName, ClothesPartType part) {
  CurColorKeyName = std::move(colorKeyName);
  typeItem = part;
  const Ref<Node> swatch = node().FindDeep("Color1");
  if (!swatch) return;
  // Hair has a top and a bottom colour and is drawn as a gradient; the other parts get one flat
  // colour from their own table.
  if (IsHair(part)) {
    const auto [top, bottom] = MakerUi::HairColors(CurColorKeyName);
    if (const Ref<CustomGradient> gradient = swatch->GetBelow<CustomGradient>(Search::All)) {
      gradient->node().SetActive(true);
      gradient->horizental = true;
      gradient->SetGradientColor(top, bottom);
    }
    return;
  }
  const ColorTable* palette = part == eyebrow   ? &Palettes().BrowColorData
                              : part == mouth   ? &Palettes().MouthColorData
                              : part == figure  ? &Palettes().FigureColorData
                              : part == eyelash ? &Palettes().EyelashColorData
                                                : nullptr;
  if (const Ref<Image> image = swatch->Get<Image>(); image && palette) {
    image->color = MakerUi::PaletteColor(*palette, CurColorKeyName);
  }
  // These take the part and not this swatch's key, so filling a palette does not put each colour
  // on the icons in turn.
  if (part == eyebrow) ColorScrollView::UpdateAllBrowColor();
  if (part == mouth) ColorScrollView::UpdateAllMouthColor();
  if (part == eyelash) ColorScrollView::UpdateAllEyelashColor();
}

void ItemColorBtn::Click() {
  MakeCharaData* look = MakerUi::EditedLook();
  if (!look || !MakerUi::IsReady()) return;
  MakerUi::ClickEffect(node());
  MakerUi::Play(SoundType::makeup_color);
  SetObjActive(true);
  // Key and look are both changed before the icons are repainted, so that neither still holds the
  // old colour by then.
  if (std::string* key = KeyOf(typeItem)) *key = CurColorKeyName;
  MakeCharaDontDestroy::MakeCharaSetColor(*look, typeItem, CurColorKeyName);
  if (typeItem == hair_front || typeItem == hair_middle || typeItem == hair_back) {
    ColorScrollView::UpdateAllHairColor(typeItem);
  } else if (typeItem == mustache) {
    ColorScrollView::UpdateAllMustacheColor();
  } else if (typeItem == eyebrow) {
    ColorScrollView::UpdateAllBrowColor();
  } else if (typeItem == mouth) {
    ColorScrollView::UpdateAllMouthColor();
  } else if (typeItem == eyelash) {
    ColorScrollView::UpdateAllEyelashColor();
  }
  // A new skin colour alone leaves a default look marked as default; any other part's colour makes
  // it the player's own.
  if (typeItem != figure) look->isDefault = false;
}

void ItemColorBtn::SetObjActive(bool isActive) {
  // The old mark goes off before this one is lit. In the other order, a tap on the swatch already
  // chosen would put out its own mark.
  if (colorScrollView && colorScrollView->CurSelectedColorItemBtn) {
    colorScrollView->CurSelectedColorItemBtn->SetActive(false);
  }
  if (Selected) Selected->SetActive(isActive);
  if (colorScrollView) colorScrollView->CurSelectedColorItemBtn = Selected;
}

void ItemColorBtn::ShowFunc(int val) {
  // Opening and closing may follow each other quickly, and two tweens must not pull at one size.
  CurTween.Kill();
  CurTween = MakerUi::GrowTo(*this, node(), static_cast<float>(val), kGrowSeconds, kSettleSeconds);
}

}  // namespace tt
