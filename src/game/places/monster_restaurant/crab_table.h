#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class Skeleton;

/// The dining room's turning table, served by a crab. A tap on the crab brings a new plate with food to the lowest
/// empty place, plates of the two kinds in turn; with every place taken it tops up the lowest empty plate with a food
/// that goes with it, and with no room at all it only waves its claws.
class Qob_PangXieCanZhuoTool : public Component {
 public:
  COMPONENT(Qob_PangXieCanZhuoTool, Component, theAni, theBtn, theSpine, vesselArr, createPos, isDish1, dishIdArr,
            dish1IdArr, dish2IdArr)

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The empty place that stands lowest; the first of equal ones. Null when every place holds something.
  Ref<Vessel> GetOneEmptyVessel() const;
  /// The empty top of a plate on the table that stands lowest; the first of equal ones. Null when there is none.
  Ref<Vessel> GetOneEmptyDishVessel() const;

  /// The table's turning: "Idle" and "XuanZhuan".
  Ref<Skeleton> theAni;
  Ref<MyCollButton> theBtn;
  /// The crab: "moren", "dian" when there is nothing to serve, "na" when it serves.
  Ref<Skeleton> theSpine;
  std::vector<Ref<Vessel>> vesselArr;
  /// Where plates and foods come from.
  Ref<Node> createPos;
  /// The kind of the next new plate. Each visit starts with the first.
  bool isDish1 = true;
  /// The two plates, and the foods that go with each.
  std::array<int, 2> dishIdArr{29085, 29086};
  std::array<int, 3> dish1IdArr{29087, 29088, 29089};
  std::array<int, 3> dish2IdArr{29090, 29091, 29092};

 private:
  void OnCrabTap();
  void ServeNewPlate(Vessel& place);
  void TopUpPlate(Vessel& plateTop);
  /// Makes it under `createPos`, ready to be carried to the table; null when the id has no template.
  Ref<Goods> Bring(int id, Ref<Node> parent);
  void DeliverLater(Ref<Goods> goods, Ref<Vessel> to);
  void PlayThenRest(std::string_view animation);
  /// One of the serving and the delivery is over.
  void Done();

  int busy = 0;
};

}  // namespace tt
