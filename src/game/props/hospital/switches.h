#pragma once

#include "game/core/audio/sound.h"
#include "game/goods/toys.h"
#include "game/props/open_close.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class ParticleSystem;
class Skeleton;
class SpriteRenderer;

struct KongTiaoToolSaveData : BasicSaveData {
  RECORD(KongTiaoToolSaveData, BasicSaveData, isOpen)
  bool isOpen = false;
};

/// The air conditioner: a tap starts its cold air and hum, the next stops them. It is found as it was left, but
/// silent until it is next switched on.
class KongTiaoTool : public MyCollButton {
 public:
  COMPONENT(KongTiaoTool, MyCollButton, isOpen, effectObj, skeleton)
  SAVED_AS(KongTiaoTool, KongTiaoToolSaveData)
  void SaveTo(KongTiaoToolSaveData& data) const { data.isOpen = isOpen; }
  void LoadFrom(const KongTiaoToolSaveData& data) { isOpen = data.isOpen; }

  void InitAll() override;
  void Init_DoneData() override;
  void OnDele() override;

  bool isOpen = false;
  Ref<Node> effectObj;
  Ref<Skeleton> skeleton;
  int audioId = kNoSound;

 private:
  void Toggle();
};

/// The speaker: a tap mutes the place's music, the next brings it back. Leaving the place brings it back too.
class YiXiangMusicBtn : public MyCollButton {
 public:
  COMPONENT(YiXiangMusicBtn, MyCollButton, isOpen, skeleton)

  void InitAll() override;
  void Start() override;
  void OnDestroy() override;

  bool isOpen = true;
  Ref<Skeleton> skeleton;

 private:
  void Toggle();
  void ShowState();
};

/// The wash basin, whose tap runs and stops at a tap. The water is not heard while a treatment is on screen.
class Qob_XiShouChiTool : public MyCollButton {
 public:
  COMPONENT(Qob_XiShouChiTool, MyCollButton, isOpen, waterPic, waterEffect)

  void InitAll() override;
  void Start() override;
  void OnDestroy() override;
  /// A treatment screen has opened (true) or closed.
  void MiNiGameCallbackFun(bool isIn);

  bool isOpen = false;
  Ref<SpriteRenderer> waterPic;
  Ref<ParticleSystem> waterEffect;
  int audioNum = kNoSound;

 private:
  void Toggle();
  void StartSound();
  void StopWaterSound();
};

/// What the curtain and the cabinet door share: an open and a close button, of which only the one that makes sense
/// takes a touch, and neither while the skeleton moves.
class TwoButtonDoor : public Component {
 public:
  COMPONENT(TwoButtonDoor, Component, isOpen, openBtn, closeBtn, skeleton)

  void Start() override;

  bool isOpen = false;
  Ref<MyCollButton> openBtn, closeBtn;
  Ref<Skeleton> skeleton;

 protected:
  virtual void Open() = 0;
  virtual void Close() = 0;
  /// Plays `transition` once with the pressed button locked, then unlocks the other one and loops `rest`.
  void Move(bool opening, std::string_view transition, std::string_view rest);
  static void Lock(MyCollButton& button, bool locked);
  void ShowRest();
};

/// The curtain.
class Qob_BuLianTool : public TwoButtonDoor {
 public:
  COMPONENT(Qob_BuLianTool, TwoButtonDoor)

 protected:
  void Open() override;
  void Close() override;
};

/// The cabinet door: what it holds, `theVessel`, is there only while it is open.
class Qob_ChuMenTool : public TwoButtonDoor {
 public:
  COMPONENT(Qob_ChuMenTool, TwoButtonDoor, theVessel)

  void Start() override;

  Ref<Node> theVessel;

 protected:
  void Open() override;
  void Close() override;
};

/// The two-winged cupboard: both wings swing together, and what it holds is in reach only while they are open.
class GuiZiTool : public OpenCloseShelf_Coll {
 public:
  COMPONENT(GuiZiTool, OpenCloseShelf_Coll, leftWing, rightWing)

  void InitAll() override;
  void ChangeState(bool open, bool isInit) override;
  void State_Complete(TrackEntry& entry) override;

  /// The left wing is the one whose end is waited for; the right may be empty when one skeleton moves both.
  Ref<Skeleton> leftWing, rightWing;

 private:
  void PlayWings(std::string_view name, bool loop);
};

struct XiangZiToySaveData : GoodsSaveData {
  RECORD(XiangZiToySaveData, GoodsSaveData, isOpen)
  bool isOpen = false;
};

/// A box toy whose lid a tap opens and shuts, showing what is inside. It stays as it was left.
class XiangZiToy : public Toys {
 public:
  COMPONENT(XiangZiToy, Toys, isOpen, opened, closed, stuff)
  SAVED_AS(XiangZiToy, XiangZiToySaveData)
  void SaveTo(XiangZiToySaveData& data) const { data.isOpen = isOpen; }
  void LoadFrom(const XiangZiToySaveData& data) { isOpen = data.isOpen; }

  void InitAll() override;
  void Start() override;
  void Init_DoneData() override;

  bool isOpen = false;
  Ref<Node> opened, closed, stuff;

 private:
  void Toggle();
  void ShowState();
};

class Qob_MaoJinVessel;

/// A towel, folded until it is picked up. It unfolds in the hand unless something lies on it, and folds again when it
/// is let go; hung on a rail that says so, it hangs open. Its touch fits the look that it shows.
class Qob_MaoJinToy : public Toys {
 public:
  COMPONENT(Qob_MaoJinToy, Toys)

  void InitAll() override;
  void SwitchFun(bool open);
  bool IsOpen() const { return isOpened; }

 private:
  void Find();
  void FitTouch(const Ref<Node>& look);

  Ref<Node> closeLook, openLook;
  Ref<Qob_MaoJinVessel> ownVessel;
  bool isFound = false;
  bool isOpened = false;
};

/// A towel rail: it takes only towels, which hang open on it when `needOpen` is set.
class Qob_MaoJinVessel : public Vessel {
 public:
  COMPONENT(Qob_MaoJinVessel, Vessel, needOpen)

  Qob_MaoJinVessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  bool InitInVessel(Goods& goods) override;
  using Vessel::InitInVessel;

  bool needOpen = false;

 private:
  void Hang(Goods& goods);
};

}  // namespace tt
