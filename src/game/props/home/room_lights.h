#pragma once

#include <vector>

#include "engine/core/args.h"
#include "game/props/open_light.h"

namespace tt {

/// The switch beside a bed, which makes the whole place dark enough to sleep in. It starts as the town's day or night
/// has it, so the place's row needs `haveDayLight`.
class BedLightSwitcher : public MyCollButton, public ILightObj {
 public:
  COMPONENT(BedLightSwitcher, MyCollButton, on, off, state)
  SAVED_AS(OpenLight, OpenLightSaveData)

  void InitAll() override;
  void Init_DoneData() override;
  /// As the next visit will find it, whatever the player has done with it on this one.
  bool IsLighting() const override;
  void SetIsLighting(bool) override {}

 private:
  void OnClicked();
  void OnRoomLightChanged(const Args& args) { Show(args.Get<bool>(0)); }
  void Show(bool isLit);

  /// Each is there in its own state only. Either may be absent.
  Ref<Node> on, off;
  bool state = true;
  int audioId = kNoSound;
};

/// A string of lamps that light up one after another.
class LoopLight : public OpenLight {
 public:
  COMPONENT(LoopLight, OpenLight, lightObjs, idx)

  void Init_DoneData() override;

 private:
  void ShowLamps() override;
  Task Chase();

  std::vector<Ref<Node>> lightObjs;
  /// The lamp whose turn it is.
  int idx = 0;
  Routine chase;
};

/// Several lamps on one switch.
class MultiLight : public OpenLight {
 public:
  COMPONENT(MultiLight, OpenLight, lightObjs)

  void Init_DoneData() override;

 private:
  void ShowLamps() override;

  std::vector<Ref<Node>> lightObjs;
};

}  // namespace tt
