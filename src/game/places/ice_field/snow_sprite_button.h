#pragma once

#include <functional>
#include <vector>

#include "engine/tasks/task.h"
#include "game/design/snow_sprite_look.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class SnowSpriteToys;

/// The snow-sprite button of the ice field. A tap flies the camera up into the sky and opens the designer there; when
/// the child confirms, the camera comes down and her snow sprite is carried in a flurry of snow onto a free pedestal.
class EnterUISnowSprite : public MyCollButton {
 public:
  COMPONENT(EnterUISnowSprite, MyCollButton, ShowSnowEffect, spawnSnowVesselParent, moveSpeed, snowSpriteId)
  METHODS(ClickFunc)

  /// The camera stops on its way up at this height, where the designer opens, and then rises on to the top.
  static constexpr float kPanelOpensY = 12;
  /// The top of the flight. Our sky is laid up to y 31, so the camera stops where the top of its view meets it.
  static constexpr float kSkyTopY = 31 - 5.4f;
  /// The button bobs up this far while the camera leaves, and back once it is at the top.
  static constexpr float kButtonRise = 5, kButtonBackDelay = 2;
  static constexpr float kCameraDelay = 0.6f;
  /// A drawer that is open slides shut first.
  static constexpr float kDrawerCloseSeconds = 0.7f, kDrawerCloseDelay = 0.1f, kDrawerWait = 0.81f;
  /// The snow sprite stands at this size.
  static constexpr float kSpriteScale = 0.4f;
  /// The flurry comes down onto the pedestal from this far above it, in this time, and is gone this long after.
  static constexpr float kFlurryHeight = 3, kFlurrySeconds = 1, kFlurryLinger = 0.6f;
  static constexpr std::string_view kBookPiece = "IceFieldPiece7";
  /// A snow sprite that makes room for a new one steps this far aside, halfway to the next pedestal.
  static constexpr float kMakeRoomStep = 1.5f;
  /// A pedestal nearer the edge of the view than this, or beyond it, is brought into view for the delivery.
  static constexpr float kInViewMargin = 2;

  void InitAll() override;
  void OnDele() override;

  void ClickFunc();
  /// What the designer calls once the camera is back: with isSpawn, a snow sprite in that look is delivered.
  void SpriteResumeInitPos(bool isSpawn, const SnowLook& look);
  /// Switches the place's own controls off while the designer is up, and back on.
  static void SomethingSwitch(bool isOpen);
  /// A free pedestal; when all are taken, one at random, whose snow sprites are first dropped onto the ground.
  Ref<Node> GetSnowParentVessel();
  /// Puts a snow sprite being delivered on its pedestal at once, as it would stand at the end.
  void FinishDelivery();
  bool IsDelivering() const { return bool(delivering); }

  /// The flurry that carries a new snow sprite; its child "followObj" holds it on the way.
  Ref<Node> ShowSnowEffect;
  /// Its children are the pedestals.
  Ref<Node> spawnSnowVesselParent;
  /// The camera's speed, in units a second.
  float moveSpeed = 5;
  /// The kind of the placed snow sprite.
  int snowSpriteId = 0;
  /// What the designer calls once it has closed: SpriteResumeInitPos.
  std::function<void(bool isSpawn, const SnowLook& look)> CallBackFunc;

 private:
  Task Fly();
  Task Deliver(SnowLook look, Ref<Node> pedestal);
  void GiveControlsBack();
  Task GiveControlsBackAfter(float seconds);
  std::vector<Ref<Node>> Pedestals() const;
  /// The camera comes down where the button is; a pedestal out of sight from there is panned to, so that the child
  /// sees her snow sprite arrive. True when it pans.
  bool BringIntoView(const Node& pedestal) const;

  Vec3 initPos{0};
  bool busy = false;
  Ref<SnowSpriteToys> delivering;
  Ref<Node> deliveringTo;
};

}  // namespace tt
