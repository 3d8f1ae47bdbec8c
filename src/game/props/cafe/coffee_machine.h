#pragma once

// The café's coffee machine: a bean hopper, a cup place under the spout and the spout with its button, and the bag of
// beans that fills the hopper. A cup put in starts the machine; with beans in the hopper coffee pours into an empty
// cup and uses up one bean, and with none the bag bounces until it is poured in.

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/enums/entity_type.h"
#include "game/core/enums/sound_type.h"
#include "game/goods/toys.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class Collider;
class CoffeeCupVessel;
class Cup;
class ParticleSystem;

/// The bean hopper. Its direct children are the beans: a shown child is a bean in it.
class CocoVessel : public Component {
 public:
  COMPONENT(CocoVessel, Component, coffeeCupVessel)
  METHODS(OpenAllChild, RandCloseChild)

  bool IsEmpty() const { return GetAllFlagChild(true).empty(); }
  /// Fills the hopper, which starts the machine as a cup put in does.
  void OpenAllChild();
  /// Uses one bean: the first that is shown.
  void RandCloseChild();
  /// The beans that are shown, or those that are not, in child order.
  std::vector<Ref<Node>> GetAllFlagChild(bool shown) const;

  Ref<CoffeeCupVessel> coffeeCupVessel;
};

/// The place under the spout. A cup put in switches the machine on, and taken out switches it off.
class CoffeeCupVessel : public Vessel {
 public:
  COMPONENT(CoffeeCupVessel, Vessel, cocoVessel)

  void InitAll() override;

  Ref<CocoVessel> cocoVessel;
  /// Whether the machine is on.
  Event<bool> OpenFunc;
};

/// The spout, and its button when the node is named "Pool". While the machine is on it pours, and a cup of the
/// `tarType` kinds that stays under the stream in the cup place, empty and with a "cupCoffee" child, is filled.
class XCoffeePoolBtn : public MyCollButton {
 public:
  COMPONENT(XCoffeePoolBtn, MyCollButton, CocoVesselComp, WaterPar, WaterPar2, waterName, dragSoundType, tarType,
            water_Coll, canAddWater, sourceItem, waterOpen, isOpen, coffeeCupVessel)
  METHODS(SwitchWater, CloseWater, OpenWater)

  void Start() override;

  /// Follows the cup place: on starts the stream, off stops it.
  void SetOpen(bool isOpened);
  /// The button: stops a stream that runs, or that has no beans to run on; otherwise starts it.
  void SwitchWater();
  /// Stops the stream and leaves its sound to end by itself.
  void CloseWater();
  /// Starts the stream without a sound, when it is not running.
  void OpenWater();

  Ref<CocoVessel> CocoVesselComp;
  Ref<ParticleSystem> WaterPar, WaterPar2;
  std::string waterName = "Water";
  SoundType dragSoundType{};
  std::vector<EEntityType> tarType{EEntityType::Cup};
  /// The child "WaterColl", the area under the stream.
  Ref<Collider> water_Coll;
  bool canAddWater = false;
  int sourceItem = 0;
  bool waterOpen = false;
  bool isOpen = false;
  Ref<CoffeeCupVessel> coffeeCupVessel;

  static constexpr std::string_view kPoolName = "Pool", kCupPlaceName = "CoffeeCupVessel", kCoffeeMark = "cupCoffee";

 private:
  Task Pour();
  std::vector<Ref<Cup>> CupsUnderStream() const;
  bool IsReadyForCoffee(const Cup& cup) const;
  void PlayStream(bool play) const;

  Routine pouring;
};

/// The bag of beans. Tipped over an empty hopper it fills it; while beans are wanted it bounces, with a marker shown.
class CocoBag : public Toys {
 public:
  COMPONENT(CocoBag, Toys, dragRotateTf, effect, drag_Sound, soundId, canAdd, effectPoint)

  void InitAll() override;
  void OnCollect() override;
  void TouchDown() override;
  void TouchUp() override;
  void OnTouchDrag() override;
  /// Event 88: true starts the hint, false stops it.
  void StartAnim(bool wanted);

  /// The part that tilts; the node itself unless set.
  Ref<Node> dragRotateTf;
  /// The beans pouring from the bag while it is held.
  Ref<Node> effect;
  SoundType drag_Sound{};
  int soundId = -1;
  bool canAdd = false;
  /// The child "whitePoint", which marks the bag while beans are wanted.
  Ref<Node> effectPoint;

 private:
  Task Bounce();
  void TryFillHopper();

  Tween rotate_Tween, xTween, yTween, settle;
  Routine curCor, tilt;
};

}  // namespace tt
