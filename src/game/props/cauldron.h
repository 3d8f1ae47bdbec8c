#pragma once

// The witch's cauldron, its ingredients and the two ladles that scoop soup: the witch's from a soup pot or the
// cauldron, the kitchen's from a soup pot alone.

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/props/soup_pot.h"
#include "game/vessels/trash.h"

namespace tt {

class Skeleton;
class SpriteRenderer;

/// Marks a goods as a potion ingredient of the left shelf or the right one, and gives the cauldron its colour.
class NWJ_MoYaoItem : public Component {
 public:
  COMPONENT(NWJ_MoYaoItem, Component, isLift, color)

  bool isLift = false;
  Color color = Color::White();
};

/// Swallows, as a bin does, whatever may be thrown away, save a witch's ladle, and takes its colour. A left and a
/// right ingredient since the last potion make a potion, one of the results under `ani2` picked at random. Nothing of
/// it is saved: a place change starts it afresh, and what is found inside at a rebuild is thrown away.
class NWJ_MoYaoGuo : public Trash, public IDragHitTar {
 public:
  COMPONENT(NWJ_MoYaoGuo, Trash, ani1, ani2, shaoziVessel, ResetItem, liftOK, rightOK, AniIndex)

  /// After the first potion the flags stay up this long, so that another drop at once brews another.
  static constexpr float kFirstPotionHold = 2.5f;
  /// How long the glow lingers after a drop that makes no potion, and how long it takes to shrink away.
  static constexpr float kGlowLinger = 3.5f, kGlowShrink = 1.5f;
  /// How long the brew swells up again at each drop.
  static constexpr float kSwellSeconds = 0.4f;

  void InitAll() override;
  void OnDele() override;
  bool CanInVessel(Goods& goods) override;
  /// Its lid does nothing: the cauldron has none.
  void OpenCloseGai(bool isOpen, float delay = 0) override {}

  Color LiquidColor() const;
  /// The result shown, counting from 1, or 0 for none.
  int ShownResult() const;

  /// A bubbling that restarts at each drop; optional.
  Ref<Skeleton> ani1;
  /// The glow: its first child is the brew, tinted with the liquid; the others are the potions.
  Ref<Node> ani2;
  /// The hook where a ladle hangs.
  Ref<Vessel> shaoziVessel;
  /// The liquid's surface.
  Ref<SpriteRenderer> ResetItem;
  /// A left and a right ingredient have gone in since the last potion.
  bool liftOK = false, rightOK = false;
  /// 1 once the first potion has been brewed.
  int AniIndex = 0;

 private:
  void OnChildAdd(Goods& goods);
  void ShaoZiRemove(Goods& goods);
  void Swell();
  void ShowResult(int result);
  Task ShrinkGlow();
  Task ClearFlagsLater();

  Color color = Color::White();
  Routine scaleC, clearing;
  Tween guangScaleT;
};

/// The witch's ladle: as the kitchen's, and dipped in the cauldron, full of its brew.
class NWJ_SoupLadle : public Ho_SoupLadle {
 public:
  COMPONENT(NWJ_SoupLadle, Ho_SoupLadle)

  void ToHitVesselOnDrag() override;
  void ResetColor(Color color);
};

/// The kitchen's ladle in the witch's house: it tips as it is carried and scoops from a soup pot only.
class Kux_SoupLadle : public Ho_SoupLadle {
 public:
  COMPONENT(Kux_SoupLadle, Ho_SoupLadle)
  Kux_SoupLadle();

  static constexpr float kTilt = -25, kTiltSeconds = 0.25f;

  void InitAll() override;
  void ToHitVesselOnDrag() override;

 private:
  Tween tilt;
};

}  // namespace tt
