#pragma once

// The market's statue: four slots for the shells hidden round the market. With the fourth shell in place the fish
// tail opens, stars shower, and the little box of goods in it can be reached.

#include <string>

#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A shell to find.
class SeabedMarket_ZhuZi : public Toys {
 public:
  COMPONENT(SeabedMarket_ZhuZi, Toys, curName)
  /// Its name, in the analytics.
  std::string curName;
};

/// The statue. Its count is not saved: the shells put back in the slots by a rebuild count it up again.
class SeabedMarket_ZhuZiCtrl : public Component {
 public:
  COMPONENT(SeabedMarket_ZhuZiCtrl, Component, unlockStar, SmallBox, openYuWei, closeYuWei)

  static constexpr int kSlots = 4;

  int CompleteCount() const { return _completeCount; }
  /// At four the statue opens, however it got there.
  void SetCompleteCount(int count);
  void OpenThDoor();

  /// The stars, shown and played as it opens.
  Ref<Node> unlockStar;
  /// The box of goods, hidden and out of reach until it opens.
  Ref<Node> SmallBox;
  /// The tail, open and shut.
  Ref<Node> openYuWei, closeYuWei;

 private:
  int _completeCount = 0;
};

/// A slot in the statue, which takes a shell and nothing else. Its child "Effect" glows while a shell sits in it.
class SeabedMarket_ZhuZiVessel : public Vessel {
 public:
  COMPONENT(SeabedMarket_ZhuZiVessel, Vessel, seabedMarket_ZhuZiCtrl)

  void Start() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

  Ref<SeabedMarket_ZhuZiCtrl> seabedMarket_ZhuZiCtrl;

 private:
  void OnChildAdded(Goods& goods);
  void OnChildRemove(Goods& goods);
  void ShowGlow(bool shown);
  void Count(int change);
};

}  // namespace tt
