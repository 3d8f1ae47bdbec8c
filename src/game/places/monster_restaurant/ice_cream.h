#pragma once

// The restaurant's ice-cream machine. Balls with faces drop in at its top one by one and tumble down inside it, where
// they pile up behind a gate; a turn of the wind-up key lets the front one out, and it flies into the cup on the
// shelf, or onto whatever is under it. Their colours follow the potions poured on the algae sprite upstairs.

#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/goods/food.h"
#include "game/places/monster_restaurant/restaurant_room.h"
#include "game/vessels/vessel.h"

namespace tt {

class MyCollButton;
class Qob_IceCreamBallVessel;
class Qob_ShowBallTool;
class RigidBody;
class SpriteRenderer;

namespace IceCream {

inline constexpr int kColourCount = 4;
inline constexpr int kFaceCount = 3;
/// The machine's balls are on their own layer of the physics, with its tube, gate and sensor.
inline constexpr int kBallLayer = 6;
/// Which is the first layer that they meet: the layers below are the arcade's.
inline constexpr uint32_t kBelowBallLayer = (1u << kBallLayer) - 1;

/// (colour - 1) * 3 + (face - 1); an unknown pair is logged and gives the first picture.
int BallIndex(int colour, int face);
/// Of colours 1 to 4: red, yellow, blue and green. Unknown colours have none.
std::optional<Color> FoodColour(int colour);
/// The colours still to be made, used from the end: the newest `count` potions of `history`, newest first, padded with
/// the oldest; five greens when no potion has been poured.
std::vector<int> ColoursToMake(const std::vector<int>& history, int count);

}  // namespace IceCream

struct Qob_IceCreamBallSaveData : FoodSaveData {
  RECORD(Qob_IceCreamBallSaveData, FoodSaveData, saveColor, savebq)
  int saveColor = 4;
  int savebq = 1;
};

/// A ball of ice-cream with a face. In the machine it tumbles as a body of the physics, untouchable and not saved;
/// let out, it is a food like any other, kept with its colour and face.
class Qob_IceCreamBall : public Food {
 public:
  COMPONENT(Qob_IceCreamBall, Food, saveColor, savebq, ballPics, speed, posS)
  METHODS(StartMove)
  SAVED_AS(Qob_IceCreamBall, Qob_IceCreamBallSaveData)
  void SaveTo(Qob_IceCreamBallSaveData& data) const;
  void LoadFrom(const Qob_IceCreamBallSaveData& data);

  Qob_IceCreamBall();
  void InitAll() override;
  void Init_DoneData() override;
  void OnDele() override;

  /// Into the machine: that colour and face, a body of the physics, its own ball place shut.
  void InitBallFun(int colour, int face);
  /// Out of the machine: flies to `target` and then into `vessel`, or drops from there.
  void DropFun(Vec3 target, Ref<Vessel> vessel);
  /// The ball rail's ride, along `posS`, which the rail has written.
  void StartMove(Vec3 firstPoint);
  void PlayMove();
  Ref<Qob_IceCreamBallVessel> BallVessel();
  bool IsInMachine() const { return bool(theRig); }

  int saveColor = 4;
  int savebq = 1;
  /// One for each colour and face, in the order of `IceCream::BallIndex`.
  std::vector<SpritePtr> ballPics;
  /// How fast its picture spins on the rail, in degrees a second.
  int speed = 180;
  std::vector<Vec3> posS;

 private:
  void ShowLook();
  void RollTo(Vec3 point, float spin);
  void StopRide();

  Ref<SpriteRenderer> ballSpr;
  Ref<RigidBody> theRig;
  Ref<Qob_IceCreamBallVessel> ballVessel;
  Tween MoveT, RotT;
  int posIndex = 0;
};

/// The place for one more ball, on top of a ball or in a cup.
class Qob_IceCreamBallVessel : public Vessel {
 public:
  COMPONENT(Qob_IceCreamBallVessel, Vessel)
  Qob_IceCreamBallVessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
};

/// A cup for ice-cream. Its ball places are the ball vessels among its children, and on the balls in them.
class Qob_IceCupFood : public Food {
 public:
  COMPONENT(Qob_IceCupFood, Food)
  METHODS(PutOutVesselFun)
  Qob_IceCupFood() { canRebuild = false; }

  /// The first empty ball place in the cup and on its balls, or none.
  Ref<Qob_IceCreamBallVessel> GetBallVessel() const;
  int GetIceCreamNum() const;
  /// A hop aside, out of its vessel.
  void PutOutVesselFun();
};

/// A stand for one cup that holds at most one ball.
class Qob_IceCupVessel : public Vessel {
 public:
  COMPONENT(Qob_IceCupVessel, Vessel)
  Qob_IceCupVessel();
  bool CanInVessel(Goods& goods) override;
};

/// The machine's shelf, where the cups stand that the balls fly into.
class Qob_IceCreamShelfVessel : public Vessel {
 public:
  COMPONENT(Qob_IceCreamShelfVessel, Vessel)
  /// The cup nearest the shelf's middle that holds at most one ball, or none.
  Ref<Qob_IceCupFood> GetIceCupFoodFun() const;
};

/// The sensor at the gate: it feels a ball come to rest against the gate.
class Qob_IceBallTriggerTool : public BasicEntity {
 public:
  COMPONENT(Qob_IceBallTriggerTool, BasicEntity)
  void OnEnable() override;
  void OnDisable() override;

  Event<Qob_IceCreamBall&> onTriggerEnter;
};

/// The machine.
class IceCreamTool : public BasicEntity, public IIceCreamTool {
 public:
  COMPONENT(IceCreamTool, BasicEntity, createPos, targetPos, qiuGroup, kaiGuanBtn, openObj, closeObj, zhakou,
            iceTableVessel, theTrigger, maxBallNum, theTool, ballId, isOpen, needDrop, createList)
  METHODS(DropBallFun, ComplementIceBallFun)

  void InitAll() override;
  void OnEnable() override;
  void OnDele() override;
  void ResetCreateListFun() override;

  void SwitchFun(bool open);
  void OnHitIceBall(Qob_IceCreamBall& ball);
  void DropBallFun();
  void ComplementIceBallFun();
  void CreateOneIceBall(int colour);
  int BallsInside() const;

  Ref<Node> createPos, targetPos, qiuGroup;
  Ref<MyCollButton> kaiGuanBtn;
  /// Shown while the machine is shut and open; the gate only while it is shut.
  Ref<Node> openObj, closeObj, zhakou;
  Ref<Qob_IceCreamShelfVessel> iceTableVessel;
  Ref<Qob_IceBallTriggerTool> theTrigger;
  int maxBallNum = 9;
  Ref<Qob_ShowBallTool> theTool;
  /// The ball's template.
  int ballId = 29020;

  bool isOpen = false;
  bool needDrop = false;
  std::vector<int> createList{4, 4, 4, 4, 4};
  /// Waiting at the gate, oldest first.
  std::vector<Ref<Qob_IceCreamBall>> ballList;

 private:
  void Init_DoneCallBack();
  void TurnKey();
  Task ComplementIceBall();
  void PlayOpenObj(const char* animation);

  Routine theCreateCor;
  /// The place has been built, and the machine filled once.
  bool isReady = false;
};

}  // namespace tt
