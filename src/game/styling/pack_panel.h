#pragma once

// The seasonal pack: a themed set of clothes, features and costumes, tried on in a panel of its own.

#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/config/panel_configs.h"
#include "game/styling/styling_panel.h"

namespace tt {

class CategoryColumn;
class ItemList;

/// One item of the pack, from whichever table holds it.
using PackRow =
    std::variant<const DressupPanelConfigModel*, const BeautyPanelConfigModel*, const MakeupPanelConfigModel*>;

/// What the pack panel keeps for the whole run, and its mirror of what the preview wears.
struct UIPackData : StylingPanelData<CharacterPartType> {
  /// The seasonal pack: a row belongs to it when its `Pid` is this.
  static constexpr int CurrentPack = 19;

  static UIPackData& Instance();
  /// The pack's rows that a category lists, in their table's order: for head wear the head masks too, and for glasses
  /// the masks.
  static std::vector<PackRow> RowsOf(CharacterPartType cate);
  static bool HasRows();
  static CharacterPartType CateOf(const PackRow& row);
  /// What a row puts on: its skin, or its attachment.
  static const std::string& KeyOf(const PackRow& row);

  /// Empties the mirror, then takes what the look wears: its skins, then its attachments.
  void CopyDressData(const CharacterMakeData& look);
  /// Empty when the part is not worn.
  std::string GetCurrentData(CharacterPartType cate) const;

  std::map<CharacterPartType, std::string> dressData;
};

/// The pack panel: the pack's categories down the side, its items in a list, and her own clothes on the preview,
/// which closes in on her face for what goes on the head.
class UIPackPanel : public StylingPanel {
 public:
  COMPONENT(UIPackPanel, StylingPanel)
  METHODS(TapColor)

  static constexpr float SmallScale = 2, BigScale = 4.6f;
  /// The beard's colours, one for each swatch.
  static constexpr std::array<std::string_view, 6> kBeardColors = {"#FFFFFF", "#F3CF9E", "#C98F5A",
                                                                   "#7A524E", "#3B2F4F", "#FF8A4A"};
  static constexpr int kEyeColors = 5;
  static constexpr float kZoomSeconds = 0.2f;
  /// Before she reacts to a feature or a costume: a mouth takes her a moment longer to notice.
  static constexpr float kReactSeconds = 0.01f, kMouthReactSeconds = 0.5f;

  void InitAll() override;
  void SelectItem(const PackRow& row);
  /// As a tap on the column's button of that category.
  void TapCate(CharacterPartType cate);
  /// A tap on the swatch of that number: the beard's colour.
  void TapColor(int index);
  bool IsBig() const { return isBig; }

 protected:
  void OnEditCopy() override;
  void Save(CharacterMakeData& saved) override { saved.CopoyDress(EditCopy()); }
  void PlacePreview() override;
  double FirstPictureDelay() const override { return 0.5; }
  std::string_view EnterEvent() const override { return "万圣节面进入的次数"; }
  std::string_view TimerEvent() const override { return "万圣节页面的时长"; }
  std::string_view ExitEvent() const override { return "万圣节页面退出的次数"; }
  /// The place hears the pack as the beauty panel: her character reacts to both alike.
  UIPanelEnum CompletedAs() const override { return UIPanelEnum::UI_Beauty; }

 private:
  void OnCateChosen(int index);
  void FillList(CharacterPartType cate);
  void MarkItems();
  void Zoom(CharacterPartType cate);
  void TakeOffHeadMask();
  void SelectBeauty(const BeautyPanelConfigModel& row);
  void ShowColors(CharacterPartType cate);
  /// The hand mirror of the eye shape that she wears.
  void ShowEyeShape();
  void MarkColors();
  /// Plays the reaction after a pause, in place of one still waiting.
  void ReactLater(float seconds, std::string_view animation);
  Task React(float seconds, std::string animation);

  Ref<CategoryColumn> cates;
  Ref<ItemList> list;
  Ref<Node> colors, eyeShapes;
  Color beardColor;
  /// The category of each button of the column, as authored; those without rows are hidden.
  std::vector<CharacterPartType> buttonCates;
  std::vector<PackRow> shownRows;
  Vec3 normalPos{0}, bigPos{0};
  bool isBig = false;
  Tween zoomMove, zoomScale;
};

/// The round button beside the drawer's that opens the pack, in every place but the title, the hub and the map, while
/// the pack has rows.
class SeasonalPackButton : public Component {
 public:
  COMPONENT(SeasonalPackButton, Component)
  METHODS(Open)
  void Start() override;
  void LateUpdate() override;
  void Open();
};

}  // namespace tt
