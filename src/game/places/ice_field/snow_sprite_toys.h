#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/design/snow_sprite_look.h"
#include "game/goods/goods.h"
#include "game/props/inter_toy.h"

namespace tt {

class ParticleSystem;
class SpriteRenderer;
class Vessel;

struct SnowSpriteToysSaveData : GoodsSaveData {
  RECORD(SnowSpriteToysSaveData, GoodsSaveData, curSnowDataSpriteName, isInitDataDone)
  OrderedMap<std::string, std::string> curSnowDataSpriteName;
  bool isInitDataDone = false;
};

/// A snow sprite that a child built in the ice field: it wears the body and parts she chose, waves its arms while it
/// is held, puffs when something is put in its mouth, and is saved as the names of its part pictures, from which it
/// dresses itself again on the next visit.
class SnowSpriteToys : public InterToy, public IInterBanPreview {
 public:
  COMPONENT(SnowSpriteToys, InterToy, curSnowDataSpriteName, isInitDataDone, pictureFolder, defaultBody)
  SAVED_AS(SnowSpriteToys, SnowSpriteToysSaveData)

  /// Arms wave to this angle and back while it is held, and come back to rest in this time.
  static constexpr float kWaveAngle = 15, kWaveSeconds = 1, kRestSeconds = 0.5f;

  void InitAll() override;
  void Init_DoneData() override;
  void TouchDown() override;
  void TouchUp() override;
  void OnInterBanPreviewTar(Goods& copy) override;

  /// Wears that look; one without a body changes nothing.
  void SetSnowSprite(const SnowLook& look);
  /// What it wears, as the names of the pictures ("" for an empty slot).
  const OrderedMap<std::string, std::string>& PictureNames() const { return curSnowDataSpriteName; }

  void SaveTo(SnowSpriteToysSaveData& data) const;
  void LoadFrom(const SnowSpriteToysSaveData& data);

  OrderedMap<std::string, std::string> curSnowDataSpriteName = EmptyNames();
  bool isInitDataDone = false;
  /// Where the part pictures are, each known by its last word ("body_2").
  std::string pictureFolder;
  /// Worn in place of a saved body whose picture is gone, so that the snow sprite is never left invisible.
  std::string defaultBody = "body_1";

 private:
  static OrderedMap<std::string, std::string> EmptyNames();
  void FindParts();
  /// Loads each saved picture in turn; one that cannot be loaded leaves its slot empty, and the rest is built.
  Task Rebuild();
  /// Waits for one picture of the folder; one that is not there leaves `into` empty.
  Task LoadPicture(std::string name, SpritePtr& into);
  void EatFood(Goods& item);
  void ShowOn(std::string_view holder, const SpritePtr& picture);

  Ref<Node> Leg, Arm_you, Arm_zuo, Eye, Nose, Mouth, Headwear;
  Ref<Vessel> MouthVessel;
  Ref<ParticleSystem> Smoke_Food;
  SnowLook curSnowData = EmptySnowLook();
  Tween lArm_Tween, rArm_Tween;
  bool blinking = false;
};

}  // namespace tt
