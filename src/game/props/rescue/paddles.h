#pragma once

// The shock-paddle machine and its pair of paddles. Let go on a character, a paddle clips beside her body and she
// shakes while it stays; the machine moves in beside her, keeping its place on screen. The pair works on one character
// at a time.

#include <string>
#include <vector>

#include "engine/core/args.h"
#include "engine/tween/tween.h"
#include "game/goods/toys.h"
#include "game/props/rescue/clip_line.h"
#include "game/touch/touch_item.h"

namespace tt {

class Humanoid;
class RC_CCYToys;
class Vessel;

/// One paddle. It goes home when let go on nobody, when its character is picked up, when the machine is grabbed and
/// when the place is left.
class RC_CCY : public TouchItem {
 public:
  COMPONENT(RC_CCY, TouchItem, SwitchObjs, other_CCY, TouchCharaPart, HandCcy, GrandFrather, name, LimitMin, LimitMax,
            Show1, Show2, needShake, isMianZhao, curCharaName)

  static constexpr float kClipDelaySeconds = 0.1f;
  static constexpr float kCloseDelaySeconds = 0.02f;
  // The shake: two seconds of fading swings, to and fro for ever.
  static constexpr float kShakeSeconds = 2;
  static constexpr float kShakeStrength = 0.2f;
  static constexpr int kShakeVibrato = 20;

  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTouchDragMoving() override;

  /// Sends the paddle home; given a character's name, only if it is clipped to her.
  void ResumeInitPos(const Args& args);
  void CloseSwitchObj();
  const std::string& CurCharaName() const { return curCharaName; }

  std::vector<Ref<Node>> SwitchObjs;
  Ref<RC_CCY> other_CCY;
  std::string TouchCharaPart = ClipLine::kBodyPart;
  bool HandCcy = false;
  Ref<Node> GrandFrather;
  /// "Left" for the left paddle.
  std::string name;
  Vec2 LimitMin{-3}, LimitMax{3};
  Ref<Node> Show1, Show2;
  bool needShake = true;
  /// A left paddle of this kind clips level with the body part.
  bool isMianZhao = false;
  /// The object name of the character it is clipped to; empty at home.
  std::string curCharaName;

 private:
  void OnMyTouchUp();
  void ClipTo(Humanoid& character);

  Vec3 initPos{0};
  Tween curTween;
  int OldSortOrder = 0;
  Ref<RC_CCYToys> ccyToy;
};

/// The machine that carries the paddles. Grabbing it sends both home.
class RC_CCYToys : public Toys {
 public:
  COMPONENT(RC_CCYToys, Toys, chuChanYi)

  void Start() override;
  void OnMyTouchDown();

  /// Out of its vessel and in beside a character's parent, keeping its place on screen. Where it came from is
  /// remembered only the first time, so a second paddle on the same character does not take her spot for its home.
  void MoveBeside(Ref<Node> parentOfCharacter);
  /// Back where it came from once no paddle is clipped any more: into its vessel's things again, or, if that vessel
  /// is gone, dropped.
  void GoHome();

  std::vector<Ref<RC_CCY>> chuChanYi;

 private:
  void KeepPlaceForSave();

  bool isAway = false;
  /// Whether it left a vessel, which may be gone by the time it comes back.
  bool hadVessel = false;
  Ref<Node> ccyToyInitParent;
  Ref<Vessel> ccyToyInitVessel;
};

}  // namespace tt
