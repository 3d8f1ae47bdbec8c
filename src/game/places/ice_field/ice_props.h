#pragma once

// The ice field's smaller props: the snow piles that each hide a surprise, the fish that turn into something to eat,
// the treasure map that folds and unfolds, the sea-horse sleigh that glides in as the field opens, a tap that leaves
// an effect where the finger came down, and a vessel that tells analytics when a townsperson is put in it.

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/goods/toys.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class BoxCollider;
class SpriteRenderer;
class Vessel;

/// A snow pile: a tap gives one surprise and hides the pile for the rest of the visit. The piles of one parent share
/// the kinds left to give, `startbasdID` and the `MaxCount` - 1 after it, so that none gives what another has given
/// while any kind is left.
class BY_XXXueDui : public MyCollButton {
 public:
  COMPONENT(BY_XXXueDui, MyCollButton, startbasdID, MaxCount)

  void InitAll() override;
  /// The kind that the next tap gives, taken off the lists of this pile and its neighbours.
  int TakeKind();
  void Open();

  int startbasdID = 0;
  int MaxCount = 10;
  std::vector<int> startList;
};

/// A fish to collect: a tap turns it into food, chosen by its name.
class BY_CollectFish : public Toys {
 public:
  COMPONENT(BY_CollectFish, Toys, foodIds)

  void InitAll() override;
  /// The food that a fish of that name turns into: "wfash_1" to "wfash_4" the first, "wfash_5" to "wfash_7" the
  /// second, and any other the third.
  static int FoodFor(std::string_view name, const std::vector<int>& foodIds);
  void Collect();

  /// Three kinds of our food table, in the order above.
  std::vector<int> foodIds;
};

struct Ic_TreasureMapSaveData : GoodsSaveData {
  RECORD(Ic_TreasureMapSaveData, GoodsSaveData, isFold)
  bool isFold = true;
};

/// The treasure map: a tap folds or unfolds it, and it is saved as it was left. Unfolded, its collider covers the open
/// map, standing on the folded one's foot.
class Ic_TreasureMap : public Toys {
 public:
  COMPONENT(Ic_TreasureMap, Toys, unfoldSpr, isFold)
  SAVED_AS(Ic_TreasureMap, Ic_TreasureMapSaveData)

  void InitAll() override;
  void Init_DoneData() override;
  void Toggle();
  void Apply();

  SpritePtr unfoldSpr;
  bool isFold = true;

 private:
  void SaveTo(Ic_TreasureMapSaveData& data) const { data.isFold = isFold; }
  void LoadFrom(const Ic_TreasureMapSaveData& data) { isFold = data.isFold; }

  Ref<SpriteRenderer> SR;
  Ref<BoxCollider> box;
  SpritePtr foldSpr;
  Vec2 foldOffset{0}, foldSize{0}, unfoldSize{0};
  bool recorded = false;
};

/// The sea-horse sleigh: it glides in from "StartPos" to "WaitPos" once the field has loaded, and a tap sends it on to
/// "TargetPos" for the rest of the visit. Input is off for the first half of its way out.
class Qob_HaiMaTool : public Component {
 public:
  COMPONENT(Qob_HaiMaTool, Component, speedNum)

  void Start() override;
  void OnDestroy() override;
  void Arrive();
  void Depart();

  /// Seconds for each unit of the way.
  float speedNum = 0.1f;

 private:
  static void SetInputOn(bool on);

  Ref<Node> startPos, waitPos, targetPos, sleigh;
  Ref<MyCollButton> button;
  Tween moveT, scaleT;
  bool arrived = false;
};

/// A tap leaves an effect where the finger came down.
class ClickPlay_DownEffect : public MyCollButton {
 public:
  COMPONENT(ClickPlay_DownEffect, MyCollButton, effect)

  static constexpr float kEffectDepth = -15;

  void InitAll() override;
  void Play();

  EffectBaseIdType effect = EffectBaseIdType::smoke_Food;
};

/// Beside a vessel: a townsperson put in it sends the analytics event `FireBaseName`.
class Vessel_CharaFireBase : public Component {
 public:
  COMPONENT(Vessel_CharaFireBase, Component, FireBaseName)

  void Start() override;

  std::string FireBaseName;

 private:
  Ref<Vessel> vessel;
};

}  // namespace tt
