#pragma once

// The props of the seabed restaurant, for any place that wants them: the grill, the lamps, the toy box, the tap, the
// music switch, the microphone, the piano seat, and small things that sound or are eaten.

#include "game/goods/food.h"
#include "game/goods/toys.h"
#include "game/props/home/home_seats.h"
#include "game/props/open_close.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class ParticleSystem;

struct Qob_KaoLuToolSaveData : VesselSaveData {
  RECORD(Qob_KaoLuToolSaveData, VesselSaveData, isOpen)
  bool isOpen = false;
};

/// A grill with a lid. Food on it smokes while it lies there; while the lid is down nothing goes on and what lies on it
/// cannot be touched.
class Qob_KaoLuTool : public Vessel {
 public:
  COMPONENT(Qob_KaoLuTool, Vessel, isOpen, closeBtn, openBtn)
  Qob_KaoLuTool() { Mytitle = _MyTitleEnum::food; }
  SAVED_AS(Qob_KaoLuTool, Qob_KaoLuToolSaveData)
  void SaveTo(Qob_KaoLuToolSaveData& data) const { data.isOpen = isOpen; }
  void LoadFrom(const Qob_KaoLuToolSaveData& data) { isOpen = data.isOpen; }

  void InitAll() override;
  void Init_DoneData() override;
  void SwitchFun();

  bool isOpen = false;
  /// Shown while it is open: it closes it. `openBtn` is the other way round.
  Ref<MyCollButton> closeBtn, openBtn;
};

struct Qob_LightGroupRSaveData : BasicSaveData {
  RECORD(Qob_LightGroupRSaveData, BasicSaveData, stateIndex)
  int stateIndex = 1;
};

/// Lamps that step through their lightings at each tap. Lighting 0 is the dark one, without the glow.
class Qob_LightGroupR : public MyCollButton {
 public:
  COMPONENT(Qob_LightGroupR, MyCollButton, LightStates, guang, stateIndex)
  SAVED_AS(Qob_LightGroupR, Qob_LightGroupRSaveData)
  void SaveTo(Qob_LightGroupRSaveData& data) const { data.stateIndex = stateIndex; }
  void LoadFrom(const Qob_LightGroupRSaveData& data) { stateIndex = data.stateIndex; }

  void InitAll() override;
  void Init_DoneData() override { SwitchFun(); }
  void SwitchFun();

  /// Its children are the lightings.
  Ref<Node> LightStates;
  Ref<Node> guang;
  int stateIndex = 1;
};

struct Qob_BangToySaveData : GoodsSaveData {
  RECORD(Qob_BangToySaveData, GoodsSaveData, isOpen, isFirst)
  bool isOpen = false;
  bool isFirst = false;
};

/// A toy that opens at a tap, and shows one of its two open looks, then the other, each time it is seen open.
/// `isFirst` is the look that the last opening showed.
class Qob_BangToy : public Toys {
 public:
  COMPONENT(Qob_BangToy, Toys, isOpen, isFirst, close, open)
  SAVED_AS(Qob_BangToy, Qob_BangToySaveData)
  void SaveTo(Qob_BangToySaveData& data) const {
    data.isOpen = isOpen;
    data.isFirst = isFirst;
  }
  void LoadFrom(const Qob_BangToySaveData& data) {
    isOpen = data.isOpen;
    isFirst = data.isFirst;
  }

  void InitAll() override;
  void Init_DoneData() override;

  bool isOpen = false;
  bool isFirst = false;
  /// The closed look, and the open one, whose two children are its two ways of being open.
  Ref<Node> close, open;

 private:
  void Show(bool first);

  bool shownFirst = false;
};

struct Qob_ShuiLongTouBaseSaveData : BasicSaveData {
  RECORD(Qob_ShuiLongTouBaseSaveData, BasicSaveData, isOpen)
  bool isOpen = false;
};

/// A tap that runs until it is tapped again.
class Qob_ShuiLongTouBase : public MyCollButton {
 public:
  COMPONENT(Qob_ShuiLongTouBase, MyCollButton, isOpen, waterEffect)
  SAVED_AS(Qob_ShuiLongTouBase, Qob_ShuiLongTouBaseSaveData)
  void SaveTo(Qob_ShuiLongTouBaseSaveData& data) const { data.isOpen = isOpen; }
  void LoadFrom(const Qob_ShuiLongTouBaseSaveData& data) { isOpen = data.isOpen; }

  void InitAll() override;
  void Init_DoneData() override { SwitchFun(); }
  virtual void SwitchFun();
  virtual void ClickFun();

  bool isOpen = false;
  /// May be empty.
  Ref<ParticleSystem> waterEffect;
};

/// A switch between the place's own tune and another. Each visit begins with the place's own.
class Qob_ShuQinTool : public MyCollButton {
 public:
  COMPONENT(Qob_ShuQinTool, MyCollButton, isShow, shuqinSoud, roomSoud, par)

  void InitAll() override;

  bool isShow = false;
  SoundType shuqinSoud{}, roomSoud{};
  Ref<ParticleSystem> par;

 private:
  void Toggle();
};

/// A microphone that hums on until it is tapped again.
class Qob_MaiKeFengTool : public MyCollButton {
 public:
  COMPONENT(Qob_MaiKeFengTool, MyCollButton, par, soundType, isPlay)

  void Start() override;
  void OnClick();
  void ChangeParStates();

  Ref<ParticleSystem> par;
  SoundType soundType{};
  bool isPlay = false;
  int audioID = kNoSound;
};

/// Beside a lamp: a lamp saved as off comes back counted as on, with the place a step darker instead.
class Qob_HideLightTool : public Component {
 public:
  COMPONENT(Qob_HideLightTool, Component)

  /// Its handler goes with it.
  void OnCreate() override;

 private:
  void OnCloseLoading();
};

/// A box that makes a present the first time it is opened with nothing inside, and again once that is taken out.
class Qob_HeBangTool : public OpenCloseShelf {
 public:
  COMPONENT(Qob_HeBangTool, OpenCloseShelf, createId, CreatePos)

  void ChangeState(bool open, bool isInit) override;

  int createId = 20590;
  /// Where the present lies, until it is taken.
  Ref<Node> CreatePos;
};

/// A piano seat: notes float up while its pianist plays. The townsfolk choose to play from their motions; the player's
/// own characters, who are offered none, start playing as they sit down.
class Qob_HaiDiPiano : public Qob_PianoChiar {
 public:
  COMPONENT(Qob_HaiDiPiano, Qob_PianoChiar)
  void InitAll() override;

 private:
  void PlayByHerself(Goods& goods);
};

/// Beside a goods: it sounds for as long as it is held.
class Qob_DragPlaySound : public Component {
 public:
  COMPONENT(Qob_DragPlaySound, Component, soundType)

  void Start() override;

  SoundType soundType{};
  int audioId = kNoSound;

 private:
  void Down();
  void Up();
};

/// A scoop of ice, which an ice-cream cup takes.
class Qob_NormolIceBall : public Food {
 public:
  COMPONENT(Qob_NormolIceBall, Food)
};

}  // namespace tt
