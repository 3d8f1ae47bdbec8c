#pragma once

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"

namespace tt {

class SpriteRenderer;

/// A speech bubble beside a prop that pops up, pulses, shrinks away and comes back after a pause, until the prop stops
/// it. It shows a small copy of the thing to bring, under its child "hintSR". It is never saved.
class HintBubble : public BasicEntity {
 public:
  COMPONENT(HintBubble, BasicEntity, duration, spacing, minMaxScale, _isHintting)

  static constexpr int kBaseId = 4001;

  void InitAll() override;
  void OnCollect() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Starts the loop after `delayHint` seconds, keeping what it shows.
  void ShowHint(float delayHint);
  /// Puts a copy of that kind into the bubble, fitted to about a unit and untouchable.
  void CreateHint(int tarHintBaseId);
  void DestroyNowHint();
  /// Stops the loop and shrinks it away.
  void HideHint(bool isHideObj = false, Action onFin = {});
  bool isHitting() const { return _isHintting; }

  /// Seconds that one showing lasts, and that a pause lasts, between x and y.
  Vec2 duration{6, 8}, spacing{2, 3};
  /// The smallest and largest scale of the pulse.
  Vec2 minMaxScale{0.9f, 1.1f};
  Event<> onShowHint, onHideHint;

 private:
  Task HintAnim(float delayHint);
  void HideHintAnim(bool isHideObj, Action onFin);

  bool _isHintting = false;
  Ref<Node> hintSR;
  Ref<IEntityBase> hintTarEntityBase;
  Routine bubbleCoro;
  Tween bubbleScaleTween;
};

/// A prop that asks for a thing by showing a copy of it in a bubble. It keeps its bubble in `hintBubble`.
class IHintBubble_id {
 public:
  virtual ~IHintBubble_id() = default;
  virtual int tarHintBaseId() const = 0;

  /// Makes the bubble under `par` the first time, then starts it.
  void ShowHint(Node& par, Vec3 localPos, float delayHint);
  void HideHint();

  Ref<HintBubble> hintBubble;
};

}  // namespace tt
