#pragma once

// The theatre's sprayers: spray cans, each of its own colour, and the colour gun, which takes a can as its cartridge.
// Dragged over a spray target, a sprayer shakes while the finger moves and sprays once it rests; the clearing can (a
// colour of alpha 0) sprays at once.

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/props/inter_toy.h"
#include "game/touch/drag_hit_tar.h"
#include "game/vessels/vessel.h"

namespace tt {

class ParticleSystem;
class TevColorGun;

/// Something that may be sprayed, through its own collider. It does nothing itself.
class TevPenQiColl : public Component, public IDragHitTar {
 public:
  COMPONENT(TevPenQiColl, Component)
};

/// What both sprayers share: the body that shakes, the spray that shows, and the spraying itself.
class SprayNozzle {
 public:
  /// Puts the body back at rest.
  void StopShake();
  /// Shows the spray or stops it; a spray shown drives the place's backdrops (`SprayManager`) from `point`, or from the
  /// spray itself without one, in the colour that `colourNow` gives.
  void ShowSpray(bool shown);
  bool SprayShown() const;
  /// While the finger holds the sprayer: over a target a coloured spray shakes until the finger rests, then sprays; a
  /// clearing one sprays at once. `colour` is empty for a gun with no cartridge, which never sprays.
  Task Run(TouchItem& sprayer, std::function<std::optional<Color>()> colour);

  Ref<Node> body, effect, point;
  std::function<std::optional<Color>()> colourNow;

 private:
  Task ShakeOrSpray(TouchItem& sprayer);
  /// Hands the nozzle to every backdrop of the place, or takes it back.
  void DriveBackdrops(bool spraying);

  Tween shake;
  /// The first clearing spray after the sprayer has been away from every target is reported.
  bool reportClearing = true;
};

/// A spray can. Held by a character, it sprays while the character's spraying motion says so.
class TevColorItem : public InterToy, public IDragHitTar {
 public:
  COMPONENT(TevColorItem, InterToy, color, penqi, gun, point)

  TevColorItem();
  void InitAll() override;
  void TouchDown() override;
  void TouchUp() override;
  Ref<Collider> HitColl2D() override { return this_Coll2D(); }

  /// Alpha 0 is the clearing can.
  Color color = Color::White();
  Ref<Node> penqi, gun, point;

 private:
  void OnPlayAnim(const std::string& animName, const std::string& eventName);

  SprayNozzle nozzle;
};

/// The gun's cartridge slot: it takes only spray cans.
class TevColorVessel : public Vessel {
 public:
  COMPONENT(TevColorVessel, Vessel)

  void Start() override;
  bool CanInVessel(Goods& goods) override;

  Ref<TevColorGun> colorGun;
};

/// The colour gun. A can dropped under it at a release is loaded; a touch above its `normal` mark takes the can out
/// again. It sprays only with a cartridge.
class TevColorGun : public Toys {
 public:
  COMPONENT(TevColorGun, Toys, vessel, penqi, gun, normal, down, point)

  void InitAll() override;
  void Start() override;
  void Init_DoneData() override;
  void OnCollect() override;
  void TouchDown() override;
  void TouchUp() override;

  /// The loaded can, if any.
  Ref<TevColorItem> Cartridge() const;

  Ref<TevColorVessel> vessel;
  Ref<ParticleSystem> penqi;
  Ref<Node> gun, normal, down, point;
  /// The loaded can's colour, taken at each touch.
  Color color32;

 private:
  void OnCanIn(Goods& can);
  void OnCanOut(Goods& can);
  /// The look of a loaded gun: it is sorted by, and touched through, `down`.
  void TakeLoadedLook();
  void FitTouchArea(const Ref<Node>& marker);
  void LoadCanUnder();

  SprayNozzle nozzle;
  Ref<Node> sortpoint;
};

}  // namespace tt
