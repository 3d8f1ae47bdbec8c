#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/touch/drag_hit_tar.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class Cup;

/// Fills an empty cup that is put into the vessel on its node. A tap on its button, with no cup filling, gives a
/// dribble and a gurgle.
class WaterMechine : public Component {
 public:
  COMPONENT(WaterMechine, Component, waterName, water_Tf, button, tapSound)

  void Start() override;

  std::string waterName;
  /// The stream, which grows from its origin. The descendant named like the drink unless set.
  Ref<Node> water_Tf;
  Ref<MyCollButton> button;
  SoundType tapSound = SoundType::drip;

 private:
  Task Fill(Ref<Cup> cup);
  Task Dribble();
  void ShutOff();

  Tween tween_coffee;
  Routine addCoff, dribble;
};

/// The members' names are also those of the drinks.
ENUM(JuiceFruitType, orange, mango_green, grape_Purple);

class JuiceMachine;

/// Lets the fruit on its node go into a juice machine, whose lid opens while the fruit is carried over it.
class JuiceFruit : public Component {
 public:
  COMPONENT(JuiceFruit, Component, juiceFruitType)

  void OnLoaded() override;
  void Start() override;

  JuiceFruitType juiceFruitType{};

 private:
  void OverJuicer();
  void LetGo();

  Ref<JuiceMachine> hitZhaZhi;
};

/// How one juice looks.
struct JuiceInfo {
  FIELDS(juiceFruitType, mechineJuiceSpr, kettleJuiceSpr, juiceColor)
  JuiceFruitType juiceFruitType{};
  SpritePtr mechineJuiceSpr, kettleJuiceSpr;
  Color juiceColor;
};

/// Turns a fruit into juice: the fruit sinks in and is squeezed, and then fills the jug under its spout. Given a
/// `juiceCupVessel` in place of the jug's, it pours the juice, in the fruit's colour, into an empty cup there, at once
/// if one stands ready, or else as soon as one is put there; and it is empty again until the next fruit.
class JuiceMachine : public Vessel, public IDragHitTar {
 public:
  COMPONENT(JuiceMachine, Vessel, juiceSR, juiceKettleVessel, juiceCupVessel, nowJuiceType, juiceInfos, pieceKey, lid)

  JuiceMachine() { Mytitle = _MyTitleEnum::juiceFruit; }
  void Start() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  Ref<Collider> HitColl2D() override { return this_Coll2D(); }
  /// Swings the lid up or down, after `delay` seconds.
  void OpenCloseGai(bool isOpen, float delay = 0);

  Ref<SpriteRenderer> juiceSR;
  /// Hinged at its pivot; none for a juicer without one.
  Ref<Node> lid;
  Ref<Vessel> juiceKettleVessel, juiceCupVessel;
  JuiceFruitType nowJuiceType{};
  std::vector<JuiceInfo> juiceInfos;
  /// The piece of the collection that the first juice finds, if any.
  std::string pieceKey;

 private:
  Task Squeeze(Ref<Goods> fruit, JuiceFruitType type);
  void Puff() const;
  void ShowJuice(JuiceFruitType type);
  void FillKettle(Goods& goods) const;
  void PourInto(Goods& goods);

  JuiceInfo nowJuiceInfo;
  bool isSqueezing = false;
  /// Juice made for a cup, and not yet poured.
  bool hasJuice = false;
  Tween lidTween;
};

}  // namespace tt
