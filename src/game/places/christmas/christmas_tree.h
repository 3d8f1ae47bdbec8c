#pragma once

#include <random>
#include <vector>

#include "engine/tasks/task.h"
#include "game/props/hint_bubble.h"
#include "game/props/inter_toy.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A small tree toy, "Tree1" to "Tree6": the tree stand takes only these.
class ChristmasTreeToys : public InterToy {
 public:
  COMPONENT(ChristmasTreeToys, InterToy)
};

/// A small topper toy, "Top1" to "Top4": the topper holder takes only these.
class ChristmasTopToys : public InterToy {
 public:
  COMPONENT(ChristmasTopToys, InterToy)
};

/// The tree stand. A tree toy put in it shows its large tree, `TopTrees` in the order of the toys' numbers, and the
/// whole large tree can be grabbed to take the toy out again. While it stands empty, a bubble beside it shows a small
/// tree, `hintTreeId`.
class ChristmTreeVessel : public Vessel, public IHintBubble_id {
 public:
  COMPONENT(ChristmTreeVessel, Vessel, TopTrees, audioId, hintTreeId, hintPos)

  void InitAll() override;
  void Init_DoneData() override;
  bool CanInVessel(Goods& goods) override;
  int tarHintBaseId() const override { return hintTreeId; }

  std::vector<Ref<Node>> TopTrees;
  int audioId = -1;
  int hintTreeId = 0;
  Vec3 hintPos{0};

 private:
  void TreeIn(Goods& goods);
  void TreeOut(Goods& goods);
  void HintWhileEmpty();
};

/// The topper holder: a topper toy shows its large topper, `Tops` in the order of the toys' numbers.
class ChristmTopVessel : public Vessel {
 public:
  COMPONENT(ChristmTopVessel, Vessel, Tops)

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;

  std::vector<Ref<Node>> Tops;

 private:
  void ShowTop(Goods& goods, bool shown);
};

/// A shelf of the Christmas house, which takes anything but a baby.
class ChristmasShelfVessel : public Vessel {
 public:
  COMPONENT(ChristmasShelfVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// The inside of a shell, which takes anything but a baby.
class ChristmasBeiKeVes : public Vessel {
 public:
  COMPONENT(ChristmasBeiKeVes, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// A chain of lights whose two sets of bulbs, "open_1" and "open_2", take turns.
class ChristmasLight : public Component {
 public:
  COMPONENT(ChristmasLight, Component, open_1, open_2)

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override { curCor.Stop(); }

  Ref<Node> open_1, open_2;

 private:
  Task Blink();
  Routine curCor;
};

/// A chain of lights whose three sets of bulbs light one after another.
class ChristmasLightShan : public Component {
 public:
  COMPONENT(ChristmasLightShan, Component, shanList)

  void OnEnable() override;
  void OnDisable() override { curCor.Stop(); }

  std::vector<Ref<Node>> shanList;

 private:
  Task Chase();
  Routine curCor;
};

/// A generator of its own for a decoration's random start, so that neighbours start apart without disturbing the
/// game's shared one: it is seeded once from the shared generator, and by the decoration's place among its siblings.
std::mt19937 DecorationRandom(const Node& decoration);

/// A sparkle that first plays after a random delay, for a random time.
class ChristmasRandomNum : public Component {
 public:
  COMPONENT(ChristmasRandomNum, Component)
  void OnLoaded() override;
};

/// A sprite that twinkles, fading out and in at a pace of its own.
class ChristmasRandomShan : public Component {
 public:
  COMPONENT(ChristmasRandomShan, Component)
  void Start() override;
};

/// A tap that does nothing, so that what lies behind is not touched by it.
class ChristmasClickNullPlate : public MyCollButton {
 public:
  COMPONENT(ChristmasClickNullPlate, MyCollButton)
};

/// Another such tap, on the plate of snowball cakes.
class Qob_IceFieldBtn : public MyCollButton {
 public:
  COMPONENT(Qob_IceFieldBtn, MyCollButton)
};

}  // namespace tt
