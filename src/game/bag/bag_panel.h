#pragma once

// The bag: a drawer of crystal balls beside the characters' drawer. It never opens, since no place allows it, but its
// rows are built, and whatever comes back into it is kept. See docs/drawer.md.

#include <vector>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "game/core/enums/room_name_type.h"
#include "game/drawer/case_row.h"
#include "game/vessels/vessel.h"

namespace tt {

class Bag_Vessel;
class Button;
class Image;
class ScrollView;
class Skeleton;
class UiRect;

/// A tab of the bag: its row is the node "content_" and its type's name, below the list.
class Bag_TitleItem : public DrawerButton {
 public:
  COMPONENT(Bag_TitleItem, DrawerButton, titleType, seleSpr, isSelect)

  void Init(ScrollView& list);
  void SwitchSele(bool isSelected);

  BagBanTitleType titleType{};
  Ref<DrawerRow> tarContent;
  Ref<Image> img;
  SpritePtr seleSpr, unSeleSpr;
  bool isSelect = false;
};

/// The bag panel. Its open button counts its presses, and every fifth waits for an advertisement, but the gate
/// refuses every place, so it never opens.
class BagBanShi : public Component {
 public:
  COMPONENT(BagBanShi, Component, seleTitlePar, unSeleTitlePar, selectTitle, isBanShiOpen, isCDCloseBanShi)
  METHODS(SetCanCDCloseBanShi, SetOpenBtnCanUse, SetTitleCanUse, SetScrollRectCanUse)

  static constexpr Vec2 hideAnchor{0, -180};
  static constexpr Vec2 openBtnMoveRange{-150.4f, 159.6f};
  static constexpr float kCloseSeconds = 0.7f, kCloseDelay = 0.1f, kIdleSeconds = 10, kSlideLag = 0.2f;
  static constexpr float kParkedDepth = 2000, kFurnHomeShift = 223, kWiggleGap = 5;
  static inline int clickOpenBtnCount = 0;
  static inline bool isInit = false;

  static Ref<BagBanShi> Instance() { return instance; }
  static bool IsAllowedOpenBanShi(RoomNameType /*place*/) { return false; }

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  bool IsBanShiOpen() const { return isBanShiOpen; }
  float CamMoveY() const { return camMoveY; }
  /// Asks the gate, which says no.
  void OpenBanshi(float duration);
  /// Nothing at all while it is shut.
  void CloseBanShi(float duration, float delay);
  void InitShowHideBanshi(bool /*isShow*/) { CloseBanShi(0, 0); }
  void CloseBanshi_Coro();
  void SetCanCDCloseBanShi(bool enabled);
  void SetOpenBtnCanUse(bool canUse);
  void SwitchTitleItem(Bag_TitleItem& tab);
  void SwitchTitleItem(BagBanTitleType type) { SwitchTitleItem(*GetTitleItem(type)); }
  Ref<Bag_TitleItem> GetTitleItem(BagBanTitleType type) const;
  void SetTitleCanUse(bool canUse);
  void SetScrollRectCanUse(bool canUse);
  /// A press of the open button.
  void PressOpenButton();

  Ref<Button> open_Btn;
  Ref<Skeleton> openBtnSkGra;
  float StartPosX = 0;
  Ref<Bag_Vessel> bagBanVessel;
  Ref<UiRect> bagBanRTf;
  Vec2 showAnchorY{0};
  Ref<Node> holdPar;
  Ref<ScrollView> banScrollRect;
  Ref<Node> seleTitlePar, unSeleTitlePar;
  std::vector<Ref<Bag_TitleItem>> titleItems;
  Ref<Bag_TitleItem> selectTitle;
  bool isBanShiOpen = false;
  bool isCDCloseBanShi = true;
  float camMoveY = 0;
  Event<bool> onOpenCloseBanshi;

 private:
  void Toggle();
  void OnDoneLoading();
  void Rewind();

  Tween banMoveTween, openBtnMoveYTween, openBtnRotateSeq, pendingClose;
  static inline Ref<BagBanShi> instance;
};

/// The body of the bag, on which goods are let go: a crystal ball joins the row of balls, anything else goes into the
/// nearest empty ball, and with none free it shakes and falls out again.
class Bag_Vessel : public Vessel {
 public:
  COMPONENT(Bag_Vessel, Vessel)

  static constexpr float kFlySeconds = 0.5f, kShakeSeconds = 0.1f, kShake = 0.3f;
  static constexpr int kShakes = 6, kFlyingOrder = 10;

  void Init();
  void Start() override;
  bool CanInVesselTitle(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  bool InitInVessel(Goods& goods) override;
  using Base::InitInVessel;

  void PutInRightBagBan(Goods& goods, BagBanTitleType titleType);
  void PutInBagBan(const std::vector<Ref<Goods>>& goodss);
  void PutOutBagBan(const std::vector<Ref<Goods>>& goodss);
  void PutOutBagBan(Goods& goods) { PutOutBagBan(std::vector<Ref<Goods>>{goods}); }
  void ShakeAndOutBan(Goods& goods);

  std::vector<Ref<Goods>> waitOutGoodsList;

 private:
  void OnStartLoading();
  void HandToBall(Goods& goods, Goods& ball, Bag_ContentGoods_Vessel& row);
};

}  // namespace tt
