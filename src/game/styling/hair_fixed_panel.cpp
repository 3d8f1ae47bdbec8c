/*
 * Fills two scroll lists, one of hair colours and one of ready-made styles, and puts the tapped
 * entry on the character. InitAll builds the buttons; OnEditCopy then marks the entries that match
 * her hair and tints the style pictures. The fields colorTop and colorBottom hold the chosen dye:
 * a tapped colour overwrites them, DyeStyles paints the pictures with them and Save writes them
 * out. The colour list stands aside while the hair is freely cut and slides back once a style is
 * picked.
 */
#include "game/styling/hair_fixed_panel.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/character_data.h"
#include "game/characters/character_make_data_binder.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/enums/sound_type.h"
#include "game/maker/hair_colors.h"
#include "game/styling/beauty_panel.h"
#include "game/styling/hair_strands.h"

namespace tt {

DEFINE_TYPE(HairModelBtn);
DEFINE_TYPE(UIHairFixedPanel);

namespace {

using enum CharacterPartType;

constexpr float kSlideSeconds = 0.2f;
constexpr float kTapSpeed = 20;
constexpr std::string_view kReactions[] = {"xiaoyouxi/jingya", "huazhuang/kaixin", "huazhuang/shuiwangwangyan"};

// The image and the caller share the returned material, so a later Dye recolours the picture
// without going through the image.
MaterialPtr Dyeable(Image& image, std::string_view skinName) {
  const HairSkinData& span = HairSkinConfig::Get(skinName);
  MaterialPtr material = Material::Create(kPanelGradientShader);
  material->SetInt("_IsGradient", 1);
  material->SetFloat("_GradientBottom", span.uvStart);
  material->SetFloat("_GradientTop", span.uvEnd);
  image.material = material;
  return material;
}

// A null material is skipped because a style without back hair leaves its mat2 unset, and
// DyeStyles passes both without checking.
void Dye(const MaterialPtr& material, Color top, Color bottom) {
  if (!material) return;
  material->SetColor("_BlendColor", bottom);
  material->SetColor("_GradientColor", top);
}

// Looks at vertical speed alone, in either direction: at -19 or 19 a tap counts, at 20 it is
// dropped, so a press on a gliding list chooses nothing.
bool IsStill(const ScrollView& scroll) { return std::abs(scroll.velocity.y) < kTapSpeed; }

}  // namespace

ConfigRows<HairPanelConfigModel> UIHairData::Configs() {
  return ConfigManager::GetConfigModels<HairPanelConfigModel>();
}

Ref<UIHairFixedPanel>& UIHairFixedPanel::instance() {
  static Ref<UIHairFixedPanel> live;
  return live;
}

UIHairFixedPanel::~UIHairFixedPanel() = default;

// The scroll views must be found before the buttons are made, since both Make methods put their
// copies under a scroll view's content.
void UIHairFixedPanel::InitAll() {
  Base::InitAll();
  instance() = this;
  colorTf = node().Child("colorList").Require<UiRect>();
  colorScroll = node().Child("colorList/Scroll View").Require<ScrollView>();
  modelScroll = node().Child("itemlist/Scroll View").Require<ScrollView>();
  MakeColorItems();
  MakeModelItems();
}

// The colours are the hair palette's own, so that the mirror offers what the rest of the game dyes with.
void UIHairFixedPanel::MakeColorItems() {
  Node& tpl = node().Child("colorList/tpl");
  tpl.SetActive(false);
  Node& content = colorScroll->content->node();
  const std::vector<HairColorItem>& palette = HairColorConfig::Instance().configs;
  for (int idx = 0; idx < std::ssize(palette); ++idx) {
    Node& view = Duplicate(tpl, content);
    view.SetActive(true);
    const ColorItem& item = colorItems.emplace_back(
        ColorItem{palette[idx].Top(), palette[idx].Bottom(), view, view.Child("selected"), idx});
    item.selectedObj->SetActive(false);
    Image& fill = view.Child("fill").Require<Image>();
    Dye(Dyeable(fill, ""), item.top, item.bottom);
    // The handler captures the index and looks the entry up when tapped. A reference to the item
    // could dangle, because later emplace_back calls may move the vector's storage.
    view.Require<Button>().onClick.Add(this, [this, idx] {
      if (!IsStill(*colorScroll)) return;
      PlaySound(SoundType::dressup_item);
      OnColorSelected(colorItems[idx].top, colorItems[idx].bottom, idx);
    });
  }
}

void UIHairFixedPanel::MakeModelItems() {
  Node& tpl = node().Child("itemlist/item");
  tpl.SetActive(false);
  Node& content = modelScroll->content->node();
  for (const HairPanelConfigModel& row : UIHairData::Configs()) {
    Node& view = Duplicate(tpl, content);
    view.SetActive(true);
    ModelItem item{row.front, row.back, view, view.Child("selected")};
    item.selected->SetActive(false);
    Image& front = view.Child("qianfa").Require<Image>();
    front.sprite = Assets::Load<Sprite>(row.Path + "front" + std::to_string(row.Id) + ".png");
    item.mat1 = Dyeable(front, row.front);
    Image& back = view.Child("houfa").Require<Image>();
    back.node().SetActive(!row.back.empty());
    if (!row.back.empty()) {
      back.sprite = Assets::Load<Sprite>(row.Path + "back" + std::to_string(row.Id) + ".png");
      item.mat2 = Dyeable(back, row.back);
    }
    const std::string frontSkin = row.front, backSkin = row.back;
    view.Require<Button>().onClick.Add(this, [this, frontSkin, backSkin] {
      if (!IsStill(*modelScroll)) return;
      PlaySound(SoundType::dressup_item);
      OnHairModelSelected(frontSkin, backSkin);
    });
    modelItems.push_back(std::move(item));
  }
}

void UIHairFixedPanel::OnEditCopy() {
  const CharacterMakeData& saved = CharacterData::currentData().makeData;
  // hairColor is the lower end of the gradient and hairGradientColor the upper one. Save keeps the
  // same pairing; changing one place alone would turn the dye upside down.
  colorBottom = saved.hairColor;
  colorTop = saved.hairGradientColor;
  for (const ColorItem& item : colorItems) {
    // Both ends must match, so a colour outside the palette leaves no button marked.
    item.selectedObj->SetActive(SameColor(item.top, colorTop) && SameColor(item.bottom, colorBottom));
  }
  const bool isFreecut = EditCopy().isFreecut;
  const std::string front = EditCopy().skinDict.GetOr(FrontHair);
  // The front skin alone decides, so styles that share one and differ at the back are marked
  // together.
  for (const ModelItem& item : modelItems) item.selected->SetActive(!isFreecut && item.frontSkin == front);
  DyeStyles();
  SlideColors(isFreecut ? ColorPanel_Hide_X : ColorPanel_Show_X, 0);
}

void UIHairFixedPanel::DyeStyles() {
  for (const ModelItem& item : modelItems) {
    Dye(item.mat1, colorTop, colorBottom);
    Dye(item.mat2, colorTop, colorBottom);
  }
}

void UIHairFixedPanel::OnColorSelected(Color top, Color bottom, int idx) {
  colorTop = top;
  colorBottom = bottom;
  DyeStyles();
  for (const ColorItem& item : colorItems) item.selectedObj->SetActive(item.idx == idx);
  Binder()->SetHairColor(top, bottom);
  React();
}

void UIHairFixedPanel::OnHairModelSelected(const std::string& front, const std::string& back) {
  if (EditCopy().isFreecut) {
    // A ready-made style replaces the free cut, whose strands go; now the colours may be offered.
    EditCopy().isFreecut = false;
    PreviewHair().SetData(EditCopy());
    SlideColors(ColorPanel_Show_X, kSlideSeconds);
  }
  Binder()->ChangeHair(front, back);
  for (const ModelItem& item : modelItems) item.selected->SetActive(item.frontSkin == front);
  React();
}

void UIHairFixedPanel::SlideColors(float x, float seconds) {
  // An unfinished slide is stopped first, or two tweens would set the same x. The new one starts
  // from the list's current place: a slide from 420 to 200 that is interrupted at 300 goes on from
  // 300.
  colorSlide.Kill();
  if (seconds <= 0) return colorTf->SetAnchoredX(x);
  colorSlide = Tweens::To(
      *this, [this] { return colorTf->AnchoredPosition().x; }, [this](float at) { colorTf->SetAnchoredX(at); }, x,
      seconds);
}

float UIHairFixedPanel::ColorListX() const { return colorTf->AnchoredPosition().x; }

void UIHairFixedPanel::React() {
  Preview().Play(Random::Pick(kReactions)).SetMix(0);
  Preview().Queue("daiji/moren1", true);
}

void UIHairFixedPanel::Save(CharacterMakeData& saved) {
  saved.isFreecut = EditCopy().isFreecut;
  saved.skinDict[FrontHair] = EditCopy().skinDict.GetOr(FrontHair);
  // A style without back hair removes the entry, so the back skin of an earlier style doesn't stay
  // behind in the saved data.
  if (const std::string back = EditCopy().skinDict.GetOr(BackHair); back.empty()) {
    saved.skinDict.erase(BackHair);
  } else {
    saved.skinDict[BackHair] = back;
  }
  saved.hairColor = colorBottom;
  saved.hairGradientColor = colorTop;
}

void UIHairFixedPanel::OnDele() {
  // If another panel has registered itself since, its reference must survive the end of this one.
  if (instance().get() == this) instance() = nullptr;
  Base::OnDele();
}

}  // namespace tt
