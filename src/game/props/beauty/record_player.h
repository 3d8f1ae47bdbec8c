#pragma once

// The beauty shop's record player: a record put on it plays its own tune and shows its own picture on the screen.

#include <vector>

#include "engine/scene/component.h"
#include "game/core/enums/sound_type.h"
#include "game/vessels/vessel.h"

namespace tt {

class MyCollButton;

/// Marks goods as a record, by the number of its tune and picture on the player.
class TevChangpian : public Component {
 public:
  COMPONENT(TevChangpian, Component, changpianindex)

  int changpianindex = 0;
};

/// The record player's slot, which takes records alone, and says when one leaves it as well as when one arrives.
class TevChangpianVessel : public Vessel {
 public:
  COMPONENT(TevChangpianVessel, Vessel)

  bool CanInVessel(Goods& goods) override;
  void OutVessel(Goods& goods) override;

  /// A record has been taken off, or pushed off by another.
  Event<Goods&> onChildRemoved;
};

/// The record player. A record on it plays its tune in place of the place's own and shows its picture; taken off, the
/// picture goes and the tune plays on. Its power button switches it off, which clears the picture, and on again, which
/// plays the record's tune once more, or silence when there is none. Nothing of it is saved.
class TevBgChangpian : public Component {
 public:
  COMPONENT(TevBgChangpian, Component, collButton, vessel, allbg, screenimg, bgindex, isopen, selectbg)

  static constexpr int kNoRecord = -1;

  void Start() override;
  void OnDestroy() override;

  void TouchClick();
  void ChildAdd(Goods& goods);
  void ChildRemove(Goods& goods);

  Ref<MyCollButton> collButton;
  Ref<TevChangpianVessel> vessel;
  /// The tune of each record, by its number.
  std::vector<SoundType> allbg;
  /// The picture of each record, by its number.
  std::vector<Ref<Node>> screenimg;
  int bgindex = kNoRecord;
  bool isopen = true;
  SoundType selectbg = SoundType::none;

 private:
  /// The tune of that record; none for a number that has no tune.
  SoundType TuneOf(int record) const;
  /// Only that record's picture, or none for `kNoRecord`.
  void ShowPicture(int record);
};

}  // namespace tt
