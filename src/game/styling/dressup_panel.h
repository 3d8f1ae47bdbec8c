#pragma once

// The dress-up panel: clothes, shoes, head wear, glasses, masks, necklaces and bags, and a random outfit.

#include <map>
#include <string>
#include <vector>

#include "game/core/config/panel_configs.h"
#include "game/styling/styling_panel.h"

namespace tt {

class Button;
class CategoryColumn;
class ItemList;
class ParticleSystem;

/// What the dress-up panel keeps for the whole run, and its mirror of what the preview wears.
struct UIDressupData : StylingPanelData<CharacterPartType> {
  static UIDressupData& Instance();

  static ConfigRows<DressupPanelConfigModel> configs();
  /// A skin item is put on as a skin of the skeleton, any other as an attachment.
  static const std::string& KeyOf(const DressupPanelConfigModel& row) {
    return row.Skin.empty() ? row.Attach : row.Skin;
  }
  /// The rows that the tab of that category lists: its own, with masks under glasses and head masks under head wear.
  static std::vector<const DressupPanelConfigModel*> RowsOf(CharacterPartType tab);

  /// Empties the mirror, then takes what the look wears: its skins, then its attachments.
  void CopyDressData(const CharacterMakeData& look);
  /// Empty when the part is not worn, or was taken off.
  std::string GetCurrentData(CharacterPartType cate) const;
  /// Draws a new outfit into the mirror: a dress, or a top with a bottom; always shoes; each of the rest by a coin.
  void RandomDressData();

  /// The part to key, as the list names it. An entry with an empty name is a part taken off.
  std::map<CharacterPartType, std::string> dressData;
  /// The part, the key to wear (empty to take it off) and the row's skin (empty for an attachment).
  Event<CharacterPartType, std::string, std::string> OnDressSelected;
};

class UIDressup : public StylingPanel {
 public:
  COMPONENT(UIDressup, StylingPanel)
  METHODS(Random)

  /// The categories of the column's buttons, from the top.
  static constexpr CharacterPartType kCates[] = {
      CharacterPartType::Top,     CharacterPartType::Bottom,   CharacterPartType::Dress,
      CharacterPartType::Socks,   CharacterPartType::Shoes,    CharacterPartType::HeadIcon,
      CharacterPartType::Glasses, CharacterPartType::Necklace, CharacterPartType::Bag};

  void InitAll() override;

  /// The tap on an item of the list, once the list is still.
  void SelectItem(const DressupPanelConfigModel& row);
  /// Dresses the preview in a random outfit.
  void Random();

 protected:
  void OnEditCopy() override;
  void Save(CharacterMakeData& saved) override { saved.CopoyDress(EditCopy()); }
  double FirstPictureDelay() const override { return 0.5; }
  std::string_view EnterEvent() const override { return "换装页面进入的次数"; }
  std::string_view TimerEvent() const override { return "换装页面的时长"; }
  std::string_view ExitEvent() const override { return "换装页面退出的次数"; }

 private:
  void OnCateChosen(int index);
  void FillList(CharacterPartType cate);
  void MarkItems();
  void OnDressSelected(CharacterPartType cate, const std::string& skin, const std::string& dataSkin);
  Task Apply(CharacterPartType cate, std::string skin, std::string dataSkin, bool removal);
  Task DoRandom();
  /// A twinkle over the preview: `height` in the rig's units above her feet, at `scale` of its full size.
  void Sparkle(float height, float scale);

  Ref<CategoryColumn> cates;
  Ref<ItemList> list;
  Ref<Button> btnRandom;
  Ref<ParticleSystem> frontAnim, backAnim;
  /// The rows of the list on show, by view.
  std::vector<const DressupPanelConfigModel*> shownRows;
};

}  // namespace tt
