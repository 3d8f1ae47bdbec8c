#pragma once

#include <initializer_list>
#include <optional>

#include "engine/core/args.h"
#include "game/goods/bag_ban_goods.h"
#include "game/goods/interaction.h"
#include "game/goods/toward.h"

namespace tt {

class Skeleton;
class SpriteRenderer;
class TrackEntry;

/// One of the town's living beings, as opposed to a toy.
class IChara {
 public:
  virtual ~IChara() = default;
};

/// What grown characters and babies have in common: a skeleton that turns, plays motions and remembers what it was
/// doing. See docs/characters.md.
class Actor : public BagBanGoods_Back, public IChara, public IInteractionTar, public IToward {
 public:
  COMPONENT(Actor, BagBanGoods_Back, stateDefAnim, nowToward)

  /// The first plays the body, and the second folds the legs of one who sits.
  static constexpr int kBodyTrack = 0, kSeatTrack = 1;

  /// Finds the skeleton, binds the drag facing and listens for motions and taps.
  void InitAll() override;
  bool IsCharacter() const override { return true; }

  // Animations. The entry is empty when the actor refuses.

  virtual Ref<TrackEntry> PlayAnim(std::string_view animName, bool isLoop);
  virtual Ref<TrackEntry> AddAnim(std::string_view animName, bool isLoop, float delay = 0);
  /// Plays each once, and then `stateDefAnim` for good.
  std::vector<Ref<TrackEntry>> PlayAnim_Back(std::initializer_list<std::string_view> animNames);
  /// Makes it `stateDefAnim` too.
  Ref<TrackEntry> PlayAndSetDefault(std::string_view animName, bool isLoop = true);
  std::string_view GetNowFace() const;
  /// Loops the animation of that emoji.
  void ShowEmoji(std::string_view emojiName);

  void SwitchToward(int toward) override;
  int GetNowToward() const override { return nowToward; }

  /// Whether its feet are on something flat, as opposed to dangling, falling, sitting or being held.
  bool IsGrounded() const;

  /// Its triggers, but for those that it holds, and its animation. Changes nothing.
  virtual InterSaveData GetInterSaveData() const;
  /// Does nothing with nothing.
  virtual void SetInterSaveData(const std::optional<InterSaveData>& data);

  Ref<Skeleton> skAnim;
  /// What is mirrored: the child "base", or else the skeleton's node.
  Ref<Node> baseTf;

 protected:
  /// A tap: opens the motion panel and sends `OrcSelected` with the actor.
  virtual void OnClick();
  /// The player chose this motion on the panel. Plays it and keeps its trigger told.
  virtual void PlayMotion(const InterEventArgs& choice, const IAMotionData& motion);
  /// Only plays it: looping, or once and then back to rest.
  Ref<TrackEntry> StartMotion(const IAMotionData& motion);
  /// Calls `tell` with kMotionStart now, with each event of the entry, and with kMotionEnd when that is replaced.
  void FollowMotion(TrackEntry& entry, std::function<void(const std::string& eventName)> tell);

  /// For a drag: loops the first while the floor lies below, and the second when it is being moved over the floor.
  void DangleOrWalk(std::string_view dangling, std::string_view walking);
  /// Loops the sitting legs over the body's animation, or takes them away.
  void FoldLegs(bool folded);
  /// So that a room full of characters does not breathe as one.
  static void StartAnywhere(Ref<TrackEntry> entry);

  int nowToward = kFacingLeft;

 private:
  void OnClickInterBanAnim(const Args& args);

  DragToward dragToward;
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
