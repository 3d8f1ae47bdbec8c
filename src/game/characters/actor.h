#pragma once

#include <optional>

#include "game/goods/bag_ban_goods.h"
#include "game/goods/performer.h"

namespace tt {

class SpriteRenderer;

/// One of the town's living beings, as opposed to a toy.
class IChara {
 public:
  virtual ~IChara() = default;
};

/// What grown characters and babies have in common: a skeleton that turns, plays motions and remembers what it was
/// doing. See docs/characters.md.
class Actor : public BagBanGoods_Back, public IChara, public Performer {
 public:
  COMPONENT(Actor, BagBanGoods_Back, stateDefAnim, nowToward)

  /// Finds the skeleton, binds the drag facing and listens for motions and taps.
  void InitAll() override;
  bool IsCharacter() const override { return true; }

  /// Makes it `stateDefAnim` too.
  Ref<TrackEntry> PlayAndSetDefault(std::string_view animName, bool isLoop = true);
  /// Loops the animation of that emoji.
  void ShowEmoji(std::string_view emojiName);

  /// Whether its feet are on something flat, as opposed to dangling, falling, sitting or being held.
  bool IsGrounded() const;

  /// Its triggers, but for those that it holds, and its animation. Changes nothing.
  virtual InterSaveData GetInterSaveData() const;
  /// Does nothing with nothing.
  virtual void SetInterSaveData(const std::optional<InterSaveData>& data);

 protected:
  /// A tap: opens the motion panel and sends `OrcSelected` with the actor.
  virtual void OnClick();

  /// For a drag: loops the first while the floor lies below, and the second when it is being moved over the floor.
  void DangleOrWalk(std::string_view dangling, std::string_view walking);
  /// Loops the sitting legs over the body's animation, or takes them away.
  void FoldLegs(bool folded);

 private:
  bool isWalking = false;
};

/// The patch of shade under an actor's feet, which fades while they are off the ground.
class ActorShadow : public Component {
 public:
  COMPONENT(ActorShadow, Component)
  void Start() override;
  void Update() override;

 private:
  Ref<Actor> actor;
  Ref<SpriteRenderer> picture;
};

}  // namespace tt
