#pragma once

#include <initializer_list>

#include "engine/core/args.h"
#include "game/goods/interaction.h"
#include "game/goods/toward.h"

namespace tt {

class Node;
class Skeleton;
class TrackEntry;

/// The side of a goods that is alive: a skeleton that turns the way it is swung, and plays the motion panel's motions.
/// Characters, babies and pets have it.
class Performer : public IInteractionTar, public IToward {
 public:
  /// The first plays the body, and the second folds the legs of one who sits.
  static constexpr int kBodyTrack = 0, kSeatTrack = 1;

  // Animations. The entry is empty when the actor refuses.

  virtual Ref<TrackEntry> PlayAnim(std::string_view animName, bool isLoop);
  virtual Ref<TrackEntry> AddAnim(std::string_view animName, bool isLoop, float delay = 0);
  /// Plays each once, and then `stateDefAnim` for good.
  std::vector<Ref<TrackEntry>> PlayAnim_Back(std::initializer_list<std::string_view> animNames);
  std::string_view GetNowFace() const;

  void SwitchToward(int toward) override;
  int GetNowToward() const override { return nowToward; }

  Ref<Skeleton> skAnim;
  /// What is mirrored: the child "base", or else the skeleton's node.
  Ref<Node> baseTf;

 protected:
  // For InitAll.
  void InitPerformer();
  void ListenForMotions();

  /// The player chose this motion on the panel. Plays it and keeps its trigger told.
  virtual void PlayMotion(const InterEventArgs& choice, const IAMotionData& motion);
  /// Only plays it: looping, or once and then back to rest.
  Ref<TrackEntry> StartMotion(const IAMotionData& motion);
  /// Calls `tell` with kMotionStart now, with each event of the entry, and with kMotionEnd when that is replaced.
  void FollowMotion(TrackEntry& entry, std::function<void(const std::string& eventName)> tell);

  /// So that a room full of characters does not breathe as one.
  static void StartAnywhere(Ref<TrackEntry> entry);

  int nowToward = kFacingLeft;

 private:
  Goods* Self();
  void OnClickInterBanAnim(const Args& args);

  DragToward dragToward;
};

}  // namespace tt
