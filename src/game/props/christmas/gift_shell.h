#pragma once

#include <vector>

#include "game/props/inter_toy.h"
#include "game/props/open_close.h"

namespace tt {

/// The configuration ids of all the Christmas gifts.
std::vector<int> ChristmasGiftIds();

/// A place's stock of gifts, so that no two shells give the same. It is on the place's child "GiftCount".
class IGiftCount {
 public:
  virtual ~IGiftCount() = default;
  /// Those still to be given, in order.
  std::vector<int> totalGift = ChristmasGiftIds();
};

/// Takes the next gift of the active place's stock, or one of `fallback` at random once the stock is spent or
/// missing.
int TakeChristmasGift(const std::vector<int>& fallback);

/// Puts a puff of smoke at `where`, under `parent`, in front of everything that can be picked up.
void PuffGiftSmoke(Vec3 where, Ref<Node> parent);

/// A shell that opens and shuts at a tap. Once in a visit, if it is empty, there is a gift inside.
class BeiKeOpenCloseShelf : public InterToy, public OpenedAndClosed {
 public:
  COMPONENT(BeiKeOpenCloseShelf, InterToy, isSpawn, isOpen, GiftBox)

  void InitAll() override;
  void Init_DoneData() override;
  void ChangeState(bool isOpened);
  void RandomGift();

  /// "NormalVes", under "Opened".
  Ref<Vessel> normalVes;
  bool isSpawn = false, isOpen = false;
  /// What it chooses from where the place has no stock.
  std::vector<int> GiftBox = ChristmasGiftIds();
};

}  // namespace tt
