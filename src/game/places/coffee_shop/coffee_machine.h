#pragma once

// The coffee shop's coffee machine. Three cup buttons each brew one kind of cup, in the colour of the beans in the
// hopper; the hopper holds two brews and is filled by tipping a bag of beans over the machine while its lid is open.
// A bag of another kind turns the whole hopper to that kind. On the first visit only the first cup button works,
// under a hint.

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/goods/toys.h"
#include "game/touch/drag_hit_tar.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Qob_CoffeeMachine;
class Skeleton;
class SpriteRenderer;
class Topple;

/// The six kinds of beans.
ENUM(CoffeeType, coffee1, coffee2, coffee3, coffee4, coffee5, coffee6);

/// A cup button: it shows whether it is the one chosen.
class Qob_CoffeeBtn : public MyCollButton {
 public:
  COMPONENT(Qob_CoffeeBtn, MyCollButton, normalObj, chooseObj)

  void SwitchBtnFun(bool isChoose);

  Ref<Node> normalObj, chooseObj;
};

struct Qob_CoffeeMachineSaveData : BasicSaveData {
  RECORD(Qob_CoffeeMachineSaveData, BasicSaveData, needInited, isOpened, createNum, curCoffeeType)
  bool needInited = true;
  bool isOpened = false;
  int createNum = 2;
  CoffeeType curCoffeeType = CoffeeType::coffee1;
};

/// The machine. Its hopper's kind and fill, its lid and whether it has been used are saved. A lid saved open takes
/// beans again as soon as the place is back, as it did when it was left.
class Qob_CoffeeMachine : public BasicEntity {
 public:
  COMPONENT(Qob_CoffeeMachine, BasicEntity, theSpine, guan, kaiIdle, btn1, btn2, btn3, kafeidouPic, CupCreatePos,
            gaiziAni, hintPic, needInited, isOpened, maxCreateNum, createNum, curCoffeeType, coffeeCup1, coffeeCup2,
            coffeeCup3, switchBtn, canAddKaFeiDou, kafeidouSprs, coffeeColorList)
  SAVED_AS(Qob_CoffeeMachine, Qob_CoffeeMachineSaveData)
  void SaveTo(Qob_CoffeeMachineSaveData& data) const;
  void LoadFrom(const Qob_CoffeeMachineSaveData& data);

  /// How long the lid takes to open or shut, with every button off.
  static constexpr float kLidSeconds = 0.25f;
  /// How long the beans take to rise or sink by one brew.
  static constexpr float kFillSeconds = 1;

  void InitAll() override;
  void Init_DoneData() override;
  void OnDele() override;

  /// A pour of beans of that kind over the machine.
  void AddKaFeiDouFun(CoffeeType addType);
  /// Brews one cup of that kind.
  void CreateCoffeeCup(int cupId);
  /// Moves the lid to `isOpened`, then calls `callback`, if any.
  void SwitchGaiZiFun(std::function<void()> callback = {});
  void SwitchCoffeeBtnCanClick(bool canClick);
  void SetAllCoffeeBtnUnChoose();
  /// The drink that a cup brewed now is filled with.
  const std::string& CurrentColour() const;

  Ref<Skeleton> theSpine;
  /// Played once while a coffee brews, and looped once a cup is made.
  std::string guan = "moren", kaiIdle = "dian";
  Ref<Qob_CoffeeBtn> btn1, btn2, btn3;
  /// The beans in the hopper: its picture is their kind, its scale how full it is.
  Ref<SpriteRenderer> kafeidouPic;
  /// The outlet, under which a new cup is made.
  Ref<Node> CupCreatePos;
  /// The lid, which plays "KaFeiJiOpen", "KaFeiJiClose", "KaFeiJiOpenIdle" and "KaFeiJiCloseIdle".
  Ref<Skeleton> gaiziAni;
  Ref<Node> hintPic;
  bool needInited = true;
  bool isOpened = false;
  int maxCreateNum = 2;
  int createNum = 2;
  CoffeeType curCoffeeType = CoffeeType::coffee1;
  int coffeeCup1 = 13558, coffeeCup2 = 13507, coffeeCup3 = 13559;
  Ref<MyCollButton> switchBtn;
  bool canAddKaFeiDou = false;
  /// The bean pictures, one for each kind.
  std::vector<SpritePtr> kafeidouSprs;
  std::vector<std::string> coffeeColorList{"#CD5947", "#91332B", "#661C19", "#A15C30", "#A13530", "#A5314F"};

 private:
  void OnCupButton(int k);
  void OnLidButton();
  void ShowBeans();
  float FillShare() const;
  void SetLidButtonCanClick(bool canClick);
  std::array<Ref<Qob_CoffeeBtn>, 3> Buttons() const { return {btn1, btn2, btn3}; }
  int CupIdOf(int k) const;
  Task Brew(int cupId);
  Task MoveLid(std::function<void()> callback);

  Routine switchCro, brewing;
  Tween beanScale;
};

/// The spot on the machine that beans are tipped onto.
class Qob_KaFeiDouHitTar : public BasicEntity, public IDragHitTar {
 public:
  COMPONENT(Qob_KaFeiDouHitTar, BasicEntity, theTool)

  void AddKaFeiDou(CoffeeType addType);

  /// Its machine, found above it unless set.
  Ref<Qob_CoffeeMachine> theTool;
};

/// A bag of beans of one kind. Tipped over the machine, it reports each hold of a pour to it.
class Qob_KaFeiDouToy : public Toys {
 public:
  COMPONENT(Qob_KaFeiDouToy, Toys, theType)

  void Start() override;

  CoffeeType theType = CoffeeType::coffee1;

 private:
  Ref<Topple> topple;
};

}  // namespace tt
