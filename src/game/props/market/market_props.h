#pragma once

// The seabed market's small props: the balloon that pops and grows back, the decorations that dance at a tap, the gem
// and the fan that characters play with, the instruments played in the hands, the spot where a character stands
// with empty hands, the display slot for market food, and the setter that gives another prop its sound.

#include <string>

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/goods/small_goods.h"
#include "game/goods/toys.h"
#include "game/props/inter_toy.h"
#include "game/props/inter_vessel.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;
class SpriteRenderer;

/// A balloon: a tap pops it in a burst of its child "effect", and it grows back three seconds later.
class SeabedMarked_Balloon : public MyCollButton {
 public:
  COMPONENT(SeabedMarked_Balloon, MyCollButton)

  void Start() override;
  void OnDisable() override;
  void OnMyClick();

  Sequence curSeq;
  Ref<SpriteRenderer> effectSp;
  Routine curCor;

 private:
  void GrowBack();
};

/// A decoration that dances: a tap swaps it between two looping animations.
class SeabedMarked_ClickSpine : public MyCollButton {
 public:
  COMPONENT(SeabedMarked_ClickSpine, MyCollButton, skAnim, soundId)

  void Start() override;
  void OnMyClick();

  Ref<Skeleton> skAnim;
  bool isPlay = false;
  /// A sound that "dian" stops; nothing in the game sets it, so it keeps what the template says.
  int soundId = -1;
};

/// A gem that a character is offered motions with. It does nothing of its own.
class SeabedMarked_Gem : public Toys, public IInteractionTrigger {
 public:
  COMPONENT(SeabedMarked_Gem, Toys, interType)
};

/// Gives another prop its sound, named as a member, when it is made.
class SeabedMarked_SetSoudType : public Component {
 public:
  COMPONENT(SeabedMarked_SetSoudType, Component, targetObj, soundStr)

  /// A name that is no member refuses the content.
  void OnLoaded() override;
  void OnCreate() override;

  /// The prop to change: its drag effect, or else its lamp, takes the sound.
  Ref<Node> targetObj;
  std::string soundStr;

 private:
  SoundType sound{};
};

/// An instrument. While a character plays it, it shows only in her motion, with its `effect` out.
class SeabedMarked_YueQi : public InterToy {
 public:
  COMPONENT(SeabedMarked_YueQi, InterToy, yueqiType, effect, srs, sourceItemId)

  void InitAll() override;
  void OnPlayAnim(const std::string& animName, const std::string& eventName);
  /// For a template to bind: in a hand its effect shows, and out of one it hides and falls silent.
  void OnMyInVessel(Vessel& vessel);
  void OnMyOutVessel(Vessel& vessel);

  /// What kind of instrument it is; nothing depends on it.
  std::string yueqiType;
  Ref<Node> effect;
  /// What it hides while it is played: every picture of it unless the template lists some.
  std::vector<Ref<SpriteRenderer>> srs;
  /// A sound that the end of playing stops; it keeps what the template says.
  int sourceItemId = -1;

 private:
  void ShowPictures(bool shown);
  void StopPlaying();
  /// Taken from the hands that play it, it is no longer in anybody's motion, so it shows itself again.
  void OnLeftVessel(Vessel& vessel);

  /// Its pictures are off while a character plays it.
  bool hiddenInMotion = false;
};

/// A spot to stand on, where a character is offered motions and takes nothing into her hands.
class SeabedMarket_RenVessel : public Vessel_WithInter {
 public:
  COMPONENT(SeabedMarket_RenVessel, Vessel_WithInter)

  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

 protected:
  void OnChildAdded(Goods& goods) override;
  void OnChildRemoved(Goods& goods) override;
};

struct SeabedMarket_ShanZiSaveData : GoodsSaveData {
  RECORD(SeabedMarket_ShanZiSaveData, GoodsSaveData, isOpened)
  bool isOpened = true;
};

/// A folding fan: open until it is first touched, closed from then on, but open in a character's hand.
class SeabedMarket_ShanZi : public BookToy, public IInteractionTrigger {
 public:
  COMPONENT(SeabedMarket_ShanZi, BookToy, interType, isOpened)
  SAVED_AS(SeabedMarket_ShanZi, SeabedMarket_ShanZiSaveData)
  void SaveTo(SeabedMarket_ShanZiSaveData& data) const { data.isOpened = isOpened; }
  void LoadFrom(const SeabedMarket_ShanZiSaveData& data) { isOpened = data.isOpened; }

  void Init_DoneData() override;
  void TouchDown() override;
  void OpenCloseBook(bool isOpen) override;

  bool isOpened = true;
};

/// A display slot for the market's food. What is laid in it stays on show: a finger can no longer take it.
class SeabedMarket_XueYuVessel : public Vessel {
 public:
  COMPONENT(SeabedMarket_XueYuVessel, Vessel)

  void Start() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

 private:
  void OnChildAdded(Goods& goods);
  void OnChildRemove(Goods& goods);
};

}  // namespace tt
