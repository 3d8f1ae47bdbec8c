#pragma once

// A tank of toy fish: each swims back and forth in the tank's box while it lies there, and flips at a tap.

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

class Skeleton;

/// A toy fish. It swims only while it lies in a fish area; lifted out it stops, and put back it swims on from there.
class Qob_MoveFishItem : public Toys {
 public:
  COMPONENT(Qob_MoveFishItem, Toys, dianAnimas, morenAnima, speedNum, theSound)

  void InitAll() override;
  void OnDele() override;
  /// Swims to point after point of the box of the two, for as long as nothing stops it.
  void RandomMoveFun(Vec3 leftPos, Vec3 rightPos);
  void StopMoveFun();

  Ref<Skeleton> TheSpine();
  Ref<SortingGroup> TheSort();

  std::vector<std::string> dianAnimas = {"dian"};
  std::string morenAnima = "moren";
  Vec3 leftPos{0}, rightPos{0};
  /// Only x and y are drawn, so it keeps to its own depth.
  Vec3 targetPos{0};
  /// Seconds for each unit of the way.
  float speedNum = 2;
  SoundType theSound{};

 private:
  void OnTap();
  void Backstage();

  Ref<Skeleton> theSpine;
  Ref<SortingGroup> theSort;
};

/// The water of a fish tank: it takes only toy fish, and sets them swimming between `leftPoint` and `rightPoint`.
class Qob_FishAreaVessel : public Vessel {
 public:
  COMPONENT(Qob_FishAreaVessel, Vessel, leftPoint, rightPoint)

  void InitAll() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  bool CanInVessel(Goods& goods) override;

  Ref<Node> leftPoint, rightPoint;

 private:
  void SetSwimming(Goods& goods);
};

}  // namespace tt
