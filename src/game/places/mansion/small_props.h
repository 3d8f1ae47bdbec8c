#pragma once

// The mansion's small props: the quilt, the ornament, the water gun and the room light.

#include "game/core/enums/sound_type_fwd.h"
#include "game/props/inter_toy.h"
#include "game/props/open_light.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;

/// A quilt, which a tap folds back from the pillow and the next spreads over the sleeper again. Every visit finds it
/// spread.
class Qob_BeiZiBtn : public MyCollButton {
 public:
  COMPONENT(Qob_BeiZiBtn, MyCollButton, closeScale, openScale)

  void InitAll() override;

  /// Spread; folded back.
  Vec3 closeScale{1, 1, 1}, openScale{0.72f, 1, 1};
  bool isOpen = false;

 private:
  void Fold();
};

/// An ornament that plays its animation at a tap, with a sound of its own or else the click.
class QobSpineClickTool : public MyCollButton {
 public:
  COMPONENT(QobSpineClickTool, MyCollButton, theSpine, animaName, soundType)

  void Start() override;

  Ref<Skeleton> theSpine;
  std::string animaName = "animation";
  SoundType soundType{};

 private:
  void Play();
};

/// A water gun: it squirts while it is held, and goes on in a character's hand.
class Qob_CiShuiQiang : public InterToy {
 public:
  COMPONENT(Qob_CiShuiQiang, InterToy, effect, spraySound)

  void Start() override;

  /// The jet.
  Ref<Node> effect;
  /// Heard for as long as the jet is on.
  SoundType spraySound{};

 private:
  void Spray(bool on);
  void OnReleased();

  int audioId = kNoSound;
};

/// The lamp that lights a room of the mansion, kept lit or not.
class Qob_NewLight : public OpenLight {
 public:
  COMPONENT(Qob_NewLight, OpenLight)
};

}  // namespace tt
