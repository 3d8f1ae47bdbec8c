#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tt {

class Label;

/// The diamonds that the player owns, kept in the room-info record.
namespace Diamonds {
int Count();
/// Adds to the count and writes it at once.
void Add(int count);
}  // namespace Diamonds

/// Where a point of the place is drawn, in the local space of a node of the game's interface.
Vec3 PanelPointOf(Vec3 worldPoint, const Node& space);

/// A counter of the player's diamonds, into whose icon collected diamonds fly and count it up as they land.
class DiamondCounter : public Component {
 public:
  COMPONENT(DiamondCounter, Component, diamondIconTf, diamondText)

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
  /// The number on show, which the landings count up.
  int shown = 0;
  /// Whether the diamonds shrink on their way.
  bool shrinks = true;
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
