#pragma once

#include <string>
#include <string_view>

#include "game/core/enums/shared_enums.h"
#include "game/goods/goods.h"
#include "game/props/hint_bubble.h"
#include "game/vessels/vessel.h"

namespace tt {

class Skeleton;

/// The café's pets: birds, cats, rabbits and dogs. One idles, answers a tap with a cute or a happy skip, speaks when
/// it is picked up (the cats and the dogs), eats what is put in its mouth, wears garments on four slots of its rig and
/// cheers up when a toy is waved over it. Now and then it falls unwell, and an unwell bubble floats over its head
/// until it has been fed. Being unwell is not saved: a pet is always well when the café is built again.
class Animal_Ctrl : public Goods, public IHintBubble_id {
 public:
  COMPONENT(Animal_Ctrl, Goods, delayTime, animalType, Ska, mouthVes, doumao, kaixin, isSick, sickTime)

  /// The four slots of the rig that garments fill.
  static constexpr std::string_view kBodySlot = "yifu", kHeadSlot = "toushi", kCollarSlot = "quan",
                                    kAccessorySlot = "peishi";
  /// The picture that the unwell bubble shows.
  static constexpr int kUnwellPictureId = 28399;

  Animal_Ctrl();
  void InitAll() override;
  void Start() override;
  void OnEnable() override;
  void OnCollect() override;
  int tarHintBaseId() const override { return kUnwellPictureId; }

  /// The cats are the ones that the litter box and the cat tree take.
  static bool IsCat(AnimalType type);
  static bool IsDog(AnimalType type);

  void ClickFunc();
  /// Whatever has arrived in the mouth is drawn to the pet's first child and eaten.
  void EatFood(Goods& item);
  /// Plays happily for a few seconds; a pet that is already happy goes on as it was.
  void Animal_Happy();
  /// Plays with a teaser for a moment.
  void DouMao();
  /// Plays that animation once, then idles.
  void PlayAnim(std::string_view name);
  /// Shows that attachment in a garment slot, with the dressing sound and a sparkle.
  void ChangeCloth(std::string_view slotName, std::string_view attName);
  /// Tints one of the four garment slots: white shows it, transparent black hides it. Other names are ignored.
  void ChangeYiFuSlot(std::string_view slotName, Color colour);
  /// Makes it well, and happy a moment later; it falls unwell again after a while.
  void SickComplete();
  void StopStick();

  float delayTime = 0;
  AnimalType animalType = AnimalType::none;
  Ref<Skeleton> Ska;
  /// The vessel of the direct child "mouthVes".
  Ref<Vessel> mouthVes;
  bool doumao = false;
  bool kaixin = false;
  bool isSick = false;
  /// Seconds before the first of the timer's two waits ends.
  float sickTime = 30;

 private:
  void SpeakOnPickUp();
  /// Back to idling, and answering taps, when that animation ends.
  void IdleAfter(std::string_view name);
  void Idle();
  void StartSickTimer();
  Task SickTimer();
  /// Over the head, or beside it where the buttons at the top of the screen would hide it.
  Vec3 BubbleSpot() const;

  Routine curCor;
};

/// A pet bed or basket: it takes pets and nothing else.
class AnimalVessel : public Vessel {
 public:
  COMPONENT(AnimalVessel, Vessel)

  AnimalVessel();
  bool CanInVessel(Goods& goods) override;
};

/// A pet's mouth. It takes food and leaves the eating to its pet.
class PetMouthVes : public Vessel {
 public:
  COMPONENT(PetMouthVes, Vessel)

  PetMouthVes();
  bool CanInVessel(Goods& goods) override;
  /// The pet draws it in.
  void HowDoInVessel(Goods&, Vec3) override {}
  /// What a save caught half eaten falls out again.
  bool InitInVessel(Goods&) override { return false; }
  using Base::InitInVessel;
};

}  // namespace tt
