#pragma once

// The theatre's refreshment counter: the snack maker, which fills jars with fish-shaped snacks of the style that its
// knob shows, and the drink dispenser, which pours a cup of the size that its arrows choose.

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/props/food_props.h"
#include "game/vessels/vessel.h"

namespace tt {

class MyCollButton;
class SpriteRenderer;

struct GuanziSaveData : GoodsSaveData {
  RECORD(GuanziSaveData, GoodsSaveData, state, index)
  bool state = false;
  int index = 0;
};

/// A jar of snacks. Empty, it waits in the maker and cannot be touched; full, it is food like any other.
class TevGuanzi : public InterFood {
 public:
  COMPONENT(TevGuanzi, InterFood, binggans, index, state)
  SAVED_AS(Guanzi, GuanziSaveData)
  void SaveTo(GuanziSaveData& data) const;
  void LoadFrom(const GuanziSaveData& data);

  void Init_DoneData() override;
  void OnCollect() override;

  /// Fills it with snacks of `style` over the making's length.
  void SetFull(int style);
  /// Shows the snacks and lets it be touched exactly when it is full.
  void ChangeState();

  /// One picture of snacks for each style.
  std::vector<Ref<SpriteRenderer>> binggans;
  int index = 0;
  bool state = false;
  /// Its slide out of the maker, while it runs.
  Tween moveTween;

 private:
  void BeforeSave();
  Ref<SpriteRenderer> Snacks() const;
};

/// The snack maker.
class TevBingGan : public Component {
 public:
  COMPONENT(TevBingGan, Component, changestyle, beginmake, styleTrans, allsp, showsp, allid, createvessel, movevessel)

  void Start() override;
  void OnDestroy() override;
  void StyleClick();
  void Make();
  /// Puts a new empty jar into the making slot, unless one waits there.
  void Create();
  int Style() const { return index; }

  Ref<MyCollButton> changestyle, beginmake;
  Ref<Node> styleTrans;
  /// The picture of each style, and the renderer on the machine that shows the chosen one.
  std::vector<SpritePtr> allsp;
  Ref<SpriteRenderer> showsp;
  /// The kinds of empty jar.
  std::vector<int> allid;
  Ref<Vessel> createvessel, movevessel;

 private:
  Task Wiggle();
  Task Making();
  Task TurnKnob();

  int index = 0;
  bool canchangeseyle = true, canmake = true;
  Routine wiggle, making;
};

/// The drink dispenser: the arrows choose a cup, shown on its front, and the start button pours one of that size.
class TevYinliao : public Component {
 public:
  COMPONENT(TevYinliao, Component, left, right, start, allobj, allid, vessel)

  void Start() override;
  void OnDestroy() override;
  void LeftMove();
  void RightMove();
  void CreateObj();

  Ref<MyCollButton> left, right, start;
  std::vector<Ref<Node>> allobj;
  std::vector<int> allid;
  Ref<Vessel> vessel;

 private:
  void Choose(int newIndex);

  int index = 0;
};

}  // namespace tt
