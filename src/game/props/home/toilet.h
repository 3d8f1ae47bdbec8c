#pragma once

#include "game/goods/toys.h"
#include "game/props/seats.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class DoorSpineAnim;
class Humanoid;
class ParticleSystem;
class Skeleton;

/// A toilet. Whoever is sat on it shuts the door, goes, and hops off, leaving a smell until it is flushed.
class CloseStool : public Ho_ChairSingle {
 public:
  COMPONENT(CloseStool, Ho_ChairSingle, anim, dirtyParticle, door)
  METHODS(DoFlush)

  void InitAll() override;
  void DoFlush();

  /// The swirl of the flush: "moren", shown only while it plays.
  Ref<Skeleton> anim;
  Ref<ParticleSystem> dirtyParticle;
  /// A toilet may have none.
  Ref<DoorSpineAnim> door;

 private:
  void OpenCubicle();
  void StartVisit();
  Task Visit();
  /// The visit is over and has done its job.
  void Relieve();
  /// Gives the visitor, the seat and the door back to the player.
  void Release();
  void SetEngaged(bool isEngaged);

  Ref<Humanoid> visitor;
  Routine visit;
};

/// The button that flushes, at most once in two seconds. Its second child is how it looks when it is ready.
class ToiletSwitcher : public MyCollButton {
 public:
  COMPONENT(ToiletSwitcher, MyCollButton, closeStool)
  void InitAll() override;

  Ref<CloseStool> closeStool;

 private:
  void Press();

  Ref<Node> On;
};

/// A roll from which every touch tears a sheet.
class TPaperContainer : public MyCollButton {
 public:
  COMPONENT(TPaperContainer, MyCollButton, baseId)
  void TouchDown() override;

  /// The sheet's configuration id.
  int baseId = 0;
};

/// A sheet of toilet paper, which is gone for good once it is thrown away.
class TPaper : public Toys {
 public:
  COMPONENT(TPaper, Toys)
  TPaper() { canRebuild = false; }
};

/// An air freshener: a tap brings two puffs, then petals, then stars.
class AirFresher : public MyCollButton {
 public:
  COMPONENT(AirFresher, MyCollButton, p1, p2, drop1, star)
  void InitAll() override;

  Ref<ParticleSystem> p1, p2, drop1, star;

 private:
  Task Freshen();
};

}  // namespace tt
