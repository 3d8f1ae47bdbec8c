#pragma once

// The witch's small things: the kettle that waters her beds, props that make something or change at a tap, a bottle
// that looks otherwise while held, a seat whose cushion changes with every sitter, a jar that takes only fish, and the
// drawn lines of her garlands.

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tasks/task.h"
#include "game/core/entity/basic_entity.h"
#include "game/core/enums/sound_type.h"
#include "game/goods/interaction.h"
#include "game/goods/toys.h"
#include "game/props/kit/tap_creator.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class LineRenderer;
class Skeleton;
class SpriteRenderer;
class Topple;

/// A kettle that waters a flower bed while it is held over it, and when a character pours with it.
class NWJ_FlowerKettle : public Toys, public IInteractionTrigger {
 public:
  COMPONENT(NWJ_FlowerKettle, Toys, interType, waterEffect, dragPlaySound)

  NWJ_FlowerKettle();
  void InitAll() override;
  void TouchDown() override;
  void TouchUp() override;
  void OnCollect() override;
  virtual void OnPlayInterAnim(const std::string& animName, const std::string& spineEvent);

  Ref<Node> waterEffect;
  SoundType dragPlaySound = SoundType::Preschool_kettle;

 private:
  void StopSound();

  Ref<Topple> topple;
  int audioId = -1;
};

/// A prop that, tapped, makes one more of a goods beside it, at most one every `kBusySeconds`.
class NWJ_ClickNewItem : public TapCreatorButton {
 public:
  COMPONENT(NWJ_ClickNewItem, TapCreatorButton)

  static constexpr float kCreateDelay = 0.4f, kBusySeconds = 1.5f;

  void InitAll() override;
  void Tap();
  /// Tappable again at once.
  void ResetNewItem() { canNewItem = true; }
  bool CanNewItem() const { return canNewItem; }

 private:
  Task Create();

  bool canNewItem = true;
};

/// A prop whose children are its looks: a tap shows the next one.
class NWJ_Click_Child : public MyCollButton {
 public:
  COMPONENT(NWJ_Click_Child, MyCollButton, index, canRandom, CanSound, soundType)

  void InitAll() override;
  void Tap();

  int index = 0;
  bool canRandom = false, CanSound = false;
  SoundType soundType{};
};

/// A goods that shows `dragSR` while a finger holds it and `startSR` otherwise, on `resetItem`.
class NWJ_DragResetSR : public Component {
 public:
  COMPONENT(NWJ_DragResetSR, Component, startSR, dragSR, resetItem)

  void Start() override;

  SpritePtr startSR, dragSR;
  Ref<SpriteRenderer> resetItem;
};

/// On a seat: whenever a townsperson sits, the next of the first three looks under `Random` is shown.
class NWJRandomSprite : public Component {
 public:
  COMPONENT(NWJRandomSprite, Component, Random, Index, vesselList)

  /// The looks go round the first three, however many there are.
  static constexpr int kLooks = 3;

  void Start() override;
  void OnDestroy() override;

  Ref<Node> Random;
  int Index = 0;
  std::vector<Ref<Vessel>> vesselList;

 private:
  void OnChildAdd(Goods& goods);
  std::vector<Ref<Vessel>> Vessels() const;
};

/// Marks what an NWJ_manyu takes.
class NWJManYu : public Component {
 public:
  COMPONENT(NWJManYu, Component)
};

/// A vessel that takes only goods marked NWJManYu.
class NWJ_manyu : public Vessel {
 public:
  COMPONENT(NWJ_manyu, Vessel)

  bool CanInVessel(Goods& goods) override;
};

/// A drawn line from its template's points: a garland, a crack of light. Only its placement is saved.
class NWJ_LineRendererItem : public BasicEntity {
 public:
  COMPONENT(NWJ_LineRendererItem, BasicEntity, brushSize, sortingOrder, lastPos, paintPos, choosedColor, isInit)

  void Init_DoneData() override;

  float brushSize = 0.1f;
  int sortingOrder = 0;
  Vec3 lastPos{0};
  std::vector<Vec3> paintPos;
  Color choosedColor = Color::White();
  bool isInit = false;
  Ref<LineRenderer> ren;
};

}  // namespace tt
