#pragma once

// The second beauty shop's pearl machine: its button pays out a make-up item a tap, three in all, and then it breaks.
// Its face cries, its glass goes, and a crab comes asking in a bubble for one food; fed that food she mends it. A pearl
// dropped in its slot sets the prize lamps rolling, and a lipstick or a blush box comes out into the tray.

#include <vector>

#include "engine/tasks/task.h"

#include "game/touch/my_coll_button.h"
#include "game/vessels/trash.h"

namespace tt {

class Skeleton;
class TevPangxieEat;
class TevZhenzhuVessel;
class TrackEntry;

/// Marks a pearl, which the slot takes.
class TevZhenZhu : public Component {
 public:
  COMPONENT(TevZhenZhu, Component)
};

/// Marks a food that the crab may ask for, by its number.
class TevZhenZhuFood : public Component {
 public:
  COMPONENT(TevZhenZhuFood, Component, index)
  int index = 0;
};

/// The machine. Nothing of it is saved: each visit starts as the shop is drawn, with every food still to be asked for.
class TevZhenzhuM : public Component {
 public:
  COMPONENT(TevZhenzhuM, Component, trash, zhenzhu, count, createbtn, createid, createtrans, changechose, iskouhong,
            kouhong, saihong, smoke, qipaopx, choseid, choseobj, kouhongid, saihongid, kouhongc, saihongc, kouhongbox,
            saihongbox, awardvessel, pxclick, px, boli, xiao, ku)

  /// What a repair lets it pay out again.
  static constexpr int kPaysAfterRepair = 3;
  /// The lamps light this many times before the prize is chosen, one every `wait_`.
  static constexpr int kRollSteps = 25;

  void OnCreate() override;
  void OnDestroy() override;

  /// A tap on the button: one item, unless it is broken.
  void Createobj();
  /// A food swallowed by the crab's mouth.
  void ChildAdd(Goods& food);
  /// A pearl taken by the slot: the lamps roll, and a box comes out.
  void Chose(Goods& pearl);
  /// Switches between lipstick and blush prizes.
  void ChangeChose();
  void PxClick();
  void AniEnd(TrackEntry& entry);
  void KuEnd(TrackEntry& entry);

  bool IsBroken() const { return count <= 0; }
  bool canchose = true;
  int count = 3;
  int choseid = 0;
  /// The foods not yet asked for in this visit.
  std::vector<int> choseindex{0, 1, 2};
  int awardid = 0;
  bool pxcanclick = true;
  /// How long each lamp of the roll stays lit.
  float wait_ = 0.2f;

  Ref<TevPangxieEat> trash;
  Ref<TevZhenzhuVessel> zhenzhu;
  Ref<MyCollButton> createbtn;
  int createid = 0;
  Ref<Node> createtrans;
  Ref<MyCollButton> changechose;
  bool iskouhong = true;
  std::vector<Ref<Node>> kouhong, saihong;
  Ref<Node> smoke;
  Ref<Node> qipaopx;
  /// One picture of each food, in the crab's bubble.
  std::vector<Ref<Node>> choseobj;
  /// The items that the boxes hold, and the lamps, by prize number.
  std::vector<int> kouhongid, saihongid;
  std::vector<Ref<Node>> kouhongc, saihongc;
  int kouhongbox = 0, saihongbox = 0;
  Ref<Vessel> awardvessel;
  Ref<MyCollButton> pxclick;
  Ref<Skeleton> px;
  Ref<Node> boli;
  Ref<Skeleton> xiao, ku;

 private:
  void CantClick();
  void AddTimes();
  void ShowLamps(int prize);
  Task Roll();
  void Createaward();
};

/// The crab's mouth: it eats only the food she asks for, and only while the machine is broken.
class TevPangxieEat : public Trash {
 public:
  COMPONENT(TevPangxieEat, Trash, zhenzhuM)
  bool CanInVessel(Goods& goods) override;
  Ref<TevZhenzhuM> zhenzhuM;
};

/// The pearl slot: it takes a pearl while the lamps are still.
class TevZhenzhuVessel : public Trash {
 public:
  COMPONENT(TevZhenzhuVessel, Trash, zhenzhuMachine)
  /// A pearl let go over the slot drops into it, as into any vessel below; a bin takes only what is let go inside it.
  TevZhenzhuVessel() { onlyInclude = false; }
  bool CanInVessel(Goods& goods) override;
  Ref<TevZhenzhuM> zhenzhuMachine;
};

}  // namespace tt
