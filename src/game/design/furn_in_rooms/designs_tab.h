#pragma once

// The board's tab of her own designs: one entry for each design, its icon and a delete button, taken out as any
// furniture is; the design button; and "add" cards that open the designer. See docs/designed_furniture.md.

#include <vector>

#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "game/decoration/board/board_lists.h"

namespace tt {

class Button;
class RawImage;
class BanFurnItem_designFurn;

/// How many "add" cards the tab shows for `designs` designs: enough to fill the first rows while there are few, one
/// while there is room for more, none at the most.
int PlaceholdersFor(size_t designs);

/// Beside the tab's `Banshi_Furniture_Content`: keeps one entry per design, in her list's order, and the "add" cards
/// after them.
class BanFurnContent_designFurn : public Component {
 public:
  COMPONENT(BanFurnContent_designFurn, Component, designFurnItemObj, add_designFurnObj, scrollRect, designBtn)
  METHODS(DesignBtnClick)

  /// Templates of an entry and of an "add" card.
  static constexpr int kItemTemplate = 29820, kPlaceholderTemplate = 29821;
  static constexpr int kFullPlaceholders = 6;
  static constexpr float kPulseFrom = 0.95f, kPulseTo = 1.05f, kPulseSeconds = 1, kScrollSeconds = 0.3f;

  void OnCreate() override;
  void OnDestroy() override;
  void OnEnable() override;

  /// Brings the entries and cards in line with her list.
  void RefreshDesignFurn();
  /// Opens the designer while there is room, and otherwise offers to delete the newest design.
  void DesignBtnClick();
  /// Brings the design just made into view and sparkles on it.
  void ShowEffect_juseDesign();
  /// Deletes the entry's design, with its icon; the pieces already placed keep their look.
  void DelFurn(BanFurnItem_designFurn& furnItem);

  const std::vector<Ref<BanFurnItem_designFurn>>& furnItems() const { return items; }
  size_t PlaceholderCount() const { return placeholders.size(); }

  int designFurnItemObj = kItemTemplate, add_designFurnObj = kPlaceholderTemplate;
  Ref<ScrollView> scrollRect;
  Ref<Button> designBtn;

 private:
  Ref<UiRect> ListContent() const;
  void RefreshDesignBtn(bool full);
  void Sparkle(BanFurnItem_designFurn& item);

  std::vector<Ref<BanFurnItem_designFurn>> items;
  std::vector<Ref<Node>> placeholders;
  Tween designBtnScaleTween, scrollTween;
};

/// One design on the board: a tap drops its piece in the middle of the view, a slide to the left takes it out.
class BanFurnItem_designFurn : public BanshiItem_Furniture {
 public:
  COMPONENT(BanFurnItem_designFurn, BanshiItem_Furniture)

  void Init(BanFurnContent_designFurn& tab);
  /// Shows the design under `key`; the icon is read again only when the key changes, or while it is missing.
  void UpdateView(int key);
  void DelFurnBtnClick();
  void UpdateGrey(bool isGrey);
  void OnDestroy() override;

  /// The design shown; -1 before the first.
  int DFKey = -1;
  Ref<RawImage> rawImg;
  Ref<Button> delFurnBtn;

 protected:
  void CreateToyTCInstance() override;
  void ToyTCOutBanShi(Vec3 worldPos) override;

 private:
  Ref<BanFurnContent_designFurn> banFurnContent;
  TexturePtr iconTex2D;
};

/// An "add" card: opens the designer.
class AddDesignFurnBtn : public Component {
 public:
  COMPONENT(AddDesignFurnBtn, Component)
  METHODS(OnClick)
  void OnClick();
};

/// The room piece that stands for a kind of design: the kind's row's, or else the one the board brings.
int RoomPieceOf(DesignFurnType kind);

}  // namespace tt
