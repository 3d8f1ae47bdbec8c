#pragma once

#include "engine/core/event.h"
#include "game/core/enums/character_enums.h"

namespace tt {

struct CharacterData;
struct CharacterPropData;

ENUM(RequestBubbleStatus, SHOWING, SHOWED, HIDDING, HIDE);

/// What the bubble over a character's head asks for, and when. It asks only for what RequestRoutes can lead to.
class CharacterRequest {
 public:
  static constexpr float TIME_SHOW_HIDE = 0.2f, TIME_SHOW = 7, TIME_IDLE = 30;

  explicit CharacterRequest(CharacterData& charaData) : charaData(charaData) {}

  void DoTick(float dt);
  /// While locked, the bubble's clock stands still. Either way, a bubble that is up goes at once.
  void SetLocked(bool b);
  /// Shows that at once, locked or not.
  void ShowSpecialReq(CharacterRequestType type);
  /// The same, and it is what the patient suffers from. None leaves the choice to CreateReq.
  void CreateReqSickRightNow(CharacterRequestType type);
  /// Chooses the most pressing need or, failing that, a pastime; None when there is nothing to ask for.
  void CreateReq();
  bool HasEmergencyRequest() const { return MostPressing() != CharacterRequestType::None; }

  bool IsSleepy() const;
  bool IsSad() const;
  bool IsHungry() const;
  bool IsDirty() const;
  bool NeedToShit() const;
  bool IsSick() const;

  CharacterRequestType requestType{};
  RequestBubbleStatus status = RequestBubbleStatus::HIDE;
  bool locked = false;
  Event<> OnStatusChanged;

 private:
  const CharacterPropData& Needs() const;
  CharacterRequestType MostPressing() const;
  void Enter(RequestBubbleStatus next);
  void HideAtOnce();
  void WaitHidden();

  CharacterData& charaData;
  /// How often the present pastime has been asked for again.
  int requestCount = 0;
  /// Spent in the present status.
  float time = 0;
};

}  // namespace tt
