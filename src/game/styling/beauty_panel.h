#pragma once

// The beauty panel: skin tone, eyes and their colour, mouth, nose, beard and its colour, ears, paws and tail.

#include <map>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/config/panel_configs.h"
#include "game/styling/styling_panel.h"

namespace tt {

class CategoryColumn;
class ItemList;
class UiRect;

/// Whether two colours are the same to the eye: the sum of the squares of their differences is below 1e-10.
bool SameColor(Color a, Color b);
/// "#" and six upper-case hex digits.
std::string HexOf(Color color);

/// What the beauty panel keeps for the whole run, and its mirror of the chosen features and colours.
struct UIBeautyData : StylingPanelData<CharacterPartType> {
  static UIBeautyData& Instance();

  static ConfigRows<BeautyPanelConfigModel> configs();
  static const std::vector<Color>& BeardColors();
  /// The shape an eye row stands for: its name from the fourth letter on.
  static int EyeNumberOf(const BeautyPanelConfigModel& row);

  /// Takes the features and colours of her saved look.
  void InitData(const CharacterMakeData& saved);

  int eyeShapeId = 0, eyeColorId = 0;
  std::string skinColorData;
  Color beardColor;
  /// The feature to its skin, or the attachment of the paws; empty when she has none.
  std::map<CharacterPartType, std::string> data;

  Event<bool> NeedShowColors;
  Event<Color> OnColorChanged;
  Event<int> OnEyeColorChanged;
  /// With the row and, for an eye row, its colour number (else -1).
  Event<const BeautyPanelConfigModel*, int> OnItemSelected;
};

/// The strip of colours beside the preview, in while eyes or beards are shown: five eye colours, or the beard colours.
class UIBeautyColorList : public Component {
 public:
  COMPONENT(UIBeautyColorList, Component, shownX, hiddenX)

  void Start() override;
  void OnShowColors(bool show);
  /// A tap on a colour: an eye colour by its number from 1, a beard colour by its number from 0.
  void ChangeColor(int number, Color color);
  bool IsShowed() const { return showed; }

  float shownX = 190, hiddenX = 420;

 private:
  void MarkEyes();
  void MarkBeards();

  Ref<UiRect> rt;
  Ref<Node> eyes, beards;
  std::vector<Ref<Node>> items, items2;
  bool showed = false;
  Tween slide;
};

class UIBeauty : public StylingPanel {
 public:
  COMPONENT(UIBeauty, StylingPanel, bigScale, bigHeadY)

  static constexpr CharacterPartType kCates[] = {
      CharacterPartType::Eyes, CharacterPartType::Mouth, CharacterPartType::Nose, CharacterPartType::Beard,
      CharacterPartType::Ears, CharacterPartType::Paw,   CharacterPartType::Tail, CharacterPartType::Skin};

  void InitAll() override;
  void SelectItem(const BeautyPanelConfigModel& row);
  bool IsBig() const { return isBig; }

  /// The preview's scale in the close-up, in the rig's units: her head fills the mirror.
  float bigScale = 3;
  /// Where the middle of her head stands in the close-up, in pixels of the panel above its middle.
  float bigHeadY = 0;

 protected:
  CharacterMakeData TakeEditCopy(const CharacterMakeData& saved) const override { return saved.Clone4Beauty(); }
  void OnEditCopy() override;
  void Save(CharacterMakeData& saved) override;
  void PlacePreview() override;
  const CharacterMakeData& StrandsLook() const override { return EditCopyConst(); }
  std::string_view EnterEvent() const override { return "美容页面进入的次数"; }
  std::string_view TimerEvent() const override { return "美容页面的时长"; }

 private:
  const CharacterMakeData& EditCopyConst() const { return const_cast<UIBeauty*>(this)->EditCopy(); }
  void OnCateChosen(int index);
  void OnCateChanged(CharacterPartType cate);
  void FillList(CharacterPartType cate);
  void MarkItems();
  void TintBeards(Color color);
  void OnItemSelected(const BeautyPanelConfigModel* row, int colorNumber);
  void React(std::string_view animation, double delay);
  void Zoom(bool big);

  Ref<CategoryColumn> cates;
  Ref<ItemList> list;
  std::vector<const BeautyPanelConfigModel*> shownRows;
  Vec3 normalPos{0}, bigPos{0};
  float normalScale = 1;
  bool isBig = false;
  Tween zoomMove, zoomScale, reaction;
};

}  // namespace tt
