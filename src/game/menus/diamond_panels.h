#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace tt {

class Label;
class ParticleSystem;

/// The diamonds that the player owns, kept in the room-info record.
namespace Diamonds {
int Count();
/// Adds to the count and writes it at once.
void Add(int count);
}  // namespace Diamonds

/// Where a point of the place is drawn, in the local space of a node of the game's interface.
Vec3 PanelPointOf(Vec3 worldPoint, const Node& space);

/// How many particles a collection's burst throws out in each of its cycles, 0.05 s apart, so that many diamonds
/// come out in no longer than a few: one a cycle up to 20, then as many a cycle as keep it to 20 cycles or so.
std::vector<int> DiamondBurstPlan(int count);

/// A counter of the player's diamonds, into whose icon collected diamonds fly and count it up as they land.
class DiamondCounter : public Component {
 public:
  COMPONENT(DiamondCounter, Component, diamondIconTf, diamondText)
  METHODS(CollectDiamond_Eff, CollectDiamond_One)

  void Start() override;

  /// Adds the diamonds, which burst out at the world point and fly into the icon one after another.
  virtual void CollectDiamond_Eff(Vec3 effectPos, int addCount);
  /// Adds one, which grows at the world point and flies into the icon.
  virtual void CollectDiamond_One(Vec3 creatPos);
  void ShowCount(int count);
  int InFlight() const { return static_cast<int>(createdDiamonds.size()); }

  Ref<Node> diamondIconTf;
  Ref<Label> diamondText;

 protected:
  /// Where a world point is in the icon's parent.
  Vec3 LocalOf(Vec3 worldPoint) const;
  Node& MakeDiamond(Vec3 localPoint);
  void Land(Node& diamond, bool last);
  /// Scatters them from the point, and turns each particle into a diamond that flies to the icon.
  static Task Burst(Ref<DiamondCounter> counter, Vec3 localPoint, int addCount, int flying);
  /// Gives up waiting for diamonds of a burst that never left it.
  void Unlaunched(int count);
  /// Particle `i` of the burst becomes a diamond on its way to the icon.
  void DiamondTween(ParticleSystem& burst, int i);
  /// The number on show, which the landings count up.
  int shown = 0;
  /// Diamonds of every collection under way that have not landed yet, in their bursts or on their way.
  int pending = 0;
  /// Whether the diamonds shrink on their way.
  bool shrinks = true;
  /// Whether a collection sounds and glows, and sends no more than a hundred flying.
  bool isFullEffect = true;
  Tween collectScaleTween;
  std::vector<Ref<Node>> createdDiamonds;
};

/// The main counter, on the interface of every place but the title.
class CoinPanel : public DiamondCounter {
 public:
  COMPONENT(CoinPanel, DiamondCounter)

  void Start() override;
  void CollectDiamond_Eff(Vec3 effectPos, int addCount) override;
  void CollectDiamond_One(Vec3 creatPos) override;
  void UpdateDiamond() { ShowCount(Diamonds::Count()); }

 private:
  int CountingFrom() const;
};

/// The counter of the collection panel.
class DiamondPanel : public DiamondCounter {
 public:
  COMPONENT(DiamondPanel, DiamondCounter)

  void Start() override;
  void UpdateShowDiamond(int addCount);
};

/// A counter that only shows the count: on her own page.
class CoinPanel_Display : public Component {
 public:
  COMPONENT(CoinPanel_Display, Component, diamondText)

  void Start() override;
  void UpdateDiamond();

  Ref<Label> diamondText;
};

}  // namespace tt
