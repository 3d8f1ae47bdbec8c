#pragma once

#include "engine/core/args.h"
#include "game/core/audio/sound.h"
#include "game/goods/interaction.h"
#include "game/vessels/vessel.h"

namespace tt {

class Orc;

/// The bed of one of the player's characters, who falls asleep in it once the room is dark and wakes rested. The
/// sleeper takes the position and the angle of the first child.
class RoomBedVessel : public Vessel, public IBedVessel {
 public:
  COMPONENT(RoomBedVessel, Vessel, isSlept)

  RoomBedVessel();
  void InitAll() override;
  void OnEnable() override;
  void OnDisable() override { StopSnoring(); }
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

 private:
  Ref<Orc> Sleeper() const;
  void OnLaidDown(Goods& goods);
  void OnTakenOut(Goods& goods);
  void OnRoomLightChanged(const Args& args);
  void OnPlaceShown();
  /// In a bright room the sleeper asks for the light to be put out instead.
  void TrySleep();
  void Wake(Orc& orc);
  void CountSleep(Orc& orc);
  void StartSnoring();
  void StopSnoring();

  int audioId = kNoSound;
  /// From when the place is first seen.
  bool isNeedCheck = false;
  /// The sleeper has fallen asleep, at the real time `sleepTimes`, and has not yet been counted as rested.
  bool isSlept = false;
  double sleepTimes = 0;
};

}  // namespace tt
