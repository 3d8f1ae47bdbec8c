#pragma once

// The rows of the drawer in which things stand side by side. See docs/drawer.md.

#include "game/characters/character_point.h"
#include "game/goods/drawer.h"
#include "game/vessels/vessel.h"

namespace tt {

class ScrollView;
class UiRect;

struct BagBanContentVesselSaveData : VesselSaveData {
  RECORD(BagBanContentVesselSaveData, VesselSaveData, anchorPos)
  Vec2 anchorPos{0};
};

/// What one tab of a drawer holds: a strip inside the drawer's scroll view, which remembers how far it was scrolled.
/// Its node has a scale of 100, so that inside it things are measured as they are in the world.
class DrawerRow : public Vessel, public IBagBanContentVessel {
 public:
  COMPONENT(DrawerRow, Vessel, xSpacing, childStuffs)
  SAVED_AS(BagBanContentVessel, BagBanContentVesselSaveData)
  void SaveTo(BagBanContentVesselSaveData& data) const;
  void LoadFrom(const BagBanContentVesselSaveData& data) { anchorPos = data.anchorPos; }

  static constexpr float kLayoutSeconds = 0.5f;

  DrawerRow() { Mytitle = _MyTitleEnum::bagBan; }

  UiRect& rectTf() const;
  /// Called once, by its tab.
  virtual void Init();
  void Init_DoneData() override;
  /// Its tab has been chosen.
  void SwitchToThis() { AddChildStuffs(Stuffs(childStuffs)); }

  using Stuffs = std::vector<Ref<Goods>>;
  void AddChildStuffs(const Stuffs& items);
  virtual void RemoveChildStuffs(const Stuffs& items);
  bool ContainStuff(Goods& item) const;
  std::vector<Ref<IInBagBanStuff>> GetChildStuff() override;
  /// Sizes the row, and sends everything to its spot.
  void FitContent();

  bool InitInVessel(Goods& goods) override;
  using Base::InitInVessel;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void SettleAsAuthored(Goods&) override {}

  float xSpacing = 0;
  /// From left to right.
  Stuffs childStuffs;

 protected:
  static InBagBanStuffData& DataOf(Goods& item);
  static void MoveInRow(Goods& item, Vec2 spot);
  /// Under the row, upright and at its size for the drawer.
  void TakeUnder(Goods& item);
  Ref<ScrollView> List() const;

  /// Lists a newcomer where it was let go.
  virtual void InsertChild(Goods& item);
  virtual void OnUnlisted(Goods& /*item*/) {}
  /// Never called for an empty row.
  virtual void LayOut() = 0;

 private:
  /// Empty on a new game.
  std::optional<Vec2> anchorPos;
};

/// The plain row.
class BagBanContentVessel : public DrawerRow {
 public:
  COMPONENT(BagBanContentVessel, DrawerRow, leftSpacing, defPosLY, isAlignCenter)

  void Init() override;
  /// A puff on everything in it.
  void ShowSmoke();

  float leftSpacing = 0.66f;
  float defPosLY = 0;
  bool isAlignCenter = false;

 protected:
  void LayOut() override { StandSideBySide(childStuffs); }
  void StandSideBySide(const Stuffs& items);
  /// Fits the row round the items, and gives the x at which the first one's room begins.
  float SizeFor(const Stuffs& items);
};

/// A row of characters. Those far off the screen are switched off, so that a crowd costs nothing.
class BagBanContentVessel_Chara : public BagBanContentVessel, public ICharaBagBanContent {
 public:
  COMPONENT(BagBanContentVessel_Chara, BagBanContentVessel)

  BagBanContentVessel_Chara();
  void Init() override;
  Ref<Character> GetTarChara(std::string_view charaName) override { return FindAmong(childStuffs, charaName); }

 protected:
  void LayOut() override;
  void OnUnlisted(Goods& item) override;

 private:
  void HideFarOnes();
};

/// The row of the characters that the player has made.
class BagBanContentVessel_Make : public BagBanContentVessel_Chara {
 public:
  COMPONENT(BagBanContentVessel_Make, BagBanContentVessel_Chara)

  Ref<Goods> GetTarMakeChara(std::string_view charaName) const;
};

/// A glass ball that keeps one thing in the bag.
class ICrystalBall {
 public:
  virtual ~ICrystalBall() = default;
  virtual int BallIndex() const = 0;
  virtual bool IsEmptyBall() const = 0;
};

struct Bag_ContentGoods_VesselSaveData : BagBanContentVesselSaveData {
  RECORD(Bag_ContentGoods_VesselSaveData, BagBanContentVesselSaveData)
};

/// The bag's row of crystal balls. One that is switched off keeps its turn but takes no room.
class Bag_ContentGoods_Vessel : public BagBanContentVessel {
 public:
  COMPONENT(Bag_ContentGoods_Vessel, BagBanContentVessel)
  SAVED_AS(Bag_ContentGoods_Vessel, Bag_ContentGoods_VesselSaveData)

  bool CanInVesselTitle(Goods& goods) override;
  /// The nearest empty one that is shown, if there is any.
  Ref<Goods> FindNearCrystalBall(const Goods& goods) const;

 protected:
  void LayOut() override;
};

}  // namespace tt
