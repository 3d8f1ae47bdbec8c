#pragma once

// The small props of the player's own home.

#include <string>

#include "game/goods/cup.h"
#include "game/goods/toys.h"
#include "game/props/open_close.h"
#include "game/vessels/vessel.h"

namespace tt {

class TextRenderer;

/// The top bunk, which takes anything but the townsfolk.
class BedTopVessel : public Vessel {
 public:
  COMPONENT(BedTopVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// The lid of a cup.
class CupCover : public Toys {
 public:
  COMPONENT(CupCover, Toys, typeId)
  /// Which cup it fits.
  int typeId = 0;
};

/// The rim of a cup, which takes only its own kind of lid.
class CupCoverVessel : public Vessel {
 public:
  COMPONENT(CupCoverVessel, Vessel, typeId)
  bool CanInVessel(Goods& goods) override;

  int typeId = 0;
};

/// A cup that cannot be filled while its lid is on.
class CupWithCover : public Cup {
 public:
  COMPONENT(CupWithCover, Cup, vessel)
  bool CanAddWater(std::string_view theName) override {
    return vessel->childGoodss.empty() && Base::CanAddWater(theName);
  }

  /// Where the lid goes.
  Ref<Vessel> vessel;
};

/// A card for the games machine.
class GameCard : public Toys {
 public:
  COMPONENT(GameCard, Toys, cardType)
  /// Which child of the machine's screen is its game.
  int cardType = 0;
};

/// A games machine, whose screen shows the game on its card, and the card's number.
class GameCDMachine : public Vessel {
 public:
  COMPONENT(GameCDMachine, Vessel, screen, text)

  void InitAll() override;
  void Init_DoneData() override;
  bool CanInVessel(Goods& goods) override { return Ref(goods).Is<GameCard>(); }
  void PlayTrack(int track);

  /// Its first child shows while there is no card.
  Ref<Node> screen;
  Ref<TextRenderer> text;

 private:
  void PlayCard(Ref<Goods> goods);
};

/// A box with a seat on its lid: it opens only while the seat is empty, and seats somebody only while it is shut.
class SingleLayerChairBox : public OpenCloseShelf_Coll {
 public:
  COMPONENT(SingleLayerChairBox, OpenCloseShelf_Coll, anim, closedAnimName, openedAnimName, openAnimName,
            closeAnimAname, chairVessel)

  void ChangeState(bool open, bool isInit) override;
  void State_Complete(TrackEntry& /*entry*/) override {}

  /// Its node is a sorting group, which goes behind the contents when the box opens.
  Ref<Skeleton> anim;
  std::string closedAnimName = "moren", openedAnimName = "moren2";
  std::string openAnimName = "kai", closeAnimAname = "guan";
  Ref<Vessel> chairVessel;

 protected:
  void Toggle() override;
};

/// A wall shelf.
class LimitYVessel : public Vessel {
 public:
  COMPONENT(LimitYVessel, Vessel)
};

/// The inside of a cooking pot.
class SoupPot : public Vessel {
 public:
  COMPONENT(SoupPot, Vessel)
};

/// A box of tissues.
class TissueBox : public Component {
 public:
  COMPONENT(TissueBox, Component)
};

}  // namespace tt
