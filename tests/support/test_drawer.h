/*
 * A minimal drawer for tests: it is its own only tab, keeps what is put in as a vessel does, and
 * ignores closing and scrolling.
 */
#pragma once

#include "game/goods/drawer.h"
#include "game/goods/goods.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A drawer with the one tab `chara`.
class TestDrawer : public Vessel, public IDrawer, public IBagBanContentVessel {
 public:
  COMPONENT(TestDrawer, Vessel)

  std::vector<Tab> Tabs() override { return {{BagBanTitleType::chara, this}}; }
  void PutInBagBan(Goods& goods, BagBanTitleType) override {
    // The goods are in the vessel before they are told of it. The cast to a reference throws
    // std::bad_cast for goods that are not IInBagBanStuff.
    InVessel(goods);
    dynamic_cast<IInBagBanStuff&>(goods).OnInBanShi();
  }
  float CamMoveY() const override { return 0; }
  void CloseBanshi_Coro() override {}
  void InterruptScroll() override {}
  std::vector<Ref<IInBagBanStuff>> GetChildStuff() override {
    std::vector<Ref<IInBagBanStuff>> stuff;
    for (const Ref<Goods>& goods : childGoodss) stuff.push_back(goods.As<IInBagBanStuff>());
    return stuff;
  }
};

}  // namespace tt
