#pragma once

#include <string>
#include <vector>

#include "game/places/hospital/treatment/base_mini_game.h"
#include "game/places/hospital/treatment/treatment_tool.h"

namespace tt {

class Collider;
class HandGroupTool;
class ParticleSystem;

/// Red eyes: the patient fidgets and only now and then holds its eyes open, and only then do the drops reach them.
class HongYanGame : public BaseMiNiGame {
 public:
  COMPONENT(HongYanGame, BaseMiNiGame, theHand, theRanName)

  void InitGameFun() override;
  void StartGameFun(Ref<Skeleton> illRen) override;
  void OverGameFun() override;
  void OverOneStep(StepType theStep) override;

  /// A restless animation, with the eyes out of reach; then the eyes open.
  void PlayRandomAnimaFun();
  /// The eyes open, and the drops reach them.
  void PlayHongYan();
  /// Both eyes are healed (or there are none).
  bool IsGameOver() const;

  Ref<HandGroupTool> theHand;
  std::vector<std::string> theRanName{"xinzeng/yaotou", "xinzeng/zheyan", "xinzeng/toukan"};
  bool isOver = false;

 private:
  void SetEyeTargets(bool on);
  void ShowRedEyes();
  void PlayRestless();
};

/// One eye; its redness is the alpha of the patient's slot `eyeName`.
class RedEyeHitTar : public Component, public IDragHitTar {
 public:
  COMPONENT(RedEyeHitTar, Component, eyeName, isOver, drops)

  /// One drop.
  void TreatEyeFun();

  std::string eyeName = "hongyan_yanbai";
  bool isOver = false;
  /// How many drops have reached it.
  int drops = 0;

 private:
  Ref<HongYanGame> theGame;
};

/// The eye-drop bottle: held over the eyes, it drips, and while they are open each second's drop soothes one eye.
class RedEyeYanYaoShui : public TreatmentToolBase {
 public:
  COMPONENT(RedEyeYanYaoShui, TreatmentToolBase, theEffect)

  void OnCreate() override;
  Task HitFun();

  Ref<ParticleSystem> theEffect;

 private:
  void Down();
  void Up();
  void StopDrip();
  HongYanGame* Game();

  Ref<Collider> col;
  Ref<Node> theObj;
  Ref<HongYanGame> theGame;
  int soundID = 0;
  Routine hitting;
};

}  // namespace tt
