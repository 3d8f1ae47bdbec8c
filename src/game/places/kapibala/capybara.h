#pragma once

// The hot spring's capybaras: those that patrol a path until touched, the droppings that they leave when happy, the
// dispenser that hands out one waiting goods at a tap, and the one that soaks in the spring and is fed there.

#include <string>

#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/props/kit/tap_creator.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class Goods;
class Ho_Pet_Furn;
class Skeleton;
class TrackEntry;

/// On a capybara: put on a path, it walks to and fro along it until a finger touches it or it reacts to something.
class KapibalaMove : public Component {
 public:
  COMPONENT(KapibalaMove, Component, speed, leftPosX, rightX, endPos, CanPause, endMove, parend, soundType)

  static constexpr const char *kWalk = "zoulu", *kIdle = "moren", *kHappy = "kaixin";
  /// The dropping that a happy capybara may leave. Our own id, where the original numbered it otherwise.
  static constexpr int kDroppingId = 29532;

  void Start() override;
  void OnDestroy() override;
  /// Put on a path: walks to `endPosX` first, then between it and its mirror about the path's middle.
  void OnMovePlay(float endPosX);
  /// Touched or reacting: pauses, to go on only if it starts walking again while still on the path.
  void EndMove1();
  /// Taken off the path: stops for good.
  void EndMove();
  bool IsWalking() const { return !endMove; }

  float speed = 10;
  float leftPosX = 0, rightX = 0, endPos = 0;
  /// Set, a tap does not stop the walk; touch-up clears it.
  bool CanPause = false;
  bool endMove = true;
  Ref<Node> bbpolint;
  /// Set, the walking sound goes along with the capybara.
  Ref<Node> parend;
  SoundType soundType{};

 private:
  void Hook();
  void WalkTo(float x, float seconds);
  void NextLeg();
  void StartSound();
  void StopSound();
  void AnimStarted(TrackEntry& entry);
  void AnimEnded(TrackEntry& entry);
  void MaybeDrop();
  bool InWater() const;

  Ref<Goods> goods;
  Ref<Ho_Pet_Furn> pet;
  Ref<Skeleton> skAnim;
  Tween MoveT;
  int audioId = kNoSound;
  bool isHooked = false;
};

/// The capybaras' path: one that is put on it walks towards its farther end, child 0 at the left, child 2 at the
/// right. Anything else lies on it as on the ground.
class KapibalaMoveVessel : public Component {
 public:
  COMPONENT(KapibalaMoveVessel, Component, vessel)
  void Start() override;

  Ref<Vessel> vessel;

 private:
  void Entered(Goods& goods);
};

/// A dropping: a tap puffs it away for good.
class Kapibala_babaS : public Component {
 public:
  COMPONENT(Kapibala_babaS, Component)
  void Start() override;
};

/// Keeps one goods waiting under `ParentTRS` and hands it out at a tap; the next is there 0.4 s later.
class Kapibala_ClickNewItem : public TapCreatorButton {
 public:
  COMPONENT(Kapibala_ClickNewItem, TapCreatorButton, endPosY)

  static constexpr float kNextSeconds = 0.4f;

  void InitAll() override;
  void Tap();
  /// Tappable again at once.
  void ResetNewItem();
  Ref<Goods> Waiting() const { return goods1; }

  /// The local height that a handed-out goods falls to before it hops.
  float endPosY = -5.61f;

 private:
  void TakeWaiting();
  void MakeWaiting();
  Task RamdonPoint(Ref<Goods> goods);
  void NewItem();
  Task MakeNext();

  Ref<Goods> goods1;
  bool canNewItem = true;
};

/// The capybara soaking in the spring: a tap makes it react, and food put to its mouth is eaten.
class Kapibala_wenquan : public MyCollButton {
 public:
  COMPONENT(Kapibala_wenquan, MyCollButton, skeleton1, sound, mouthVessel, normal, dian)

  void InitAll() override;
  void OnDele() override;
  void Tap();
  void PlayIdle();

  Ref<Skeleton> skeleton1;
  SoundType sound{};
  Ref<Vessel> mouthVessel;
  std::string normal = "moren", dian = "dian";

 private:
  void Eat(Goods& food);
  void EatLeftovers();
  void Ended(TrackEntry& entry);
};

/// An owl's clock that plays nothing: it only counts round a 30-second cycle, for a sound that may one day keep time by
/// it.
class Kapibala_MaotouyingSound : public Component {
 public:
  COMPONENT(Kapibala_MaotouyingSound, Component, time)
  static constexpr float kCycleSeconds = 30;
  void Update() override;

  float time = 0;
};

}  // namespace tt
