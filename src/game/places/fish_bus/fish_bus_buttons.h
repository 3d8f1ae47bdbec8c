#pragma once

// The fish bus place's buttons, and the machines and lights that its template binds them to.

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/enums/sound_type_fwd.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;

/// Passes a tap of the button on its node to what `m_clickHandle` is bound to, at most once a second.
class BaseBtnHierarchy : public Component {
 public:
  COMPONENT(BaseBtnHierarchy, Component, m_clickHandle)
  METHODS(ClickFunc)

  void Start() override;
  void ClickFunc();

  Event<> m_clickHandle;

 private:
  double lstCtime = -1e9;
};

/// The same, showing its pressed picture for a moment.
class BaseBtn_with2Sprite : public Component {
 public:
  COMPONENT(BaseBtn_with2Sprite, Component, obj_down, obj_up, m_clickHandle)
  METHODS(ClickFunc)

  void Start() override;
  void ClickFunc();

  Ref<Node> obj_down, obj_up;
  Event<> m_clickHandle;

 private:
  void ShowPressed(bool pressed);

  double lstCtime = -1e9;
};

/// Plays its sound at every tap of the button on its node.
class FishBus_ClickPlaySound : public Component {
 public:
  COMPONENT(FishBus_ClickPlaySound, Component, soundType)
  METHODS(ClickFunc)

  void Start() override;
  void ClickFunc();

  SoundType soundType{};
};

/// A button that goes into another place.
class FishBus_EnterRoom : public MyCollButton {
 public:
  COMPONENT(FishBus_EnterRoom, MyCollButton, roomType)
  FishBus_EnterRoom() { clickPlaySound = false; }

  void Start() override;

  RoomNameType roomType = RoomNameType::None;

 private:
  void GoIn();
};

/// A machine that, a moment after a tap, drops one of the things whose ids run from `minIndex` up to (not including)
/// `maxIndex` somewhere between its two corners.
class FishBus_createobj : public Component {
 public:
  COMPONENT(FishBus_createobj, Component, tran_leftdown, tran_righttop, sk, minIndex, maxIndex)
  METHODS(CreateFunc)

  void CreateFunc();

  Ref<Node> tran_leftdown, tran_righttop;
  Ref<Skeleton> sk;
  int minIndex = 13027, maxIndex = 13033;

 private:
  void MakeOne();

  double lstCtiem = -1e9;
};

/// An oven that hands out what it is asked for, somewhere along the line between its two ends.
class FishBus_kaoxiang : public Component {
 public:
  COMPONENT(FishBus_kaoxiang, Component, tran_left, tran_right)
  METHODS(CreateGameObj)

  void CreateGameObj(int baseID);

  Ref<Node> tran_left, tran_right;
};

/// Lights that blink when tapped: a skeleton's slots, pictures, a dashboard that lights up, and a pair that take turns.
/// Each slot or picture blinks once at a time; its name is its key, so a slot and a picture of one name wait for
/// each other.
class FishBus_bootclick : public Component {
 public:
  COMPONENT(FishBus_bootclick, Component, sk, obj1, obj2)
  METHODS(ClickLight, ClickLightObj, ClickYiBiaoPan, Click2Light)

  void ClickLight(const std::string& slotName);
  // A bound call takes plain values, so the picture is named by its path from this node.
  void ClickLightObj(const std::string& objPath);
  void ClickYiBiaoPan(const std::string& objPath);
  void Click2Light();

  Ref<Skeleton> sk;
  Ref<Node> obj1, obj2;
  /// Which slots and pictures are blinking now.
  std::map<std::string, bool> kvState;
  bool playing = false;

 private:
  /// Marks the key busy, unless it is already; false when it is.
  bool TakeKey(const std::string& key);
  Ref<Node> FindObj(const std::string& objPath) const;
};

/// The lever's report that it was pulled.
class Qob_BusYaoGanPieceTool : public Component {
 public:
  COMPONENT(Qob_BusYaoGanPieceTool, Component)
  METHODS(ClickYaoGanCollectPieceFun)

  void ClickYaoGanCollectPieceFun();
};

}  // namespace tt
