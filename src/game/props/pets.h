#pragma once

#include "game/goods/performer.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

/// What the two kinds of pet share: they are carried, turn, eat, and answer whoever holds them.
class Pet : public Toys, public Performer, public IInteractionTrigger {
 public:
  COMPONENT(Pet, Toys, interType, nowToward, animName_kaixin, animName_chi, animName_moren, animName_linqi,
            animName_dian)

  Pet();
  void InitAll() override;
  void TouchUp() override;
  Ref<TrackEntry> PlayAnim(std::string_view animName, bool isLoop) override;

 protected:
  virtual void OnEatFood() = 0;
  virtual void OnClick() = 0;
  /// The character that holds it is playing that motion.
  virtual void OnPlayAnim(const std::string& animName, const std::string& eventName) = 0;

  std::string animName_kaixin = "kaixin", animName_chi = "chi", animName_moren = "moren", animName_linqi = "linqi",
              animName_dian;
};

/// A pet with tricks of its own on the motion panel, and a place for a toy.
class Ho_Pet : public Pet {
 public:
  COMPONENT(Ho_Pet, Pet, emoji_sprName, animName_tietie, animName_cengceng, shenhuxiAnimName, touchPlaySound)

  Ho_Pet() { interType = InterType::pet; }
  void InitAll() override;
  void TouchDown() override;
  std::vector<InterType> OwnInteractions(bool) const override { return {InterType::pet_emoji}; }
  std::string EmojiSprName() const override { return emoji_sprName; }

 private:
  void OnEatFood() override { PlayAnim_Back({animName_chi, animName_kaixin}); }
  void OnClick() override { SendSelected(1); }
  void OnPlayAnim(const std::string& animName, const std::string& eventName) override;

  std::string emoji_sprName;
  std::string animName_tietie = "tietie", animName_cengceng = "cengceng", shenhuxiAnimName = "reqingpu";
  /// One of them answers each touch.
  std::vector<SoundType> touchPlaySound;
};

/// A simpler pet, which greets a tap.
class Ho_Pet_Furn : public Pet {
 public:
  COMPONENT(Ho_Pet_Furn, Pet, DownAniName)

  Ho_Pet_Furn() { interType = InterType::petWithoutMotion; }
  void TouchDown() override;

 private:
  void OnEatFood() override { PlayAnim_Back({animName_chi, animName_moren}); }
  void OnClick() override { PlayAnim_Back({animName_dian.empty() ? animName_kaixin : animName_dian, animName_moren}); }
  void OnPlayAnim(const std::string& animName, const std::string& eventName) override;

  /// Whether it dangles when it is lifted.
  bool DownAniName = false;
};

/// Marks a goods as a pet's toy.
class Pet_ToyTitle : public Component {
 public:
  COMPONENT(Pet_ToyTitle, Component)
};

/// Where a pet keeps its toy, which gives it more motions.
class PetPlayToyVessel : public Vessel, public IInteractionTrigger {
 public:
  COMPONENT(PetPlayToyVessel, Vessel, interType)

  PetPlayToyVessel() { interType = InterType::pet_toy; }
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  Ref<Goods> triggerGoods() override { return childGoodss.empty() ? nullptr : childGoodss.back(); }

 private:
  Ref<Ho_Pet> pet;
};

}  // namespace tt
