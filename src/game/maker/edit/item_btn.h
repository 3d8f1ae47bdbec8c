#pragma once

#include <optional>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "game/core/config/look_configs.h"

namespace tt {

class SkinIcon;

/// A part button of the maker: one thing that the character under edit can put on, shown as it is drawn on the rig.
/// A tap dresses her through the skin builder, marks the button as the canvas's one choice, and every other tap plays
/// a little motion of delight.
class ItemBtn : public Widget {
 public:
  COMPONENT(ItemBtn, Widget, curTypeItem)

  /// How the list's category has a tap dress her.
  enum class Kind { None, Body, Hair, Five, Clothes, Head, Accessory };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Configuring, once, by the list.
  void SetBody(ClothesPartType typeItem, std::string abbName, std::string skinName);
  void SetHair(ClothesPartType typeItem, const ClothesSkinData& row);
  void SetFive(ClothesPartType typeItem, const ClothesSkinData& row);
  void SetClothes(ClothesPartType typeItem, std::string skinName);
  void SetHead(ClothesPartType typeItem, const ClothesSkinData& row);
  void SetAccessory(ClothesPartType typeItem, std::string abbName, std::string skinName);

  void Click();
  void SetObjActive(bool isActive);
  void ShowNew(bool isNew);
  bool ShowsNew() const;
  void ShowFunc(int val);
  bool IsSelected() const;

  // Icons in the colour that the maker holds for the part.
  void UpdateHairColor(ClothesPartType typeItem);
  void UpdateMustacheColor(ClothesPartType typeItem);
  void UpdateEyelashColor(ClothesPartType typeItem);
  void UpdateBrowColor(ClothesPartType typeItem);
  void UpdateMouthColor(ClothesPartType typeItem);

  ClothesPartType curTypeItem{};
  Ref<Node> Show, Selected, New;
  /// The row that the button stands for; empty for a figure button.
  ClothesSkinData dataSource;
  bool hasDataSource = false;

 protected:
  void FindParts();
  /// Puts on what the button offers.
  virtual void DressUp();

  Ref<SkinIcon> icon;

 private:
  /// Sets the card's ground so that hair of these colours stands out on it.
  void GroundFor(Color top, Color bottom);

  /// The card's ground as its template gives it, kept before any hair colour changes it.
  std::optional<Color> ownGround;
  void Take(Kind offered, ClothesPartType typeItem, std::string abb, std::string skin);
  void Draw(std::initializer_list<std::string> skins, bool isBaby);
  /// The skin is the icon's second layer, so that tints reach it.
  void DrawOnHead(const std::string& skin, bool isBaby);
  void DrawPicture(std::string_view pictureName);
  void ChangeFigure();
  void PlayAudio();
  void MarkSeen();

  Kind kind = Kind::None;
  std::string abbName, skinName;
  Sequence CurTween;
};

/// A ready-made suit character of the maker: a tap marks it and dresses the character under edit in all that she
/// wears.
class CharaSuitItemBtn : public ItemBtn {
 public:
  COMPONENT(CharaSuitItemBtn, ItemBtn, CharaSuitName)

  /// Shows her whole outfit on the button.
  void SetCharaSuit(ClothesPartType typeItem, std::string suitName);

  std::string CharaSuitName;

 protected:
  void DressUp() override;
};

}  // namespace tt
