#pragma once

// The sea horses of the valley, and the sea horse that draws the Christmas carriage: a toy whose look is a choice of
// parts, made in the sea-horse maker (see docs/sea_horse.md). The maker's panel lives in game/design.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/sound_type_fwd.h"
#include "game/goods/toward.h"
#include "game/goods/toys.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/trash.h"

namespace tt {

class Skeleton;
class ParticleSystem;

/// The part slots of a sea horse, in the order in which a look is put on.
ENUM(SeaHorseType, Back, Front, Eye, Tail, Fim, Barbel, Hair);
inline constexpr int kSeaHorseParts = 7;

/// A look: the attachment chosen for each part, by `SeaHorseType`; an empty one keeps the figure's own.
using HorseLook = std::array<std::string, kSeaHorseParts>;

/// The maker's first choice of each part, which a confirm without a touch gives.
const HorseLook& DefaultHorseLook();
/// The preset looks of the ready-made sea horses, by their `index`.
const std::vector<HorseLook>& initHorseDataList();

/// What choosing `attName` for a part shows: each slot of the figure and the attachment that it then shows, empty
/// for none.
std::vector<std::pair<std::string, std::string>> HorseAttachmentsFor(SeaHorseType type, std::string_view attName);

/// Dresses a sea-horse figure from a look and plays its animations.
class MakeHorseSet : public Component {
 public:
  COMPONENT(MakeHorseSet, Component, CurSkeleton, HorseData, isPlayAnim)

  void Start() override;
  /// Records one part and shows it.
  void OnMyMouseDown(SeaHorseType type, const std::string& attName);
  /// Every part back to empty; the figure keeps what it shows.
  void ResumeDictDefault() { HorseData = {}; }
  void SetChristmasHorse(const std::string& maanName);
  void SetDefaultAtt();
  void SetAtt(const std::string& slotName, const std::string& attName);
  /// A one-shot animation, then the happy one after eating, then the idle; refused while one plays.
  void PlayAnim(const std::string& animName, bool isNPC, bool isLoop);

  Ref<Skeleton> CurSkeleton;
  HorseLook HorseData;
  bool isPlayAnim = false;

 private:
  Skeleton& Figure();
  bool isSetUp = false;
  Task OneShot(std::string animName, bool isNPC, bool isLoop);
  Routine playing;
};

struct SeaHorseToysSaveData : GoodsSaveData {
  RECORD(SeaHorseToysSaveData, GoodsSaveData, horseData, nowToward, isInit, isNPC, isChristmasHorse, maanName,
         madeOrder, index)
  /// By `SeaHorseType`.
  std::vector<std::string> horseData;
  int nowToward = kFacingRight;
  bool isInit = false, isNPC = false, isChristmasHorse = false;
  std::string maanName;
  int madeOrder = 0;
  /// The preset that a ready-made one still to take its look takes; kept, as a place's first records are made before
  /// it has taken it.
  int index = 0;
};

/// A sea horse standing in a place: carried, it turns the way it is swung; a tap plays its tap motion, and what is put
/// in its mouth it eats.
class SeaHorseToys : public Toys, public IToward {
 public:
  COMPONENT(SeaHorseToys, Toys, isNPC, isInit, isChristmasHorse, maanName, index, nowToward, madeOrder, makeHorseSet,
            mouthVes, eatSmoke, EffectTrans, clickSound, eatSound)
  SAVED_AS(SeaHorseToys, SeaHorseToysSaveData)
  void SaveTo(SeaHorseToysSaveData& data) const;
  void LoadFrom(const SeaHorseToysSaveData& data);

  /// How long a ready-made sea horse waits before it takes its look.
  static constexpr float kNpcLookDelay = 0.21f;
  /// In water its figure sinks this far, a third of its height, after a moment, and comes up again when it leaves.
  /// Our figure stands at 0 and is 2.9 units tall.
  static constexpr float kSunkY = -0.9f, kSinkDelay = 0.6f, kSinkSeconds = 0.5f;

  void InitAll() override;
  void Init_DoneData() override;
  /// Carried through the stream, it sets it swirling.
  void OnTouchDrag() override;

  void SetSeaHorse(const HorseLook& look);
  /// For one harnessed in a fixed place, which no spawner sets up: it takes its preset look, faces its way and idles.
  void PoseHarnessed();
  /// Shows the effect of that name among those under `EffectTrans`, and hides the one shown before.
  void SetEffect(const std::string& effectName);
  void EatFood(Goods& inGoods);
  void SwitchToward(int toward) override;
  int GetNowToward() const override { return nowToward; }
  /// Turns the effects with it; the trail of each sparkle keeps behind it.
  void ChangeEffectScaleX(float val);

  /// Ready-made ones stand in the place from the start; the player's are never ready-made.
  bool isNPC = false;
  /// A ready-made one that has still to take its preset look, `index`.
  bool isInit = false;
  bool isChristmasHorse = false;
  std::string maanName;
  int index = 0;
  int nowToward = kFacingRight;
  /// Counts up with each sea horse that the player makes, so that the oldest is known.
  int madeOrder = 0;
  Ref<MakeHorseSet> makeHorseSet;
  Ref<Vessel> mouthVes;
  Ref<ParticleSystem> eatSmoke;
  Ref<Node> EffectTrans;
  std::string LastEffectName;
  /// Heard at a tap that plays its tap motion, and when it eats.
  SoundType clickSound{}, eatSound{};

 private:
  Task TakeLookLater();
  Task Sink();
  void OnMyTouchClick();
  void OnMyInVessel(Vessel& vessel);
  void OnMyOutVessel(Vessel& vessel);
  Routine sinking;
  Tween figureMove;
  DragToward dragToward;
  Ref<Node> LastShowEffect;
  Routine lookLater;
};

/// A sea horse's mouth: it takes what a bin takes, hides it at once, and throws it away.
class SeaHorseMouth : public Trash {
 public:
  COMPONENT(SeaHorseMouth, Trash)
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

/// The maker button: it lifts, the camera flies up to the sky and the maker's panel opens; what is made there comes
/// down as a new sea horse at the button.
class EnterUIMakeSearHorse : public MyCollButton {
 public:
  COMPONENT(EnterUIMakeSearHorse, MyCollButton, moveSpeed)

  /// A place keeps no more sea horses than this.
  static constexpr int kMostSeaHorses = 20;
  static constexpr float kSkyY = 18, kLift = 5, kCameraDelay = 0.6f, kDrawerWait = 0.81f, kBackDelay = 2;
  static constexpr int kMadeHorse = 29481;

  void InitAll() override;
  void ClickFunc();
  /// The panel's answer: with `isSpawn`, a sea horse of that look is made at the button.
  void SeaHorseResumeInitPos(bool isSpawn, const HorseLook& look);
  /// The back button, the view's pan and zoom and the drawers, on or off.
  static void SomethingSwitch(bool isOpen);
  /// The sea horses that go to make room for a new one among `horses`, so that no more than the cap are left: the
  /// oldest that the player made, and never a ready-made one.
  static std::vector<Ref<SeaHorseToys>> ToMakeRoom(std::vector<Ref<SeaHorseToys>> horses);
  /// The panel's confirm: the camera comes back down to `camInitY` at `moveSpeed`, and then the sea horse of that look
  /// is made. The button runs it, for the panel has hidden itself long before the camera is down.
  void ComeDown(float camInitY, HorseLook look);

  float moveSpeed = 5;
  Vec3 initPos{0};

 private:
  Task Open();
  Task Descend(float camInitY, HorseLook look);
  Tween lift, camera;
  Routine opening, descending;
};

/// An effect that, given its life anew, plays its particles again from the start: at the end of that life it stops
/// emitting, and goes 2.5 s later, once the last particles have faded. It keeps the turn and size it was given.
class FI_BottleEffect : public Effect {
 public:
  COMPONENT(FI_BottleEffect, Effect)
  static constexpr float kFadeSeconds = 2.5f;
  void DelayDestroy(DestroyType type, float seconds) override;

 private:
  Task LiveFor(DestroyType type, float seconds);
  Routine living;
};

/// A piece in one of the maker's lists: it hands its presses and drags to the panel.
class MakeHorseCloneItem : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(MakeHorseCloneItem, Component, btnType)

  void OnPointerClick(const PointerEvent& event) override { OnPointerClickCb(event, *this); }
  void OnBeginDrag(const PointerEvent& event) override { OnBeginDragCb(event, *this); }
  void OnDrag(const PointerEvent& event) override { OnDragedCb(event, *this); }
  void OnEndDrag(const PointerEvent& event) override { OnEndDragCb(event, *this); }

  SeaHorseType btnType{};
  Event<const PointerEvent&, MakeHorseCloneItem&> OnBeginDragCb, OnDragedCb, OnEndDragCb, OnPointerClickCb;
};

/// On a list's content: pops its pieces in and out.
class SeaHorseScrollContentWidget : public Component {
 public:
  COMPONENT(SeaHorseScrollContentWidget, Component)
  void ShowScale(float val);
};

}  // namespace tt
