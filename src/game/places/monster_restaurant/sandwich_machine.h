#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "game/core/entity/basic_entity.h"
#include "game/goods/food.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class Qob_CaiDanBtn;
class Skeleton;
class SpriteRenderer;

/// A plate that bounces when it is tapped and whenever something is put on it.
class Qob_SandwichClickSpine : public MyCollButton {
 public:
  COMPONENT(Qob_SandwichClickSpine, MyCollButton, moren, dian, theSpine)

  Qob_SandwichClickSpine() { clickPlaySound = false; }
  void Start() override;
  void ClickFun();

  std::string moren = "moren", dian = "dian";
  Ref<Skeleton> theSpine;
};

/// The left plate, and the top of every stacking sandwich: room for one more sandwich, and nothing else.
class Qob_SandwichDuiDieVessel : public Vessel {
 public:
  COMPONENT(Qob_SandwichDuiDieVessel, Vessel)

  Qob_SandwichDuiDieVessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
};

/// The right plate, which takes any number of sandwiches, each at a spot of its own.
class Qob_SandwichRightVessel : public Vessel {
 public:
  COMPONENT(Qob_SandwichRightVessel, Vessel, left, right, up, down)

  Qob_SandwichRightVessel();
  void InitAll() override;
  /// At a random spot of the plate.
  void PutInVessel(Goods& goods);

  /// The landing spots' rectangle, in the plate's space; `up` and `down` are its children's heights.
  float left = -0.5f, right = 0.5f, up = 0, down = 0;
};

/// A sandwich. A stacking one carries a Qob_SandwichDuiDieVessel for the next.
class Qob_SandwichFood : public Food {
 public:
  COMPONENT(Qob_SandwichFood, Food, selfVessel)

  Qob_SandwichFood() { canRebuild = false; }
  void BeforeApplyData() override;
  /// One saved on its way from the machine, in no vessel yet, comes back in the air before it: it lands now.
  void Init_DoneData() override;
  /// How many sandwiches stand on this one.
  int GetSandwichNum() const;
  /// Its own stacking vessel, if it has one.
  Ref<Qob_SandwichDuiDieVessel> StackOnTop() const;

  /// The vessel of its child "Vessel".
  Ref<Vessel> selfVessel;

 private:
  Task LandFromFlight();

  /// Made again from its record by a rebuild of the place, not new from the machine.
  bool rebuilt = false;
};

/// One sandwich of each menu page. Its pictures, under "food", are named "<anything>_<id>", the id of the page's
/// sandwich.
class Qob_SmallCaiDanBtn : public MyCollButton {
 public:
  COMPONENT(Qob_SmallCaiDanBtn, MyCollButton, isDuiDieFood, curIndex)

  Qob_SmallCaiDanBtn() { clickPlaySound = false; }
  void InitAll() override;
  void SwitchBtnPicFun(int showIndex);
  /// Shows or hides the highlight.
  void SwitchBtnPicFun(bool isSelect);

  /// Stacking sandwiches come out on the left, the others on the right.
  bool isDuiDieFood = true;
  std::vector<int> baseIDArr;
  int curIndex = 0;
  std::vector<Ref<SpriteRenderer>> foodPicArr;
  Ref<SpriteRenderer> selectPic;
  /// With its place among its siblings, the id of its sandwich and whether that stacks.
  Event<int, int, bool> clickSmallBtn;

 private:
  void FindPictures();
  void OnTap();
};

/// The sandwich machine: three pages of sandwiches, a button for each on the page shown, and two hatches that send
/// them to the plates.
class Qob_SandwichMachine : public BasicEntity {
 public:
  COMPONENT(Qob_SandwichMachine, BasicEntity, SandwichBtn1, SandwichBtn2, SandwichBtn3, smallBtnArr, CanPanVesselL,
            CanPanVesselR, jumpPosL, jumpPosR, createPosL, createPosR, lSpine, rSpine)

  void InitAll() override;

  void ClickSmallBtnCallBack(int chooseIndex, int createBaseID, bool isDuiDie);
  void SwitchSmallBtnPicFun(int showIndex);
  /// -1 highlights none.
  void SwitchSmallBtnChooseFun(int chooseIndex);
  void SwitchSmallBtnCanClick(bool canClick);
  void HideAllBigBtnFun();
  void CreateDuiDieFood(int id);
  void CreateNormolFood(int id);

  Ref<Qob_CaiDanBtn> SandwichBtn1, SandwichBtn2, SandwichBtn3;
  std::vector<Ref<Qob_SmallCaiDanBtn>> smallBtnArr;
  Ref<Qob_SandwichDuiDieVessel> CanPanVesselL;
  Ref<Qob_SandwichRightVessel> CanPanVesselR;
  int curShowIndex = -1;
  /// Where the sandwiches land, in the space of their hatch's parent.
  Vec3 jumpPosL{-7.4f, 7.5f, -2.8f}, jumpPosR{5.433f, 7.2f, -2.8f};
  Ref<Node> createPosL, createPosR;
  Ref<Skeleton> lSpine, rSpine;

 private:
  void ChoosePage(int page);
  void OpenHatch(Ref<Skeleton> hatch);
  /// Made at the hatch, growing as it flies to `to`; null when the id has no template.
  Ref<Qob_SandwichFood> MakeAt(int id, Ref<Node> hatch, Vec3 to);
  Task UnlockSmallButtons();

  Routine btnCor;
};

}  // namespace tt
