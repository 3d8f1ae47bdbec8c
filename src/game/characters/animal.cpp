/*
 * Shows an animal's faces on its skeleton and brings back a resting or earlier face after a while.
 * Timed changes go through ShowFor, which plays the face with ChangeFace and then sets returnFace
 * and a timer. ChangeFace first ends the pending change through FinishChange, so at most one is
 * waiting.
 */
#include "game/characters/animal.h"

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/util/delay.h"
#include "game/props/animal_mouth.h"

namespace tt {

DEFINE_TYPE(Chara_AnimalSaveData);
DEFINE_TYPE(Chara_Animal);

namespace {

constexpr float kShortestWhile = 2, kLongestWhile = 4;

}  // namespace

Chara_Animal::Chara_Animal() {
  using enum _MyTitleEnum;
  hitTitles = {ground, groundVessel, rock, chair, shelf, justCharacter, door, bagBan};
}

void Chara_Animal::InitAll() {
  Base::InitAll();
  skAnim = node().GetBelow<Skeleton>(Search::All);
  node().GetBelow<AnimalMouth>(Search::All)->onChildAdded.Add(this, [this] {
    ChangeFaceBack(CharaAnimalAnimType::chi, kAWhile);
  });
  ChangeFace(CharaAnimalAnimType::moren, true);
}

float Chara_Animal::ChangeFace(std::string_view animName, bool isLoop) {
  if (!canChangeFace) return -1;
  FinishChange();
  return skAnim->Play(animName, isLoop).Duration();
}

void Chara_Animal::ChangeFaceBack(std::string_view animName, float duration, Action endOfChange) {
  ShowFor(animName, duration, CharaAnimalAnimType::moren, std::move(endOfChange));
}

void Chara_Animal::ChangeFaceAMinites(std::string_view animName, float duration, Action endOfChange) {
  // The face to return to is worked out before ShowFor ends the pending change and empties
  // returnFace. If kaixin interrupts moren, and chi then interrupts kaixin, the animal still ends
  // in moren.
  ShowFor(animName, duration, returnFace.empty() ? std::string(skAnim->CurrentName()) : returnFace,
          std::move(endOfChange));
}

void Chara_Animal::ChangeFaceAnimCommon(CommonAnimType animType, Action onPlayFin) {
  if (animType == CommonAnimType::kaixin) {
    ChangeFaceBack(CharaAnimalAnimType::kaixin, kAWhile, std::move(onPlayFin));
  } else if (animType == CommonAnimType::moren) {
    const float length = skAnim->Data().FindAnimation(CharaAnimalAnimType::moren)->duration;
    ChangeFaceAMinites(CharaAnimalAnimType::moren, length, std::move(onPlayFin));
  }
}

void Chara_Animal::ShowFor(std::string_view animName, float duration, std::string nextFace, Action endOfChange) {
  if (ChangeFace(animName, true) < 0) return;
  returnFace = std::move(nextFace);
  if (duration < 0) duration = Random::Range(kShortestWhile, kLongestWhile);
  changeFace_Coro = DelayCall(this, duration, [this, endOfChange = std::move(endOfChange)] {
    // Cleared first, so that FinishChange does not stop the very routine it runs in. The callback
    // comes last and may therefore start a new change.
    changeFace_Coro = {};
    FinishChange();
    if (endOfChange) endOfChange();
  });
}

void Chara_Animal::FinishChange() {
  changeFace_Coro.Stop();
  const std::string face = std::exchange(returnFace, {});
  // If the face has been locked meanwhile, the shown one stays, yet returnFace is emptied all the
  // same.
  if (!face.empty() && canChangeFace) skAnim->Loop(face);
}

}  // namespace tt
