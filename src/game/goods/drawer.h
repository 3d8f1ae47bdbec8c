#pragma once

// What goods need to know of the drawers at the edge of the screen.

#include <vector>

#include "engine/scene/node.h"
#include "game/core/entity/id.h"

namespace tt {

class BagBanGoods_Back;
class Goods;
class Vessel;

/// The tabs of a drawer, as bits.
ENUM(BagBanTitleType, none = 0, chara = 1, child = 2, baby = 4, make = 8, goods = 16, like = 32);

constexpr BagBanTitleType operator|(BagBanTitleType a, BagBanTitleType b) {
  return static_cast<BagBanTitleType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr BagBanTitleType Without(BagBanTitleType titles, BagBanTitleType dropped) {
  return static_cast<BagBanTitleType>(static_cast<int>(titles) & ~static_cast<int>(dropped));
}
constexpr bool SharesTitle(BagBanTitleType a, BagBanTitleType b) { return static_cast<int>(a) & static_cast<int>(b); }

/// How a thing lies in a drawer.
struct InBagBanStuffData {
  FIELDS(id, width, inBagScale, isAlignCenter, belongTitle, count)

  Id id;
  /// Before `inBagScale`.
  float width = 0;
  float inBagScale = 1;
  bool isAlignCenter = false;
  BagBanTitleType belongTitle{};
  /// How many are stacked here; 0 for a thing that never stacks.
  int count = 0;
};

/// Something that can lie in a drawer.
class IInBagBanStuff {
 public:
  virtual ~IInBagBanStuff() = default;
  virtual InBagBanStuffData& stuffData() = 0;
  virtual void OnInBanShi() = 0;
  virtual void OnOutBanShi() = 0;
};

/// The vessel that holds the things of one tab.
class IBagBanContentVessel {
 public:
  virtual ~IBagBanContentVessel() = default;
  virtual std::vector<Ref<IInBagBanStuff>> GetChildStuff() = 0;
};

/// A drawer panel. It is on the node that it sets in ActivePlace.
class IDrawer {
 public:
  struct Tab {
    BagBanTitleType titleType;
    Ref<IBagBanContentVessel> content;
  };

  /// The characters' drawer; empty when there is none.
  static Ref<IDrawer> Main();

  virtual ~IDrawer() = default;
  /// In the order shown.
  virtual std::vector<Tab> Tabs() = 0;
  virtual void PutInBagBan(Goods& goods, BagBanTitleType titleType) = 0;
  /// How far the view moves while it is open.
  virtual float CamMoveY() const = 0;
  /// Does nothing when it is closed.
  virtual void CloseBanShi(float /*duration*/, float /*delay*/) {}
  /// Starts the wait before it closes by itself afresh.
  virtual void CloseBanshi_Coro() = 0;
  /// Makes its list let go of the finger that is scrolling it.
  virtual void InterruptScroll() = 0;
  /// What takes the things let go over it; empty for a drawer that takes none that way.
  virtual Ref<Vessel> Body() { return nullptr; }

  /// The content of the first tab among `titles`; empty when there is none.
  Ref<IBagBanContentVessel> ContentFor(BagBanTitleType titles);
};

/// A vessel that must be told when what it holds leaves for the drawer, and when that comes back.
class IVessel_GoodsBackBan {
 public:
  virtual ~IVessel_GoodsBackBan() = default;
  virtual void BackBan(BagBanGoods_Back& goods) = 0;
  virtual void BackScene(BagBanGoods_Back& goods) = 0;
};

}  // namespace tt
