#pragma once

#include <array>
#include <vector>

#include "engine/tasks/task.h"
#include "game/core/entity/basic_entity.h"
#include "game/goods/food.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class ParticleSystem;
class Skeleton;
class SpriteRenderer;

ENUM(MasterBeiZiType, type1, type2, type3);
ENUM(MasterZhuangShiType, type1, type2, type3);
ENUM(ZhaZhiBtnStateType, moren, chupaizi, dian);

/// One of the machine's cup or decoration buttons, a skeleton that pops up when it is offered.
class Qob_ZhaZhiBtn : public MyCollButton {
 public:
  COMPONENT(Qob_ZhaZhiBtn, MyCollButton, theSpine)

  void PlayAnimaFun(ZhaZhiBtnStateType state, bool tappable);

  Ref<Skeleton> theSpine;
};

/// The juice pot. It swallows what is dropped in and remembers its colour.
class Qob_ZhaZhiFoodVessel : public Vessel {
 public:
  COMPONENT(Qob_ZhaZhiFoodVessel, Vessel)

  Qob_ZhaZhiFoodVessel();
  void InitAll() override;
  void OnDele() override;

  /// One of the colours of the foods since the last cup. White for none.
  Color GetRandomColorFun() const;
  void InitColorListFun() { colorList.clear(); }

  std::vector<Color> colorList;

 private:
  void Swallow(Goods& goods);
};

struct Qob_MasterJuiceCupSaveData : FoodSaveData {
  RECORD(Qob_MasterJuiceCupSaveData, FoodSaveData, isDressed, juiceColor, decoration)
  bool isDressed = false;
  Color juiceColor;
  MasterZhuangShiType decoration{};
};

/// A decorated cup of juice. Its colour and decoration are its own, and kept with it.
class Qob_MasterJuiceCup : public Food {
 public:
  COMPONENT(Qob_MasterJuiceCup, Food, type1, type2, type3_1, type3_2, juicePic, gaoGuangPic)
  SAVED_AS(Qob_MasterJuiceCup, Qob_MasterJuiceCupSaveData)
  void SaveTo(Qob_MasterJuiceCupSaveData& data) const;
  void LoadFrom(const Qob_MasterJuiceCupSaveData& data);

  Qob_MasterJuiceCup() { canRebuild = false; }
  void InitJuiceFun(MasterZhuangShiType decoration, Color color);

  /// The decoration's layers.
  Ref<Node> type1, type2, type3_1, type3_2;
  Ref<SpriteRenderer> juicePic, gaoGuangPic;

 private:
  bool isDressed = false;
  MasterZhuangShiType decoration{};
};

/// The juice machine and the figure that tends it: food in the pot, a cup, a decoration, and after a stir a cup of
/// juice in one of the foods' colours.
class Qob_ZhaZhiMachine : public BasicEntity {
 public:
  COMPONENT(Qob_ZhaZhiMachine, BasicEntity, nvWuSpine, btnL1, btnL2, btnL3, btnR1, btnR2, btnR3, foodVessel, createPos,
            clickAreaL, clickAreaR, jiaobanEffect, mouthVessel, cupIdArr)

  static constexpr float kStirSeconds = 5;

  void InitAll() override;
  void OnDisable() override;

  void PlayMorenAnima();
  void PlayChiAnima();
  void InitAllBtnFun();
  void ActiveLeftBtnFun();
  void ActiveRightBtnFun();
  void CreateGuoZhiFun();
  bool IsStirring() const { return isStirring; }

  Ref<Skeleton> nvWuSpine;
  Ref<Qob_ZhaZhiBtn> btnL1, btnL2, btnL3, btnR1, btnR2, btnR3;
  Ref<Qob_ZhaZhiFoodVessel> foodVessel;
  /// The outlet.
  Ref<Node> createPos;
  Ref<Node> clickAreaL, clickAreaR;
  Ref<ParticleSystem> jiaobanEffect;
  Ref<Vessel> mouthVessel;
  /// The cups of the three kinds.
  std::array<int, 3> cupIdArr{29093, 29094, 29095};

  MasterBeiZiType beiZiType{};
  MasterZhuangShiType zhuangshiType{};
  /// The cup buttons have been offered for the food now in the pot.
  bool isOpen = false;

 private:
  std::array<Ref<Qob_ZhaZhiBtn>, 3> CupButtons() const { return {btnL1, btnL2, btnL3}; }
  std::array<Ref<Qob_ZhaZhiBtn>, 3> DecorationButtons() const { return {btnR1, btnR2, btnR3}; }
  void OnFoodInPot(Goods& food);
  void ChooseCup(int kind);
  void ChooseDecoration(int kind);
  Task Stir();
  void MakeCup();
  void BackToWaiting();
  void Eat(Goods& food);
  void SetMouthOpen(bool open);

  Routine createCro;
  bool isStirring = false;
};

}  // namespace tt
