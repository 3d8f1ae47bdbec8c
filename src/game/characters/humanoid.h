#pragma once

#include "game/characters/actor.h"
#include "game/goods/human_size.h"
#include "game/vessels/chara_slots.h"
#include "game/vessels/slot_owner.h"

namespace tt {

struct OffVesselData;

/// Somebody whom a seat can seat.
class ISitChair {
 public:
  virtual ~ISitChair() = default;
  virtual void SitDown() = 0;
  virtual void StandUp() = 0;
};

/// Sits whoever a seat can seat down, or stands her up; anything else is left as it is.
void SitOrStand(Goods& goods, bool isSitDown);

struct HumanoidSaveData : BagBanGoods_BackSaveData {
  RECORD(HumanoidSaveData, BagBanGoods_BackSaveData, toward, interSaveData, audioname)
  int toward = kFacingLeft;
  std::optional<InterSaveData> interSaveData;
  std::string audioname;
};

/// A grown character, whether of the town (`Character`) or the player's own (`Orc`): it has slots, sits, dangles from a
/// finger and goes into the drawer. Its template extends `_humanoid`.
class Humanoid : public Actor,
                 public ICharaInsideVesselPar,
                 public IBothHand,
                 public IDiner,
                 public IHumanSize,
                 public ISitChair {
 public:
  COMPONENT(Humanoid, Actor, isSitdown, audioname)
  SAVED_AS(Chara, HumanoidSaveData)
  /// `interSaveData` is written, and left for the derived class to use or not.
  void SaveTo(HumanoidSaveData& data) const;
  void LoadFrom(const HumanoidSaveData& data);

  Humanoid();
  void InitAll() override;
  void Init_DoneData() override;
  Ref<TrackEntry> PlayOnce(std::string_view animName) override;

  /// Lifts it and makes it dangle.
  void TouchDown() override;
  /// Lets it fall into a vessel or onto the floor; plays nothing itself.
  void TouchUp() override;
  /// Never into another character's slots.
  void ToHitAllVessel() override { HitVessel(); }
  void DropInGroundLine(Vec2 rayOrigin) override;
  void OnInBanShi() override;
  void OnOutBanShi() override;

  Ref<TrackEntry> PlayAnim(std::string_view animName, bool isLoop) override;
  Ref<TrackEntry> AddAnim(std::string_view animName, bool isLoop, float delay = 0) override;
  /// While false, every request for an animation is refused.
  void SetFaceCanChanged(bool can) { canChangeFace = can; }

  void SitDown() override;
  void StandUp() override;
  /// Lies still with its slots off, or gets up again.
  void SetAsleep(bool isAsleep) override;

  // Slots

  /// The first of that kind and class: `FirstSlot<CharaTouVessel>(_MyTitleEnum::characters_Tou)`.
  template <class T = CharaInsideVessel>
  Ref<T> FirstSlot(_MyTitleEnum kind) const {
    const CharaSlots& slots = SlotsOf(kind);
    return slots.empty() ? Ref<T>() : slots.front().template As<T>();
  }
  /// Makes all that it holds and wears touchable, or not.
  void SetChildCanDrag(bool canDrag);

  /// The nodes "LArm" and "RArm", which carry the hands.
  Ref<Node> lArmTf, rArmTf;

  /// Whether each slot could be used before it was switched.
  using SlotUse = std::vector<std::pair<Ref<CharaInsideVessel>, bool>>;
  /// Switches the slots for a motion, and locks or puts down what is in them.
  SlotUse SetCharaVesselCanUse(const std::vector<OffVesselData>& datas, bool canUse);
  void SetCharaVesselCanUse(const SlotUse& before);
  /// Switching off also puts down everything but what is on the head.
  void ChangeAllVesselCanUse(bool canUse);

  bool isSitdown = false;
  /// The voice that the player has recorded for it; empty for none.
  std::string audioname;
  /// False while a place is loading.
  bool hadInit = false;
  /// False for the first seconds in a place.
  bool canPlayClothesSound = false;

  /// False when there is none.
  bool PlayRecordedVoice() const;

 protected:
  /// Also plays the recorded voice.
  void OnClick() override;
  void PlayMotion(const InterEventArgs& choice, const IAMotionData& motion) override;
  /// The animation that stands in for the one asked for.
  virtual std::string ResolveAnim(std::string_view animName) const { return std::string(animName); }
  virtual void OnEnterVessel(Vessel& vessel);
  void ScaleTo(float shareOfDefault, float seconds = kLiftSeconds);
  /// The head, the body and the hands.
  void SetDressingSlotsCanUse(bool canUse);

 private:
  float MixInto(std::string_view animName) const;
  void WatchVessel(Vessel& vessel);
  void KeepDrawerOpen();
  void PutDownFrom(CharaInsideVessel& slot, Goods& goods);

  bool canChangeFace = true;
  int nameAudioId = -1;
};

}  // namespace tt
