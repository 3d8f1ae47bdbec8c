#pragma once

// The rescue centre's small props: tap props that animate or step through pictures, the toy that hands out goods,
// the animal toy, the toys whose shadow hides while held, and the two bins, one of them a squirrel that eats.

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/goods/interaction.h"
#include "game/props/inter_toy.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/trash.h"

namespace tt {

class Skeleton;
class SpriteRenderer;

/// A tap plays its sound and a one-shot animation, then loops another.
class RC_AnimaClickButton : public MyCollButton {
 public:
  COMPONENT(RC_AnimaClickButton, MyCollButton, dianAnima, huanAnima, animaSpine, sound)

  void Start() override;
  virtual void AnimaClickFun();

  std::string dianAnima = "dian", huanAnima = "huan";
  /// The skeleton on or below the node unless set.
  Ref<Skeleton> animaSpine;
  SoundType sound = SoundType::click1;
};

/// A tap fades in the next picture of a row; with an off screen, one tap after the last shows that instead.
class RC_ClickChangeFade : public MyCollButton {
 public:
  COMPONENT(RC_ClickChangeFade, MyCollButton, soundType, isPC, childTrans, childIndex, GuanJiShow)

  static constexpr float kFadeSeconds = 0.7f;

  void Start() override;
  void ChangeContent();

  SoundType soundType{};
  bool isPC = false;
  std::vector<Ref<SpriteRenderer>> childTrans;
  int childIndex = 1;
  Ref<Node> GuanJiShow;

 private:
  std::vector<Tween> fades;
};

/// A tap shows the next object of a row, and only that one.
class RC_ClickChangeObj : public MyCollButton {
 public:
  COMPONENT(RC_ClickChangeObj, MyCollButton, childTrans, childIndex)

  void Start() override;
  void ChangeContent();

  std::vector<Ref<Node>> childTrans;
  int childIndex = 1;
};

/// A toy that hands out goods of one kind beside itself at each tap, `maxNum` times, then goes.
class RC_ClickCreateGoods : public InterToy {
 public:
  COMPONENT(RC_ClickCreateGoods, InterToy, toCreate_BaseId, onCreateSth, firebase, maxNum)

  static constexpr float kTouchableAfter = 0.5f;
  static constexpr float kGoneAfter = 0.5f;

  void Start() override;
  virtual void ToCreateSth();

  int toCreate_BaseId = 0;
  Event<> onCreateSth;
  std::string firebase;
  int maxNum = 10;
};

/// An animal toy that greets happily, then rests; its copy in the motion panel stands still in its rest pose.
class RC_AnimalInterToy : public InterToy, public IInterBanPreview {
 public:
  COMPONENT(RC_AnimalInterToy, InterToy)

  static constexpr float kHappySeconds = 2.3f;

  void Start() override;
  void OnInterBanPreviewTar(Goods& copy) override;

  Ref<Skeleton> sk;
};

/// A toy whose child "shadow" hides while it is held.
class RC_ShadowToys : public Toys {
 public:
  COMPONENT(RC_ShadowToys, Toys)

  void Start() override;

  Ref<Node> shadow;
};

/// A bin whose lid is hidden while it is open.
class RC_OpenTrash : public Trash {
 public:
  COMPONENT(RC_OpenTrash, Trash)

  void OpenCloseGai(bool isOpen, float delay = 0) override;
};

/// A squirrel that eats whatever is thrown in: "chi" once for each, one after another, then "moren" again.
class RC_SongShuVessel : public Trash {
 public:
  COMPONENT(RC_SongShuVessel, Trash, songshu)

  void InitAll() override;

  /// The skeleton above the bin unless set.
  Ref<Skeleton> songshu;

 private:
  void Eat(Goods& goods);
};

}  // namespace tt
