#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/touch/my_coll_button.h"

namespace tt {

/// A screen that shows its next entry at each tap.
class SteppingScreen : public MyCollButton {
 public:
  COMPONENT(SteppingScreen, MyCollButton, nowIndex)

  void OnLoaded() override;
  void InitAll() override;
  void Init_DoneData() override { GoTo(nowIndex); }

  int nowIndex = 0;

 protected:
  virtual int EntryCount() const { return 0; }
  virtual void ShowEntry() {}
  virtual void Step() { GoTo(nowIndex + 1); }

 private:
  void GoTo(int index);
};

struct SwitchScreenSaveData : BasicSaveData {
  RECORD(SwitchScreenSaveData, BasicSaveData, nowIndex)
  int nowIndex = 0;
};

/// A screen that steps through pictures, and remembers where it stopped.
class SwitchScreen : public SteppingScreen {
 public:
  COMPONENT(SwitchScreen, SteppingScreen, screenSprs, screen_SR, eye_Obj)
  SAVED_AS(SwitchScreen, SwitchScreenSaveData)
  void SaveTo(SwitchScreenSaveData& data) const { data.nowIndex = nowIndex; }
  void LoadFrom(const SwitchScreenSaveData& data) { nowIndex = data.nowIndex; }

  std::vector<SpritePtr> screenSprs;
  Ref<SpriteRenderer> screen_SR;
  /// Shown in place of an entry that has no picture.
  Ref<Node> eye_Obj;

 private:
  int EntryCount() const override { return static_cast<int>(screenSprs.size()); }
  void ShowEntry() override;
};

struct SwitchScreen_ObjSaveData : BasicSaveData {
  RECORD(SwitchScreen_ObjSaveData, BasicSaveData, nowIndex)
  int nowIndex = 0;
};

/// A screen that steps through whole scenes, and remembers where it stopped.
class SwitchScreen_Obj : public SteppingScreen {
 public:
  COMPONENT(SwitchScreen_Obj, SteppingScreen, screenObjs, soundTypes)
  SAVED_AS(SwitchScreen_Obj, SwitchScreen_ObjSaveData)
  void SaveTo(SwitchScreen_ObjSaveData& data) const { data.nowIndex = nowIndex; }
  void LoadFrom(const SwitchScreen_ObjSaveData& data) { nowIndex = data.nowIndex; }

  std::vector<Ref<Node>> screenObjs;
  /// One of them, if there are any, is heard at each tap.
  std::vector<SoundType> soundTypes;

 private:
  int EntryCount() const override { return static_cast<int>(screenObjs.size()); }
  void ShowEntry() override;
  void Step() override;
};

/// A row of lamps that come on, or go out, one after the other.
class OpenLightOrder : public MyCollButton {
 public:
  COMPONENT(OpenLightOrder, MyCollButton, isLighting, spacing, lightObjs)

  void Start() override;

  bool isLighting = true;
  /// Seconds from one lamp to the next.
  float spacing = 0.2f;
  std::vector<Ref<Node>> lightObjs;

 private:
  void Toggle();
  Task Sweep(float pause);
};

/// Something that makes its sound at a tap, starting it afresh each time.
class ClickPlaySound : public MyCollButton {
 public:
  COMPONENT(ClickPlaySound, MyCollButton, soundType)

  void Start() override;

  SoundType soundType{};
  int audioId = kNoSound;
};

/// A button on a plain node. It watches the first finger by itself, so it answers whatever else takes the touch.
class MyUIBtn : public Component {
 public:
  COMPONENT(MyUIBtn, Component, canClick, ignoreUI, clickPlaySound, canClickDis, OnMouseDown_, OnMouseUp_, OnMouseClick)

  void Start() override;
  void Update() override;
  void OnDisable() override { fingerId = kNoFinger; }

  bool canClick = true;
  bool ignoreUI = false;
  bool clickPlaySound = true;
  /// In world units.
  float canClickDis = 0.3f;
  Event<> OnMouseDown_, OnMouseUp_, OnMouseClick;
  Vec3 clickPos_W{0};
  Vec2 mouseDownPos{0};

 private:
  bool IsCovered(Vec2 screenPos) const;
  void Press(Vec2 screenPos);
  void Release(Vec2 screenPos);

  int fingerId = kNoFinger;
};

}  // namespace tt
