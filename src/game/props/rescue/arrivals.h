#pragma once

#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/goods/toys.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class BoxCollider;
class Skeleton;
class TrackEntry;

/// The rescue centre's box, through which patients arrive. A tap opens it, and in it appears somebody from the drawer
/// with an unwell face (most of the time), or else the next of the centre's twelve animals. Taking the patient out
/// closes it, and half a minute later it knocks again. Nothing of it is kept: the list is full again on each visit,
/// and the patients already brought in are kept as the place's own goods.
class RC_ClickSpawnAnimal : public Component {
 public:
  COMPONENT(RC_ClickSpawnAnimal, Component, btn, sk, vessel, isFinish, animalId, biaoqingName, knockSound)

  static constexpr std::string_view kClosing = "guan", kKnocking = "gu", kOpening = "kai";
  static constexpr std::string_view kKnockRoutine = "knockSound";
  /// Out of 99 draws, those below this one take a character from the drawer.
  static constexpr int kDrawerBelow = 75;
  static constexpr float kSpawnDelay = 0.2f, kReopenDelay = 1, kRestSeconds = 30, kKnockEvery = 2, kFirstKnockDelay = 2;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnBtnClick();
  /// Brings the next patient into the empty box, drawing its own chance.
  void SpawnAnimal();
  /// The same with the draw given, from 1 to 99.
  void SpawnAnimal(int draw);
  void OutAnimal();
  void OpenCanClick();

  Ref<MyCollButton> btn;
  Ref<Skeleton> sk;
  Ref<Vessel> vessel;
  bool isFinish = false;
  std::vector<int> animalId{21558, 21553, 21543, 21528, 21505, 21572, 21574, 21575, 21576, 21577, 21578, 21579};
  std::vector<std::string> biaoqingName{"biaoqing/e",  "biaoqing/kun",  "biaoqing/exin",
                                        "biaoqing/ku", "biaoqing/leng", "biaoqing/re"};
  /// Heard at each knock while it waits; none keeps it silent.
  SoundType knockSound = SoundType::knock;

 private:
  /// Opens the box on a patient already in it; true if there is one.
  bool ShowOpenIfOccupied();
  void OnChildAdded(Goods& goods);
  void OnChildRemove(Goods& goods);
  /// The first character or baby waiting in a drawer row, if any.
  static Ref<Goods> WaitingInDrawer();
  void BringFromDrawer(Goods& patient);
  void StartKnocking();
  void StopKnocking();
  Task Knock();
  Task RestThenWait();
  std::string_view Current() const;
  void PlayOnce(std::string_view name);
};

struct RC_XClickPlaySpineSaveData : BasicSaveData {
  RECORD(RC_XClickPlaySpineSaveData, BasicSaveData, isTreated)
  bool isTreated = true;
};

/// Takes only treatment tools, and only while its animal waits for one.
class RC_TreatVessel : public Vessel {
 public:
  COMPONENT(RC_TreatVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// A patient of the centre. Untreated, it shows a bubble, cries if it is a pet, and takes no tap; a treatment tool
/// dropped on it makes it well, and from then on a tap plays its animation with a sound. Kept treated.
class RC_XClickPlaySpine : public MyCollButton {
 public:
  COMPONENT(RC_XClickPlaySpine, MyCollButton, sound, sound2, SA, SA2, animName, OtherAnimName, isTreated, untreatBubble,
            untreatDefaultName, unTreatClickName, kaiXinName, mouthCol, isPet, untreatTouchSound)
  SAVED_AS(RC_XClickPlaySpine, RC_XClickPlaySpineSaveData)
  void SaveTo(RC_XClickPlaySpineSaveData& data) const { data.isTreated = isTreated; }
  void LoadFrom(const RC_XClickPlaySpineSaveData& data) { isTreated = data.isTreated; }

  void Init_DoneData() override;
  void OnCollect() override;
  /// An untreated patient takes no tap, but whimpers at a touch and nods its bubble at what it needs.
  void TouchDown() override;
  void CloseAtt() {}

  void OnMyClick();
  /// The end of a treatment: the bubble goes, the happy animation plays, and then it takes taps.
  void BecomeTreated();

  SoundType sound = SoundType::click1, sound2 = SoundType::none;
  Ref<Skeleton> SA, SA2;
  std::string animName = "animation", OtherAnimName;
  bool isTreated = true;
  Ref<Node> untreatBubble;
  std::string untreatDefaultName = "ku", unTreatClickName = "dian", kaiXinName = "kaixin";
  Ref<BoxCollider> mouthCol;
  bool isPet = false;
  SoundType untreatTouchSound = SoundType::none;

 private:
  void PlayOnComplete(TrackEntry& entry);
  void Idle();
  RC_TreatVessel* TreatVessel();
  bool isClickSubscribed = false;
};

/// A tool that makes a patient well when it is dropped on it: it works, a puff of smoke, and it drops off again.
class RC_TreatToys : public Toys {
 public:
  COMPONENT(RC_TreatToys, Toys, sk)

  static constexpr int kWorkingOrder = 4005;

  void Start() override;
  void OnMyInVessel(Vessel& vessel);

  Ref<Skeleton> sk;

 private:
  Task Treat(Ref<RC_XClickPlaySpine> animal);
};

}  // namespace tt
