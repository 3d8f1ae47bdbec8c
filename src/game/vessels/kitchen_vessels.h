#pragma once

// Vessels that cook, or use up, what is put in.

#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/vessels/vessel.h"

namespace tt {

class ParticleSystem;
class Skeleton;
class SpriteRenderer;
class TrackEntry;

/// A pot of soup, in which a food melts away and leaves its colour.
class ColorSoupVessel : public Vessel {
 public:
  COMPONENT(ColorSoupVessel, Vessel, hotSmokePart, soup_SR, soupColor)

  ColorSoupVessel() { Mytitle = _MyTitleEnum::food; }
  void Start() override;

  Ref<ParticleSystem> hotSmokePart;
  Ref<SpriteRenderer> soup_SR;
  Color soupColor;

 private:
  void Dissolve(Goods& goods);

  Tween tint;
};

/// A fire, which flares up and burns whatever lands in it.
class FireplaceVessel : public Vessel {
 public:
  COMPONENT(FireplaceVessel, Vessel, fireSkAnim, firePart, flareSound, ChangeFire)

  void Start() override;
  /// It burns only what the bin would take: not what holds or wraps a pet.
  bool CanInVessel(Goods& goods) override;
  void OnAnimationEventHandler(TrackEntry& trackEntry);

  Ref<Skeleton> fireSkAnim;
  Ref<ParticleSystem> firePart;
  SoundType flareSound = SoundType::whoosh;
  /// True when something catches fire, false when the flames calm down.
  Event<bool> ChangeFire;

 private:
  void Burn(Goods& goods);
  void SetFlaring(bool isFlaring);
};

/// A grill, which sizzles while there is food on it and leaves that food steaming.
class BarbecueVessel : public Vessel {
 public:
  COMPONENT(BarbecueVessel, Vessel, soundType)

  BarbecueVessel() { Mytitle = _MyTitleEnum::food; }
  void Start() override;
  void OnDisable() override { StopSizzling(); }

  SoundType soundType{};

 private:
  void Grill(Goods& goods);
  void StopSizzling();

  int audioId = kNoSound;
};

}  // namespace tt
