#pragma once

// The valley's award podium: tapped, the camera rises and its designer opens; confirmed, the podium takes the chosen
// model and colour, and what stood on its old top stands on the new one (see docs/sea_horse.md).

#include <vector>

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/entity/save_data.h"
#include "game/props/inter_vessel.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

/// The colour of a model's outline, `kOutline`, and of its shading, `kShading`: the chosen colour darkened by the
/// factor and squared, opaque.
Color CalcColor(Color color, float factor);

/// Colours a podium model, in the place or in the designer's preview: its outline, shading and base parts, found by
/// name anywhere below it; parts that a model lacks are skipped.
void ColourModel(Node& model, Color color);

struct BanJiangTaiBasicSaveData : BasicSaveData {
  RECORD(BanJiangTaiBasicSaveData, BasicSaveData, ItemColor, itemIndex, lastIndex)
  Color ItemColor{1, 1, 1, 1};
  int itemIndex = 0;
  int lastIndex = -1;
};

/// The award podium. Until a model has been chosen it shows its own picture and its things stand on "StartVessel";
/// after, one model of its holder `taizi` shows, in one colour, and they stand on that model's top "w".
class EnterBanJiangTai : public MyCollButton {
 public:
  COMPONENT(EnterBanJiangTai, MyCollButton, moveSpeed, ItemColor, itemIndex, lastIndex)
  SAVED_AS(BanJiangTai, BanJiangTaiBasicSaveData)
  void SaveTo(BanJiangTaiBasicSaveData& data) const;
  void LoadFrom(const BanJiangTaiBasicSaveData& data);

  static constexpr float kOutline = 0.8f, kShading = 0.95f;
  static constexpr float kSkyY = 20, kLiftTop = 12, kLift = 5, kDrawerWait = 0.81f, kBackDelay = 2;
  static constexpr float kComeDownSpeed = 5;
  static constexpr int kChangeEffect = 2011;
  static constexpr float kEffectRaise = 1.5f, kEffectScale = 2;

  void InitAll() override;
  void Init_DoneData() override;
  void ClickFunc();
  /// The designer has closed: the chosen model shows, and what stood on the old top moves onto it.
  void OpenItem();
  /// Shows the saved model, `lastIndex`, in the saved colour.
  void ResetItem();
  /// Shows model `index` in the chosen colour; a negative index only recolours.
  void ResetItem(int index, Color colour);
  /// The designer's answer.
  void Choose(int index, Color colour);
  /// The camera comes back down to `camInitY`, at the designer's speed.
  void ComeDown(float camInitY);

  float moveSpeed = 5;
  Color ItemColor{1, 1, 1, 1};
  int itemIndex = 0;
  /// The model shown in the place; -1 before the first design.
  int lastIndex = -1;

  Ref<Node> taizi;
  Ref<Vessel> vessel;

 private:
  Task Open();
  Ref<Vessel> StartVessel() const;
  Ref<Vessel> TopOf(int index) const;
  void ShowOwnPicture(bool shown);
  void ShowModel(int index, bool shown);

  Vec3 initPos{0};
  std::vector<Ref<Goods>> dragitems;
  Tween lift, camera;
  Routine opening;
};

/// The podium's top: whoever stands there is offered the podium's motions, and a sea horse stands a little into it.
class SeaHorse_TeShuVessel : public Vessel_WithInter {
 public:
  COMPONENT(SeaHorse_TeShuVessel, Vessel_WithInter)
  SeaHorse_TeShuVessel() { interType = InterType::vessel_podium; }
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  /// A sea horse stands this share of its height lower.
  static constexpr float kHorseSink = 0.3f;
};

}  // namespace tt
