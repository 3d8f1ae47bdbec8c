#pragma once

// The drawer at the bottom of the screen, in which characters wait and travel. See docs/drawer.md.

#include "engine/core/args.h"
#include "game/core/entity/mul_entity.h"
#include "game/core/enums/room_name_type.h"
#include "game/drawer/case_row.h"

namespace tt {

class Button;

/// A tab of the drawer.
class BagBanTitleItem : public DrawerButton {
 public:
  COMPONENT(BagBanTitleItem, DrawerButton, titleType, isSelect, showsEmpty)

  /// Finds its row in the drawer's list.
  void Init(ScrollView& list);
  void SwitchSele(bool isSelected);

  BagBanTitleType titleType{};
  Ref<DrawerRow> tarContent;
  bool isSelect = false;
  /// False for a tab that nothing in the game fills yet: it shows only while its row holds something.
  bool showsEmpty = true;

 private:
  void OnClick();

  /// Of the voice that the last tab started.
  static inline int audioId = -1;
};

/// The body of the drawer: what is let go over it is handed on to the row on show.
class BagBanVessel : public Vessel {
 public:
  COMPONENT(BagBanVessel, Vessel)

  BagBanVessel();
  void Init();
  void OnEnable() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  /// Into the first tab among `titleType`, or else the first of all.
  void PutInBagBan(Goods& goods, BagBanTitleType titleType);

 private:
  void PutInRightBagBan(Goods& goods);
  void PutOutBagBan(Goods& goods);
};

/// The drawer. It is the one entity at the top of the drawer bucket, and so outlives the places.
class BanShi : public MulEntity, public IDrawer {
 public:
  COMPONENT(BanShi, MulEntity, unSeleTitlePar, seleTitlePar, selectTitle, furnHomeShift, makerEntry, isBanShiOpen,
            isCDCloseBanShi)
  METHODS(SetCanCDCloseBanShi, SetOpenBtnCanUse, SetTitleCanUse, SetScrollRectCanUse)

  /// Empty until the drawer bucket has been read.
  static Ref<BanShi> Instance() { return Main().As<BanShi>(); }
  static bool IsAllowedOpenBanShi(RoomNameType place);

  void InitAll() override;
  void Init_DoneData() override;
  void OnDele() override;

  void OpenBanshi(float duration);
  void CloseBanShi(float duration, float delay) override;
  bool IsBanShiOpen() const { return isBanShiOpen; }
  void CloseBanshi_Coro() override;

  void SetCanCDCloseBanShi(bool enabled);
  void SetOpenBtnCanUse(bool canUse);
  /// Shuts it and hides its open button while something covers the whole place, whoever would be pulled out landing
  /// unseen behind it; false shows the button again where the place allows it.
  void HoldAway(bool away);
  void SetTitleCanUse(bool canUse);
  void SetScrollRectCanUse(bool canUse);

  void SwitchTitleItem(BagBanTitleItem& tab);
  void SwitchTitleItem(BagBanTitleType titleType) { SwitchTitleItem(*GetTitleItem(titleType)); }
  Ref<BagBanTitleItem> GetTitleItem(BagBanTitleType titleType) const;

  std::vector<Tab> Tabs() override;
  void PutInBagBan(Goods& goods, BagBanTitleType titleType) override { bagBanVessel->PutInBagBan(goods, titleType); }
  float CamMoveY() const override { return camMoveY; }
  void InterruptScroll() override;
  Ref<Vessel> Body() override { return bagBanVessel; }

  Ref<BagBanVessel> bagBanVessel;
  std::vector<Ref<BagBanTitleItem>> titleItems;
  Ref<BagBanTitleItem> selectTitle;
  /// With true when it opens.
  Event<bool> onOpenCloseBanshi;

 private:
  void SetUpButtons();
  /// What either of its buttons does first: it is counted, and heard.
  void OnButton(std::string_view eventName);
  void Toggle();
  void OnDoneLoading();
  void OnToggleFurnPanel(const Args& args);
  void ShowOpenButtonIfAllowed();
  void ShowTabsInUse();
  void PutAway();
  void Announce(bool isOpen);
  /// A drawer saved before there was a maker has no way into it: it gains one, last among the grown-ups.
  void AddMissingMakerEntry();

  /// The chosen tab moves under the second, which is drawn in front of the body.
  Ref<Node> unSeleTitlePar, seleTitlePar;
  /// How far the open button steps aside in the player's first furnished room.
  float furnHomeShift = 223;
  /// The kind of the maker's button in the row of grown-ups.
  int makerEntry = 0;

  Ref<Button> open_Btn;
  Ref<UiRect> openBtnPicture;
  Ref<UiRect> bagBanRTf;
  Ref<ScrollView> banScrollRect;
  // As laid out.
  float showAnchorY = 0, renBanOpenBtnDefY = 0, StartPosX = 0;
  /// How far the view was moved when it last opened.
  float camMoveY = 0;
  bool isBanShiOpen = false;
  bool isCDCloseBanShi = true;
  /// Set by HoldAway; not saved, since what covers the place goes with it.
  bool isHeldAway = false;
  Tween banMoveTween, openBtnRotateSeq, openBtnSlide, pendingClose;
};

}  // namespace tt
