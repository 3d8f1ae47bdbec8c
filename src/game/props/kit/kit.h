#pragma once

// The kit of small props that the adventure places share: a seat that leaves its sitter where she was put, tap props
// with skeletons, a creature that peeks out now and then, a skeleton that starts late, the reorderer of a panel's
// lists, and the cup that the board's cup stand fills.

#include <string>
#include <vector>

#include "game/goods/cup.h"
#include "game/props/click_spine.h"
#include "game/props/seats.h"

namespace tt {

class Skeleton;
class TrackEntry;

/// A seat with motions of its own that moves nobody to a seat point: whoever is put on it stays where its outline puts
/// her, turned to `charaTowards`, and sits there, also when the place is rebuilt.
class Kux_Chair : public InterChair {
 public:
  COMPONENT(Kux_Chair, InterChair)
  Kux_Chair() {
    interType = InterType::chair;
    // Its outline is a line along the seat, not one spot: she lands where she was let go along it.
    pointCount = 0;
  }

 protected:
  Ref<Node> PointFor(Goods&) override { return {}; }
};

/// A decoration that plays `dian` once at a tap, and its idle loop `normal` after.
class Kux_ClickSpine : public TevClickSpine {
 public:
  COMPONENT(Kux_ClickSpine, TevClickSpine, sound)
  void InitAll() override;

  SoundType sound{};
};

/// A little creature that peeks out ("chu_moren") every eight seconds and goes back ("hui_moren"). Tapped while it is
/// out, it is dazed ("yun"), with one of `soundTypes`, and goes back dizzy ("hui_yun"); it comes out again eight
/// seconds after it last came out.
class Kux_Click_SpineAniS : public MyCollButton {
 public:
  COMPONENT(Kux_Click_SpineAniS, MyCollButton, soundTypes, skeletonAnimation, CanPlaymoren, time)

  static constexpr float kPeekEverySeconds = 8, kFirstPeekSpread = 2.5f;
  static constexpr const char *kOut = "chu_moren", *kBack = "hui_moren", *kDazed = "yun", *kDazedBack = "hui_yun";

  void InitAll() override;
  void Update() override;
  void Tap();

  std::vector<SoundType> soundTypes;
  Ref<Skeleton> skeletonAnimation;
  bool CanPlaymoren = true;
  /// Seconds since it last came out.
  float time = 0;

 private:
  void Ended(TrackEntry& entry);
  void Accept(bool accepts);
};

/// Plays `SpineAniName` on its skeleton `DelayTime` seconds after it is first enabled, so that twins are out of step.
class Kux_DelaySpine : public Component {
 public:
  COMPONENT(Kux_DelaySpine, Component, skeletonAnimation, DelayTime, SpineAniName, AniLoop)
  void Start() override;

  Ref<Skeleton> skeletonAnimation;
  float DelayTime = 0;
  std::string SpineAniName;
  bool AniLoop = true;

 private:
  Task PlayLater();
};

/// Puts the items of each list of `ResetItems` in the order of the same list of `demoItems`, by name.
class Kux_ResetUIIndex : public Component {
 public:
  COMPONENT(Kux_ResetUIIndex, Component, demoItems, ResetItems)
  void ResetIndex();

  Ref<Node> demoItems, ResetItems;
};

/// The cup that the board's cup stand takes and fills.
class Kux_banshi_cup : public Cup {
 public:
  COMPONENT(Kux_banshi_cup, Cup)
};

/// Marks what the capybara's bag takes.
class Kapibala_BagTitle : public Component {
 public:
  COMPONENT(Kapibala_BagTitle, Component)
};

}  // namespace tt
