#pragma once

// A hole in the ground with crab buttons. A touch on a button brings a goods of the machine's list out of its hole
// and sends the button's crabs out one after another; the goods rides with them, is let go on their way, and the
// crabs walk home, after which the button may be touched again. The very first goods that a machine gives is the
// list's first; later ones are drawn from the rest. The haunted street has two buttons; the treasure cave, three.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tt {

class Goods;
class MyCollButton;

/// One button of a machine, its crab group (every child a crab, hidden while at home), the point under which the
/// gift rides, and the eyes shown in its hole while it is ready.
struct CrabHole {
  Ref<MyCollButton> button;
  Ref<Node> crabs, createPos, eyes;
  /// While a run is under way: the gift that has not been let go yet, and the crabs' running moves.
  Ref<Goods> gift;
  std::vector<Tween> moves;
  bool isRunning = false;
};

/// What the street and the cave share. A machine says which gift comes next and how its crabs walk.
class CrabGiftMachine : public Component {
 public:
  COMPONENT(CrabGiftMachine, Component, createObjectID)

  void Start() override;
  void OnDestroy() override;

  /// The gift list: configuration ids as decimal text, or "wangguan8", the crown of that name.
  std::vector<std::string> createObjectID;

  /// The entry for the next run.
  virtual std::string CreateGoods() = 0;
  /// Whether a hole's run is under way.
  bool IsRunning(int hole) const;

 protected:
  /// The holes, which a machine fills as it starts.
  std::vector<CrabHole> holes;
  virtual void FindHoles() = 0;
  /// Walks crab `crab` of hole `hole`: its moves go into the hole's list, and it ends with `CrabHome`.
  virtual void Walk(int hole, Node& crab) = 0;
  /// Whether the gift falls to what is below when it is let go.
  virtual bool DropsGift() const = 0;
  /// Hides the eyes of a hole whose run begins, or shows them again as a run ends.
  virtual void ShowEyes(int hole, bool shown) = 0;
  /// As a run begins, before anything moves.
  virtual void LogRun() {}

  void Run(int hole);
  void Release(int hole);
  void CrabHome(int hole, Node& crab);
  void IsEnd(int hole);
  void Track(int hole, Tween move);

 private:
  Ref<Goods> MakeGift(const std::string& entry, int hole);
  /// Before the place is saved: every run is finished at once, so that no gift is kept untouchable under a crab.
  void FinishRuns();
};

/// The haunted street's two crab holes. Its first gift is given once on this device: the preference
/// "TreasureCave_SpiderGem1" remembers it, and no reset of the game's saves forgets it.
class HallowenShowPx : public CrabGiftMachine {
 public:
  COMPONENT(HallowenShowPx, CrabGiftMachine, upBtn, downBtn, upyanjing, downyanjing, upPangxie, downPangxie,
            upCreatePos, downCreatePos)

  HallowenShowPx();
  std::string CreateGoods() override;

  static constexpr std::string_view kFirstGiftKey = "TreasureCave_SpiderGem1";

  Ref<MyCollButton> upBtn, downBtn;
  Ref<Node> upyanjing, downyanjing, upPangxie, downPangxie, upCreatePos, downCreatePos;

 protected:
  void FindHoles() override;
  void Walk(int hole, Node& crab) override;
  bool DropsGift() const override { return false; }
  void ShowEyes(int hole, bool shown) override;
  void LogRun() override;
};

}  // namespace tt
