#pragma once

// The row of the drawer in which each thing has a case of its own.

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/drawer/rows.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class BagBanContentVessel_Case;
class SpriteRenderer;
class WardrobeClothes_Drag;

/// A button in the drawer: only a panel that lies over the drawer keeps a finger from it.
class DrawerButton : public MyCollButton {
 public:
  COMPONENT(DrawerButton, MyCollButton)
  bool IsHitUI(Vec2 screenPos) override;
};

/// The heart on a case.
class BagBanCase_LikeBtn : public DrawerButton {
 public:
  COMPONENT(BagBanCase_LikeBtn, DrawerButton)
};

/// The number on a case.
class CaseCountPanel : public Component {
 public:
  COMPONENT(CaseCountPanel, Component)
  void UpdateShow(std::string text);
};

/// The stand of one thing in the drawer, with a heart that brings it to the front. It is never saved.
class BagBanCase : public BasicEntity {
 public:
  COMPONENT(BagBanCase, BasicEntity, likeSpr, isLike, tarStuff)

  void InitAll() override;
  void InitCycle() override;
  void OnCollect() override;

  void SetTar(Goods& item);
  void UpdateShowCount();
  void MarkLike(bool like, bool isInit);
  /// It shows once it is there.
  void MoveTo(Vec2 spot);
  /// Slides its row until it is near the middle of the drawer.
  void FitInScene();
  float width() const;

  Ref<BagBanContentVessel_Case> parContentVessel;
  Ref<Goods> tarStuff;
  /// The height at which a thing stands in it.
  Ref<Node> downPoint;

 private:
  InBagBanStuffData& Data() const;

  SpritePtr likeSpr, dislikeSpr;
  Ref<SpriteRenderer> likeSR;
  Ref<MyCollButton> likeBtn;
  Ref<CaseCountPanel> countPanel;
  Tween move_Tween, likeTween;
  bool isLike = false;
};

struct BagBanContentVessel_CaseSaveData : BagBanContentVesselSaveData {
  RECORD(BagBanContentVessel_CaseSaveData, BagBanContentVesselSaveData)
};

/// A row of cases. Favourites stand first, and things that have a count pile up in one case.
class BagBanContentVessel_Case : public DrawerRow {
 public:
  COMPONENT(BagBanContentVessel_Case, DrawerRow, casePosLY, offset, childCases)
  SAVED_AS(BagBanContentVessel_Case, BagBanContentVessel_CaseSaveData)

  BagBanContentVessel_Case() { xSpacing = 2.28f; }

  Ref<BagBanCase> GetConntentCase(Goods& item) const;

  float casePosLY = 1.525f;
  /// From a case to its thing.
  Vec2 offset{0};
  std::vector<Ref<BagBanCase>> childCases;

 protected:
  void InsertChild(Goods& item) override;
  void OnUnlisted(Goods&) override { RemoveEmptyCases(); }
  void LayOut() override;

 private:
  BagBanCase& CreatCase();
  void RemoveEmptyCases();
  /// False when there is nothing to pile it on.
  bool StackStuffs(Goods& item);
};

/// A row of cases from which a place can fetch its characters.
class BagBanContentVessel_Case_Chara : public BagBanContentVessel_Case, public ICharaBagBanContent {
 public:
  COMPONENT(BagBanContentVessel_Case_Chara, BagBanContentVessel_Case)
  Ref<Character> GetTarChara(std::string_view charaName) override { return FindAmong(childStuffs, charaName); }
};

/// A row of cases for outfits on their boards. An outfit is kept as it comes, and is pulled out as the garment itself,
/// folded, so that it goes straight onto a character.
class BagBanContentVessel_Case_Clothes : public BagBanContentVessel_Case {
 public:
  COMPONENT(BagBanContentVessel_Case_Clothes, BagBanContentVessel_Case)
  /// One that stands in a place has no tab to set it up.
  void InitAll() override;
  /// Outfits only.
  bool CanInVessel(Goods& goods) override;
  void RemoveChildStuffs(const Stuffs& items) override;

 private:
  /// An outfit that no garment shows stays as it is.
  static void TurnIntoFloorClothes(WardrobeClothes_Drag& outfit);
};

}  // namespace tt
