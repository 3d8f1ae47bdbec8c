#pragma once

// The coffee shop's juicer. Fruit goes into its chamber while the door is open; its button shuts the door, the fruit
// shrinks away and juice of one of the fruits' colours fills the machine, and pours into a cup standing under the
// spout. With no cup there the juice waits, until a cup is put there or the button pours it away. Nothing of it is
// saved: after a change of place it is open and empty, and the fruit left in it gives its colours again.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/vessels/vessel.h"

namespace tt {

class MyCollButton;
class ParticleSystem;
class Skeleton;
class SpriteRenderer;

/// The fruit chamber. It remembers the colours of the fruit that went in since the last juice, even of fruit that it
/// had no room for.
class Qob_ZZJFoodVessel : public Vessel {
 public:
  COMPONENT(Qob_ZZJFoodVessel, Vessel)

  /// The chamber holds this many; one more is thrown away as it lands.
  static constexpr int kRoomFor = 4;
  /// The juice of a chamber that remembers no colour.
  static constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

  Qob_ZZJFoodVessel();
  void InitAll() override;
  bool InitInVessel(Goods& goods) override;
  using Vessel::InitInVessel;
  void OnDele() override;

  /// One of the remembered colours, each as likely; yellow when there is none.
  Color GetRandomColorFun() const;
  /// Forgets the colours, and throws away whatever is inside.
  void InitColorListFun();

  std::vector<Color> colorList;

 private:
  void Remember(Goods& goods);
};

/// The juicer.
class Qob_CofffeeZhaZhiJi : public BasicEntity {
 public:
  COMPONENT(Qob_CofffeeZhaZhiJi, BasicEntity, theSpine, kai, guan, zhazhi, guozhi, foodVessel, cupVessel, isEmpty,
            isOpen, curColor, theBtn, waterEffect, guoZhiPic)

  /// The slot of the skeleton that shows the juice.
  static constexpr std::string_view kJuiceSlot = "zhazhiji_9";
  /// The door shuts for this long before the juicing starts.
  static constexpr float kShutSeconds = 0.5f;
  static constexpr float kShrinkSeconds = 1.8f;
  static constexpr float kFillSeconds = 1;
  static constexpr float kPourSeconds = 1;

  void InitAll() override;

  /// Opens or shuts the door, as `isOpen` says.
  void SwitchDoor();
  /// Pours the waiting juice into the cup under the spout, or away when there is none.
  void PushWater();
  /// The drink that a juice of this colour is: "#RRGGBB".
  static std::string DrinkOf(Color color);

  Ref<Skeleton> theSpine;
  /// Open, looped; shut, looped; the juicing, once; juice waiting, looped.
  std::string kai = "kaimen", guan = "moren", zhazhi = "zhazhi", guozhi = "moren2";
  Ref<Qob_ZZJFoodVessel> foodVessel;
  /// The place under the spout, for cups.
  Ref<Vessel> cupVessel;
  /// No juice is waiting.
  bool isEmpty = true;
  bool isOpen = true;
  Color curColor = Color::Clear();
  Ref<MyCollButton> theBtn;
  Ref<ParticleSystem> waterEffect;
  /// The juice seen inside the machine.
  Ref<SpriteRenderer> guoZhiPic;

 private:
  void OnButton();
  void SetButtonCanClick(bool canClick);
  /// The juice seen through the round window.
  void TintWindow(Color color);
  Task Juice();
  Task Pour();

  Routine createJuice, pouring;
  Tween juiceFade, windowDrain;
  std::vector<Tween> shrinking;
};

}  // namespace tt
