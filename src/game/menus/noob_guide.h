#pragma once

#include <vector>

#include "engine/core/args.h"
#include "engine/core/enum.h"
#include "engine/tasks/task.h"
#include "game/core/mono_singleton.h"

namespace tt {

/// The steps of the first-run tutorial, by the numbers that the saved list holds.
ENUM(NoobGuideEnum, isMakeSelfAvatar, isEnterMyHome, isFriendTip, isGoMascotHome, isUnlockFloor);

/// The first-run tutorial: which of its steps the player has finished, and the profile card that waits for the end.
/// It is made when the game starts; closing the profile page that opens after the hub's first tour finishes it.
///
///   if (NoobGuideCtrl::isFinAllNoobGuide) PlayVoice();
class NoobGuideCtrl : public MonoSingleton<NoobGuideCtrl> {
 public:
  COMPONENT(NoobGuideCtrl, MonoSingleton, finNoobGuideList)
  METHODS(ShowNickName, ShowHeadIcon, CloseNickName, CloseHeadIcon)

  static constexpr int kStepCount = 5;
  /// Her own page, with her portrait, once the hub's first tour has ended.
  static constexpr std::string_view kProfileCard = "PlayerProfileCard";

  void Init() override;

  /// Every step is finished. True until the tutorial has read the saved list.
  static inline bool isFinAllNoobGuide = true;
  /// Plays as one who finished the tutorial long ago. The driver's scripts do, unless they ask for it.
  static inline bool isSkipped = false;
  /// From the first finished step until the last.
  bool isInNoobGuide();

  /// The nickname panel needs reading, which the players cannot do: nothing calls this.
  void ShowNickName();
  void ShowHeadIcon() {}
  /// The profile page has been closed.
  void CloseNickName() { CloseProfile(true); }
  void CloseHeadIcon() { CloseProfile(false); }
  void FinishAGuide(NoobGuideEnum guideType);
  bool IsFinished(NoobGuideEnum guideType) const;

  /// A cover over the whole interface that holds every touch back.
  void ShowUIMask();
  void HideUIMask();
  /// Removes the tutorial for good, as the profile's reset does.
  void DestroyNoobGuide();

  std::vector<NoobGuideEnum> finNoobGuideList;
  Ref<Node> noobMask;

 private:
  void CloseLoading(const Args& args);
  void CloseProfile(bool isNickName);
  void ShowProfileCard(bool shown);
  /// Opens the profile page once the hub has come to rest after its tour.
  Task OpenProfileWhenSettled();

  bool latch = false;
};

}  // namespace tt
