#pragma once

// The workshop's garment buttons and the delivery group: a figure that cheers and a carrier that brings each newly
// saved garment to the first empty hanger.

#include <string>
#include <vector>

#include "engine/core/args.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class ParticleSystem;
class UIBase;
class Skeleton;
class YijiaVessel;

/// The sparkle around the carrier while it carries.
class Qob_ShowSpecialTool : public Component {
 public:
  COMPONENT(Qob_ShowSpecialTool, Component, effect1, effect2)

  /// Shows its node and plays both effects.
  void ShowEfferctFun();

  Ref<ParticleSystem> effect1, effect2;
};

/// The seven garment buttons, and the group that delivers what the designer saves. A delivery turns the camera,
/// the interface and touch off from the save to the end of the carry, and the place is saved with the garment in it
/// before they come back; a save during one starts it again, and the garment still at the creation point falls first.
/// The figure cheers and the carrier sets off only once the designer (and the maker that may follow it) has gone from
/// the screen, so that she sees the whole flight.
class Qob_DiyClothesGroup : public Component {
 public:
  COMPONENT(Qob_DiyClothesGroup, Component, theSpine, theBtn1, theBtn2, theBtn3, theBtn4, theBtn5, theBtn6, theBtn7,
            moveGroup, diyCreatPos, showEffect, targetPos, speedNum)
  METHODS(Deliver)

  static constexpr int kModels = 6;
  /// The floor garment that a new design arrives as.
  static constexpr int kFloorClothesId = 1503;

  void Start() override;
  void OnDisable() override;

  /// Opens the designer on that model; saving there opens no maker.
  void BtnFun(int yfIndex);
  void DoneLoading();
  /// `args[0]` is the new garment's skin name.
  void CreateDiyClothesCallBack(const Args& args);
  /// The same for one garment, as a script gives it.
  void Deliver(std::string skin) { CreateDiyClothesCallBack(Args(std::move(skin))); }
  /// Ends a delivery under way at once, the garment hung or let fall, as before the place is saved.
  void FinishDelivery();
  /// The model that a button opens: the first six their own, the seventh any of the six.
  static int ModelOf(int button);

  Ref<Skeleton> theSpine;
  Ref<MyCollButton> theBtn1, theBtn2, theBtn3, theBtn4, theBtn5, theBtn6, theBtn7;
  /// The hangers of the place, in scene order, once it has loaded.
  std::vector<Ref<YijiaVessel>> yfList;
  Ref<Node> moveGroup, diyCreatPos;
  Ref<Qob_ShowSpecialTool> showEffect;
  /// Where the carrier stands once the place has loaded, in the world.
  Vec3 startPos{0};
  /// Where the carrier takes a garment that no hanger has room for, in its parent's space.
  Vec3 targetPos{32, 0, 0};
  /// Seconds for each unit of the way.
  float speedNum = 0.1f;

 private:
  void StartDelivery(const std::string& skin);
  /// Waits while `cover`, or another panel that hides the place, is on the screen; then delivers `waitingSkin`.
  Task DeliverWhenSeen(Ref<UIBase> cover);
  void StopTweens();
  void SetInputOn(bool on);
  void DropWaitingGarment();
  void FlyCamera(float seconds, float goalX);
  void Arrive(const Ref<YijiaVessel>& hanger);

  Tween carry, cameraMove, cameraSize;
  Ref<Node> garment;
  /// The garment saved while a panel still covers the place, and the routine that waits for the panel to go.
  std::string waitingSkin;
  Routine waiting;
  /// While a save ends the delivery under way, which then needs no save of its own.
  bool isFinishingForSave = false;
};

}  // namespace tt
