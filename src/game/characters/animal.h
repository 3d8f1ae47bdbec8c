#pragma once

#include "game/characters/actor.h"
#include "game/core/util/anim_names.h"

namespace tt {

struct Chara_AnimalSaveData : BagBanGoods_BackSaveData {
  RECORD(Chara_AnimalSaveData, BagBanGoods_BackSaveData)
};

/// An animal that is carried about and fed. It shows a face for a while, and then goes back to its own.
class Chara_Animal : public BagBanGoods_Back, public IChara {
 public:
  COMPONENT(Chara_Animal, BagBanGoods_Back, canChangeFace)
  SAVED_AS(Chara_Animal, Chara_AnimalSaveData)

  /// As a duration: two to four seconds.
  static constexpr float kAWhile = -1;

  Chara_Animal();
  void InitAll() override;

  // None of these does anything, nor calls back, while the face may not change.

  /// Gives the length of the animation, or -1.
  float ChangeFace(std::string_view animName, bool isLoop);
  /// And then the resting face.
  void ChangeFaceBack(std::string_view animName, float duration, Action endOfChange = {});
  /// And then the face that showed before.
  void ChangeFaceAMinites(std::string_view animName, float duration, Action endOfChange = {});
  /// Happy for a while, or at rest for one round. It has no unhappy face.
  void ChangeFaceAnimCommon(CommonAnimType animType, Action onPlayFin);

  void SetFaceCanChanged(bool can) { canChangeFace = can; }

 private:
  void ShowFor(std::string_view animName, float duration, std::string nextFace, Action endOfChange);
  void FinishChange();

  Ref<Skeleton> skAnim;
  bool canChangeFace = true;
  Routine changeFace_Coro;
  /// What the pending change returns to; empty when there is none.
  std::string returnFace;
};

}  // namespace tt
