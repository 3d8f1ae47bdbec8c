#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/goods/toys.h"
#include "game/props/inter_toy.h"
#include "game/props/open_close.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A big shell that opens on one treasure, chosen at random each time, from those hidden in `container`.
class MH_Beike : public OpenCloseShelf {
 public:
  COMPONENT(MH_Beike, OpenCloseShelf, container)

  void InitAll() override;
  void ChangeState(bool open, bool isInit) override;

  /// The shell's inside: "Opened/容器" once the place has loaded.
  Ref<Node> container;

 private:
  void OnClosing();
  void ShowOneTreasure() const;
};

/// A computer whose screen steps through its children, one picture at a time.
class MH_Computer : public MyCollButton {
 public:
  COMPONENT(MH_Computer, MyCollButton)

  void InitAll() override;
  void Show(int picture);

  int index = 0;
};

/// A shower that runs and stops at a tap; its first child is the running water.
class MH_Lin : public MyCollButton {
 public:
  COMPONENT(MH_Lin, MyCollButton)

  void InitAll() override;
  void OnDele() override { StopSound(soundID); }
  void SwitchLight();

  Ref<Node> lightObj;
  bool isOpen = false;
  int soundID = kNoSound;
};

/// A towel that is held out flat while a finger or a hand holds it, and hangs folded otherwise.
class MH_Maojin : public InterToy {
 public:
  COMPONENT(MH_Maojin, InterToy, sp_draging)

  void Start() override;
  void TouchDown() override;
  void TouchUp() override;

  SpritePtr normalSp, sp_draging;

 private:
  void Look(const SpritePtr& sprite);
  bool IsInAHand() const;

  Ref<SpriteRenderer> sr;
};

/// A pet's place: a basket or a cushion that takes only pets.
class PetsVessel : public Vessel {
 public:
  COMPONENT(PetsVessel, Vessel)
  PetsVessel() { Mytitle = _MyTitleEnum::food; }
  bool CanInVesselTitle(Goods& goods) override;
};

/// A little fish that swims to and fro in the place by itself, and never minds a finger.
class DG_FishSwim : public Toys {
 public:
  COMPONENT(DG_FishSwim, Toys)

  void InitAll() override;
  void Init_DoneData() override;
  void OnEnable() override;
  void PlayAnim();

  /// The place has finished loading once.
  bool init = false;

 private:
  void CloseLoading();
  void SaveBefore();
  void StartSwimming();
  /// Heads the way that `way` (1 or -1) says; the art faces left.
  void Face(float way);
  void Patrol(float homeX, float way, float backX);

  Tween swim;
  /// Where it first set out from in this visit.
  Vec3 home{0};
  bool hasHome = false;
};

/// Holds the sound of running water that the place plays, and stops it with the place.
class MH_Water : public Component {
 public:
  COMPONENT(MH_Water, Component)
  void OnDestroy() override { StopSound(audioId); }

  int audioId = kNoSound;
};

}  // namespace tt
